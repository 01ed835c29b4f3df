/*
 * Converts colours between bytes, gamma-encoded sRGB and linear light. The two curve functions
 * handle one channel, and the conversions of whole colours apply them to R, G and B. Byte input
 * skips the curve and reads tables filled on first use, the float table from the double one. Only
 * ClipToSrgb and ToColor limit channels to 0..1, so values outside the gamut survive the other
 * conversions.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "color/colorspace.h"

namespace varnel {

namespace {

// The linear value of every byte, computed once: the same figures as the curve gives, so
// the exact conversions use it too.
const std::array<double, 256>& ByteToLinearTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = SrgbToLinear(i / 255.0);
        return t;
    }();
    return table;
}

const std::array<float, 256>& ByteToLinearFloatTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (std::size_t i = 0; i < 256; ++i) t[i] = static_cast<float>(ByteToLinearTable()[i]);
        return t;
    }();
    return table;
}

int ToByte(double v)
{
    // The clamp comes before rounding, so the result stays in 0..255; 0.5 becomes 127.5 and rounds
    // up to 128.
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

double SrgbToLinear(double v)
{
    // The curve works on the magnitude and the sign is put back, so -0.5 gives about -0.214.
    const double a = std::fabs(v);
    const double linear = a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4);
    return std::copysign(linear, v);
}

double LinearToSrgb(double v)
{
    const double a = std::fabs(v);
    // The knee is 0.04045 / 12.92, so both directions change branch at the same colour.
    const double encoded = a <= 0.0031308 ? 12.92 * a : 1.055 * std::pow(a, 1 / 2.4) - 0.055;
    return std::copysign(encoded, v);
}

float ByteToLinear(int byte)
{
    // The mask keeps any int inside the table: 256 reads entry 0.
    return ByteToLinearFloatTable()[static_cast<std::size_t>(byte & 0xFF)];
}

TColorRgb ToRgb(TColor c)
{
    return {GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0};
}

TLinearRgb ToLinearRgb(TColor c)
{
    const auto& t = ByteToLinearTable();
    return {t[static_cast<std::size_t>(GetRValue(c))], t[static_cast<std::size_t>(GetGValue(c))],
            t[static_cast<std::size_t>(GetBValue(c))]};
}

TLinearRgb ToLinear(const TColorRgb& rgb)
{
    return {SrgbToLinear(rgb.R), SrgbToLinear(rgb.G), SrgbToLinear(rgb.B)};
}

TColorRgb ToGamma(const TLinearRgb& linear)
{
    return {LinearToSrgb(linear.R), LinearToSrgb(linear.G), LinearToSrgb(linear.B)};
}

bool InSrgbGamut(const TColorRgb& rgb)
{
    const auto in = [](double v) { return v >= 0.0 && v <= 1.0; };
    return in(rgb.R) && in(rgb.G) && in(rgb.B);
}

TColorRgb ClipToSrgb(const TColorRgb& rgb)
{
    return {std::clamp(rgb.R, 0.0, 1.0), std::clamp(rgb.G, 0.0, 1.0), std::clamp(rgb.B, 0.0, 1.0)};
}

TColor ToColor(const TColorRgb& rgb)
{
    return RGB(ToByte(rgb.R), ToByte(rgb.G), ToByte(rgb.B));
}

}  // namespace varnel
