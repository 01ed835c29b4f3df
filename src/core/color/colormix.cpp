#include "color/colormix.h"

#include "color/colorspace.h"
#include "color/gamutmap.h"
#include "color/hue.h"

namespace varnel {

namespace {

double Lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

TColor BlendOne(TColor from, TColor to, double t, TBlendSpace space)
{
    switch (space) {
    case TBlendSpace::Oklab: {
        const TColorOklab a = ToOklab(from), b = ToOklab(to);
        return ToColor(TColorOklab{Lerp(a.L, b.L, t), Lerp(a.A, b.A, t), Lerp(a.B, b.B, t)});
    }
    case TBlendSpace::Srgb: {
        const TColorRgb a = ToRgb(from), b = ToRgb(to);
        return ToColor(TColorRgb{Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t)});
    }
    case TBlendSpace::LinearLight: {
        const TLinearRgb a = ToLinearRgb(from), b = ToLinearRgb(to);
        // The mix is made on linear values, so it must be gamma-encoded again before it becomes
        // bytes.
        return ToColor(ToGamma(TLinearRgb{Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t)}));
    }
    }
    return from;
}

// A made colour keeps its lightness and hue, which are what it was made for, and gives up
// only the chroma sRGB cannot show.
TColor MadeColor(const TColorOklch& lch)
{
    return ToColor(MapIntoSrgbKeepingHue(lch));
}

std::vector<double> Rotations(THarmony harmony)
{
    switch (harmony) {
    case THarmony::Complementary: return {0, 180};
    case THarmony::Analogous: return {-30, 0, 30};
    case THarmony::Triadic: return {0, 120, 240};
    case THarmony::SplitComplementary: return {0, 150, 210};
    case THarmony::Tetradic: return {0, 90, 180, 270};
    }
    return {0};
}

}  // namespace

std::vector<TColor> BlendColors(TColor from, TColor to, int count, TBlendSpace space)
{
    std::vector<TColor> out;
    if (count < 1) return out;
    from &= 0xFFFFFF;
    to &= 0xFFFFFF;
    out.reserve(static_cast<std::size_t>(count));
    // Dividing by count + 1 keeps t off both 0 and 1: a count of 3 gives 0.25, 0.5 and 0.75.
    for (int i = 1; i <= count; ++i) out.push_back(BlendOne(from, to, static_cast<double>(i) / (count + 1), space));
    return out;
}

std::vector<TColor> HarmonyColors(TColor color, THarmony harmony)
{
    color &= 0xFFFFFF;
    const TColorOklch base = ToOklch(color);
    std::vector<TColor> out;
    for (double turn : Rotations(harmony))
        out.push_back(turn == 0 ? color : MadeColor({base.L, base.C, NormalizeHue(base.H + turn)}));
    return out;
}

std::vector<TColor> LightnessRamp(TColor color, int steps)
{
    std::vector<TColor> out;
    if (steps < 1) return out;
    const TColorOklch base = ToOklch(color & 0xFFFFFF);
    out.reserve(static_cast<std::size_t>(steps));
    for (int i = 1; i <= steps; ++i) out.push_back(MadeColor({static_cast<double>(i) / (steps + 1), base.C, base.H}));
    return out;
}

}  // namespace varnel
