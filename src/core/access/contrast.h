#pragma once

// Whether two colours can be read together: the WCAG 2 contrast ratio with its pass levels,
// and the APCA lightness contrast (version 0.0.98G-4g), which weighs polarity and is the
// candidate method of WCAG 3.

#include <optional>
#include <string_view>
#include <vector>

#include "color/colortext.h"
#include "palette/color.h"

namespace varnel {

// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, lighter over darker: 1 to 21.
double WcagContrastRatio(TColor a, TColor b);

// The WCAG levels a ratio can pass. Thresholds are compared unrounded: 4.499 fails 4.5.
enum class TContrastLevel {
    AA,        // normal text, 4.5:1
    AALarge,   // large text, 3:1
    AAA,       // normal text, 7:1
    AAALarge,  // large text, 4.5:1
    UI,        // graphical objects and interface components, 3:1
};
constexpr TContrastLevel kContrastLevels[] = {TContrastLevel::AA, TContrastLevel::AALarge, TContrastLevel::AAA,
                                              TContrastLevel::AAALarge, TContrastLevel::UI};
double RequiredRatio(TContrastLevel level);
bool Passes(double ratio, TContrastLevel level);
// "aa", "aa_large", "aaa", "aaa_large", "ui": the keys of the command line's JSON.
std::string_view ContrastLevelKey(TContrastLevel level);

// APCA Lc of text over a background, about -108..106: positive for dark text on a light
// background, negative for light text on dark, 0 below the noise floor.
double ApcaContrast(TColor text, TColor background);

// The APCA usage bands of |Lc|, from the most to the least demanding use they allow.
enum class TApcaBand {
    BodyText,     // 90 and above: preferred for body text
    ContentText,  // 75: minimum for body text
    Text,         // 60: content text that is not body text
    LargeText,    // 45: headlines and large or bold text
    SpotText,     // 30: the least for any text: placeholders, disabled, copyright lines
    NonText,      // 15: the least for dividers and other non-text elements
    Invisible,    // below 15: not seen reliably
};
TApcaBand ApcaBandOf(double lc);

// What a translucent pair looks like, which is what both measures judge: the background laid
// on white, then the text laid on that. Each gamma-encoded channel is top·α + under·(1−α),
// rounded to a byte, as APCA's reference alphaBlend has it and as browsers composite.
struct TSeenPair {
    TColor Text = clBlack;
    TColor Background = clWhite;
};
TColor BlendOver(TColor top, double alpha, TColor under);
TSeenPair SeenContrastPair(const TColorAlpha& text, const TColorAlpha& background);

// A colour that passes, found by changing only the OKLCH lightness of the foreground or of the
// background (the other stays), with its OKLab distance from the colour it replaces.
struct TContrastFix {
    bool ChangesForeground = true;
    TColor Color = clBlack;
    double DeltaE = 0;
    double Ratio = 0;
};

// The nearest passing colour in each direction of lightness (lighter and darker) for the
// foreground and for the background, nearest first; empty when the pair already passes.
// Hue and chroma are kept where sRGB holds them (chroma is gamut-mapped as lightness moves).
std::vector<TContrastFix> SuggestContrastFixes(TColor foreground, TColor background, TContrastLevel level);

}  // namespace varnel
