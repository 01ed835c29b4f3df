#include "formats/colorspaces.h"

#include <algorithm>
#include <cmath>

#include "color/hexcone.h"

namespace varnel {

namespace {

constexpr int kHueSteps = 240;
constexpr int kHueSector = 40;
constexpr int kSectorScale = kHueSector * 255;

// The ink percentage the swatch editor shows for a stored component: 0 none, 100 full.
int InkPercent(std::uint16_t component)
{
    return 100 - static_cast<int>(std::lround(component / 65535.0 * 100.0));
}

}  // namespace

TColor SwatchHsvToColor(int hue, int saturation, int value)
{
    const int h = hue == kHueSteps ? 0 : hue;
    const int s = saturation;
    const int v = value;
    if (s == 0) return RGB(v, v, v);
    // Hues above 240 give sector 6, which takes the sector-5 row with f = h - 240.
    const int sector = h / kHueSector;
    const int f = h % kHueSector;
    const int p = v - (v * s) / 255;
    const int q = v - (v * s * f) / kSectorScale;
    const int t = v - (v * s * (kHueSector - f)) / kSectorScale;
    return HexconeColor(sector, v, p, q, t);
}

TColor AcoHsbToColor(std::uint16_t hue, std::uint16_t saturation, std::uint16_t brightness)
{
    // 65536 is one full turn; rounding may land on 240, which is the same hue as 0.
    const int h = static_cast<int>((std::uint32_t{hue} * kHueSteps + 32768) >> 16) % kHueSteps;
    return SwatchHsvToColor(h, saturation >> 8, brightness >> 8);
}

TColor AcoCmykToColor(std::uint16_t c, std::uint16_t m, std::uint16_t y, std::uint16_t k)
{
    const int black = 100 - InkPercent(k);
    const auto channel = [black](std::uint16_t component) {
        // 255 x (1 - ink) x (1 - black), rounded: 0..255 for any input, so it cannot wrap.
        return (255 * (100 - InkPercent(component)) * black + 5000) / 10000;
    };
    return RGB(channel(c), channel(m), channel(y));
}

TColor AcoLabToColor(std::uint16_t l, std::uint16_t a, std::uint16_t b)
{
    return LabToColor(l / 100.0, static_cast<std::int16_t>(a) / 100.0, static_cast<std::int16_t>(b) / 100.0);
}

TColor AcoGrayToColor(std::uint16_t gray)
{
    // 256 - v / 39.0625 to the nearest integer, in integers: (2560000 - 256 v) / 10000.
    // The numerator is never an odd multiple of 5000, so there are no ties to settle.
    const long numerator = 2560000L - 256L * gray + 5000L;
    const long g = numerator >= 0 ? numerator / 10000 : -1;
    const int v = static_cast<int>(std::clamp(g, 0L, 255L));
    return RGB(v, v, v);
}

namespace {

double GammaEncode(double linear)
{
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

int LabChannel(double v)
{
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

TColor LabToColor(double L, double a, double b)
{
    // L*a*b* to XYZ relative to the D50 white, then the Bradford-adapted D50 sRGB matrix.
    constexpr double kXn = 0.96422, kYn = 1.0, kZn = 0.82521;
    constexpr double kEpsilon = 216.0 / 24389.0, kKappa = 24389.0 / 27.0;
    if (!(L == L) || !(a == a) || !(b == b)) return clBlack;
    const double fy = (L + 16.0) / 116.0;
    const double fx = fy + a / 500.0;
    const double fz = fy - b / 200.0;
    const auto inv = [&](double f) { return f * f * f > kEpsilon ? f * f * f : (116.0 * f - 16.0) / kKappa; };
    const double X = inv(fx) * kXn;
    const double Y = (L > kKappa * kEpsilon ? fy * fy * fy : L / kKappa) * kYn;
    const double Z = inv(fz) * kZn;
    const double r = 3.1338561 * X - 1.6168667 * Y - 0.4906146 * Z;
    const double g = -0.9787684 * X + 1.9161415 * Y + 0.0334540 * Z;
    const double bl = 0.0719453 * X - 0.2289914 * Y + 1.4052427 * Z;
    const auto encode = [](double linear) { return LabChannel(GammaEncode(std::clamp(linear, 0.0, 1.0))); };
    return RGB(encode(r), encode(g), encode(bl));
}

}  // namespace varnel
