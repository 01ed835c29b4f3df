// HSL, HSV, HWB and CMYK: rearrangements of gamma-encoded sRGB, so every value they can
// hold is inside the gamut and the way back only clamps.

#include <algorithm>
#include <cmath>

#include "color/colorspace.h"
#include "color/hue.h"

namespace varnel {

namespace {

// A percentage as a fraction, with values beyond the ends held there: 120 gives 1 and -5 gives 0.
double Clamp100(double v)
{
    return std::clamp(v, 0.0, 100.0) / 100.0;
}

// The hexcone hue shared by HSL, HSV and HWB; 0 for greys.
double SrgbHue(const TColorRgb& c, double max, double min)
{
    const double d = max - min;
    if (d <= 0) return 0;
    double h;
    // max is a copy of one channel, so comparing for equality is exact. The 6 keeps hues between
    // magenta and red positive: (1, 0, 0.5) gives 5.5 sextants, which is 330 degrees.
    if (max == c.R)
        h = (c.G - c.B) / d + (c.G < c.B ? 6 : 0);
    else if (max == c.G)
        h = (c.B - c.R) / d + 2;
    else
        h = (c.R - c.G) / d + 4;
    return NormalizeHue(h * 60);
}

// Works out each channel from one curve, read at offsets 0, 8 and 4 on a wheel of twelve 30-degree
// steps. Hue 0 with s = 1 and l = 0.5 gives 1, 0, 0. s and l must already be fractions.
TColorRgb HslToRgbUnit(double hue, double s, double l)
{
    hue = NormalizeHue(hue);
    const double a = s * std::min(l, 1 - l);
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

}  // namespace

TColorHsl ToHsl(TColor c)
{
    const TColorRgb rgb = ToRgb(c);
    const double max = std::max({rgb.R, rgb.G, rgb.B});
    const double min = std::min({rgb.R, rgb.G, rgb.B});
    const double l = (max + min) / 2;
    // Black, white and greys are caught first, as the divisor is 0 at both ends of lightness.
    const double s = (max == min || l <= 0 || l >= 1) ? 0 : (max - l) / std::min(l, 1 - l);
    return {SrgbHue(rgb, max, min), s * 100, l * 100};
}

TColorHsv ToHsv(TColor c)
{
    const TColorRgb rgb = ToRgb(c);
    const double max = std::max({rgb.R, rgb.G, rgb.B});
    const double min = std::min({rgb.R, rgb.G, rgb.B});
    return {SrgbHue(rgb, max, min), max > 0 ? (max - min) / max * 100 : 0, max * 100};
}

TColorHwb ToHwb(TColor c)
{
    const TColorRgb rgb = ToRgb(c);
    const double max = std::max({rgb.R, rgb.G, rgb.B});
    const double min = std::min({rgb.R, rgb.G, rgb.B});
    return {SrgbHue(rgb, max, min), min * 100, (1 - max) * 100};
}

TColorCmyk ToCmyk(TColor c)
{
    const TColorRgb rgb = ToRgb(c);
    const double k = 1 - std::max({rgb.R, rgb.G, rgb.B});
    // Pure black would divide by zero below, so it is given as black ink alone.
    if (k >= 1) return {0, 0, 0, 100};
    const auto ink = [k](double v) { return (1 - v - k) / (1 - k) * 100; };
    return {ink(rgb.R), ink(rgb.G), ink(rgb.B), k * 100};
}

TColorRgb ToRgb(const TColorHsl& hsl)
{
    return HslToRgbUnit(hsl.H, Clamp100(hsl.S), Clamp100(hsl.L));
}

TColorRgb ToRgb(const TColorHsv& hsv)
{
    const double s = Clamp100(hsv.S);
    const double v = Clamp100(hsv.V);
    // Goes by way of HSL: full saturation and value give l = 0.5 and sl = 1.
    const double l = v * (1 - s / 2);
    const double sl = (l <= 0 || l >= 1) ? 0 : (v - l) / std::min(l, 1 - l);
    return HslToRgbUnit(hsv.H, sl, l);
}

TColorRgb ToRgb(const TColorHwb& hwb)
{
    const double w = Clamp100(hwb.W);
    const double b = Clamp100(hwb.B);
    // Whiteness and blackness that fill the whole leave no room for the hue, and only their ratio
    // counts: 75 and 75 give a grey of 0.5.
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    const TColorRgb pure = HslToRgbUnit(hwb.H, 1, 0.5);
    // Squeezes the pure hue into the range from w to 1 - b.
    const auto mix = [&](double v) { return v * (1 - w - b) + w; };
    return {mix(pure.R), mix(pure.G), mix(pure.B)};
}

TColorRgb ToRgb(const TColorCmyk& cmyk)
{
    const double k = Clamp100(cmyk.K);
    const auto channel = [k](double ink) { return (1 - Clamp100(ink)) * (1 - k); };
    return {channel(cmyk.C), channel(cmyk.M), channel(cmyk.Y)};
}

TColor ToColor(const TColorHsl& hsl)
{
    return ToColor(ToRgb(hsl));
}
TColor ToColor(const TColorHsv& hsv)
{
    return ToColor(ToRgb(hsv));
}
TColor ToColor(const TColorHwb& hwb)
{
    return ToColor(ToRgb(hwb));
}
TColor ToColor(const TColorCmyk& cmyk)
{
    return ToColor(ToRgb(cmyk));
}

}  // namespace varnel
