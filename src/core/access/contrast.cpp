#include "access/contrast.h"

#include <algorithm>
#include <cmath>

#include "color/colorspace.h"
#include "color/measures.h"

namespace varnel {

double WcagContrastRatio(TColor a, TColor b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor BlendOver(TColor top, double alpha, TColor under)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    const auto channel = [&](int a, int b) {
        return static_cast<int>(std::lround(std::min(255.0, a * alpha + b * (1 - alpha))));
    };
    return RGB(channel(GetRValue(top), GetRValue(under)), channel(GetGValue(top), GetGValue(under)),
               channel(GetBValue(top), GetBValue(under)));
}

TSeenPair SeenContrastPair(const TColorAlpha& text, const TColorAlpha& background)
{
    const TColor under = BlendOver(background.Color & 0xFFFFFF, background.Alpha, clWhite);
    return {BlendOver(text.Color & 0xFFFFFF, text.Alpha, under), under};
}

double RequiredRatio(TContrastLevel level)
{
    switch (level) {
    case TContrastLevel::AA: return 4.5;
    case TContrastLevel::AALarge: return 3.0;
    case TContrastLevel::AAA: return 7.0;
    case TContrastLevel::AAALarge: return 4.5;
    case TContrastLevel::UI: return 3.0;
    }
    return 21.0;
}

bool Passes(double ratio, TContrastLevel level)
{
    return ratio >= RequiredRatio(level);
}

std::string_view ContrastLevelKey(TContrastLevel level)
{
    switch (level) {
    case TContrastLevel::AA: return "aa";
    case TContrastLevel::AALarge: return "aa_large";
    case TContrastLevel::AAA: return "aaa";
    case TContrastLevel::AAALarge: return "aaa_large";
    case TContrastLevel::UI: return "ui";
    }
    return "";
}

namespace {

// APCA 0.0.98G-4g constants. Its luminance is a plain 2.4 power of each channel with its own
// coefficients, not the piecewise sRGB curve of WCAG.
constexpr double kMainTrc = 2.4;
constexpr double kRedCoefficient = 0.2126729, kGreenCoefficient = 0.7151522, kBlueCoefficient = 0.0721750;
constexpr double kNormBackground = 0.56, kNormText = 0.57, kRevText = 0.62, kRevBackground = 0.65;
constexpr double kBlackThreshold = 0.022, kBlackClamp = 1.414;
constexpr double kScale = 1.14, kLowOffset = 0.027, kLowClip = 0.1, kDeltaYMin = 0.0005;

double ApcaLuminance(TColor c)
{
    const auto channel = [](int v) { return std::pow(v / 255.0, kMainTrc); };
    return kRedCoefficient * channel(GetRValue(c)) + kGreenCoefficient * channel(GetGValue(c)) +
           kBlueCoefficient * channel(GetBValue(c));
}

// Soft clamp of near-black luminances, which APCA treats as flare-limited.
double ClampBlack(double y)
{
    return y > kBlackThreshold ? y : y + std::pow(kBlackThreshold - y, kBlackClamp);
}

}  // namespace

double ApcaContrast(TColor text, TColor background)
{
    const double textY = ClampBlack(ApcaLuminance(text));
    const double backgroundY = ClampBlack(ApcaLuminance(background));
    if (std::abs(backgroundY - textY) < kDeltaYMin) return 0.0;
    if (backgroundY > textY) {
        const double sapc = (std::pow(backgroundY, kNormBackground) - std::pow(textY, kNormText)) * kScale;
        return sapc < kLowClip ? 0.0 : (sapc - kLowOffset) * 100.0;
    }
    const double sapc = (std::pow(backgroundY, kRevBackground) - std::pow(textY, kRevText)) * kScale;
    return sapc > -kLowClip ? 0.0 : (sapc + kLowOffset) * 100.0;
}

TApcaBand ApcaBandOf(double lc)
{
    const double a = std::abs(lc);
    if (a >= 90) return TApcaBand::BodyText;
    if (a >= 75) return TApcaBand::ContentText;
    if (a >= 60) return TApcaBand::Text;
    if (a >= 45) return TApcaBand::LargeText;
    if (a >= 30) return TApcaBand::SpotText;
    if (a >= 15) return TApcaBand::NonText;
    return TApcaBand::Invisible;
}

namespace {

TColor WithLightness(const TColorOklch& lch, double lightness)
{
    return ToColor(TColorOklch{std::clamp(lightness, 0.0, 1.0), lch.C, lch.H});
}

// Walks the lightness of `moving` towards `direction` (+1 or -1) and returns the first colour
// that passes against `fixed`: a coarse walk finds a passing step, then bisection narrows the
// change to the least that passes, so no colour on that line nearer to the original passes.
TContrastFix MakeFix(TColor moving, TColor fixed, bool foreground, TColor color)
{
    TContrastFix fix;
    fix.ChangesForeground = foreground;
    fix.Color = color;
    fix.DeltaE = DeltaEOK(moving, color);
    fix.Ratio = WcagContrastRatio(color, fixed);
    return fix;
}

// A grey's lightness line is the grey ramp itself. Through OKLab its greys come back off by
// one in a channel where the conversion rounds unevenly, so it is walked step by step.
std::optional<TContrastFix> FixAlongGreys(TColor moving, TColor fixed, bool foreground, int direction,
                                          TContrastLevel level)
{
    for (int v = GetRValue(moving) + direction; v >= 0 && v <= 255; v += direction) {
        const TColor grey = RGB(v, v, v);
        if (Passes(WcagContrastRatio(grey, fixed), level)) return MakeFix(moving, fixed, foreground, grey);
    }
    return std::nullopt;
}

std::optional<TContrastFix> FixAlongLightness(TColor moving, TColor fixed, bool foreground, int direction,
                                              TContrastLevel level)
{
    if (GetRValue(moving) == GetGValue(moving) && GetGValue(moving) == GetBValue(moving))
        return FixAlongGreys(moving, fixed, foreground, direction, level);
    const TColorOklch lch = ToOklch(moving);
    const auto passes = [&](double l) { return Passes(WcagContrastRatio(WithLightness(lch, l), fixed), level); };
    constexpr double kStep = 1.0 / 256;
    double failing = lch.L, passing = -1;
    for (double l = lch.L + direction * kStep;; l += direction * kStep) {
        const double bounded = std::clamp(l, 0.0, 1.0);
        if (passes(bounded)) {
            passing = bounded;
            break;
        }
        failing = bounded;
        if (bounded == 0.0 || bounded == 1.0) return std::nullopt;
    }
    for (int i = 0; i < 40; ++i) {
        const double middle = (failing + passing) / 2;
        (passes(middle) ? passing : failing) = middle;
    }
    return MakeFix(moving, fixed, foreground, WithLightness(lch, passing));
}

}  // namespace

std::vector<TContrastFix> SuggestContrastFixes(TColor foreground, TColor background, TContrastLevel level)
{
    std::vector<TContrastFix> fixes;
    if (Passes(WcagContrastRatio(foreground, background), level)) return fixes;
    for (const bool changeForeground : {true, false}) {
        const TColor moving = changeForeground ? foreground : background;
        const TColor fixed = changeForeground ? background : foreground;
        for (const int direction : {+1, -1})
            if (auto fix = FixAlongLightness(moving, fixed, changeForeground, direction, level)) fixes.push_back(*fix);
    }
    std::stable_sort(fixes.begin(), fixes.end(),
                     [](const TContrastFix& a, const TContrastFix& b) { return a.DeltaE < b.DeltaE; });
    return fixes;
}

}  // namespace varnel
