#include "formats/colorspaces.h"

#include <algorithm>
#include <cmath>

namespace varnel {

namespace {

constexpr int kHueSteps = 240;
constexpr int kHueSector = 40;
constexpr int kSectorScale = kHueSector * 255;

// CIE constants (exact rational forms) and the D50 reference white.
constexpr double kLabEpsilon = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;
constexpr double kD50X = 0.96422;
constexpr double kD50Z = 0.82521;

int ToByte(double linear)
{
    const double v = std::clamp(linear, 0.0, 1.0);
    const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255.0));
}

double LabInverse(double f)
{
    const double cube = f * f * f;
    return cube > kLabEpsilon ? cube : (116.0 * f - 16.0) / kLabKappa;
}

// The ink percentage the swatch editor shows for a stored component: 0 none, 100 full.
int InkPercent(std::uint16_t component)
{
    return 100 - static_cast<int>(std::lround(component / 65535.0 * 100.0));
}

}  // namespace

TColor HsvToColor(int hue, int saturation, int value)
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
    switch (sector) {
    case 0: return RGB(v, t, p);
    case 1: return RGB(q, v, p);
    case 2: return RGB(p, v, t);
    case 3: return RGB(p, q, v);
    case 4: return RGB(t, p, v);
    default: return RGB(v, p, q);
    }
}

TColor AcoHsbToColor(std::uint16_t hue, std::uint16_t saturation, std::uint16_t brightness)
{
    // 65536 is one full turn; rounding may land on 240, which is the same hue as 0.
    const int h = static_cast<int>((std::uint32_t{hue} * kHueSteps + 32768) >> 16) % kHueSteps;
    return HsvToColor(h, saturation >> 8, brightness >> 8);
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
    const double lightness = l / 100.0;
    const double fy = (lightness + 16.0) / 116.0;
    const double fx = fy + static_cast<std::int16_t>(a) / 100.0 / 500.0;
    const double fz = fy - static_cast<std::int16_t>(b) / 100.0 / 200.0;
    const double x = LabInverse(fx) * kD50X;
    const double yy = lightness > kLabKappa * kLabEpsilon ? fy * fy * fy : lightness / kLabKappa;
    const double z = LabInverse(fz) * kD50Z;
    // XYZ (D50) to linear sRGB, with the Bradford adaptation to D65 folded into the matrix.
    const double r = 3.1338561 * x - 1.6168667 * yy - 0.4906146 * z;
    const double g = -0.9787684 * x + 1.9161415 * yy + 0.0334540 * z;
    const double bl = 0.0719453 * x - 0.2289914 * yy + 1.4052427 * z;
    return RGB(ToByte(r), ToByte(g), ToByte(bl));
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

}  // namespace varnel
