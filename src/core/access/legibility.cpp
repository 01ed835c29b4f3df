/*
 * Chooses colours that stand out from a background: a wanted colour is kept when it reaches the
 * needed ratio, and otherwise black or white replaces it.
 */
#include "access/legibility.h"

#include "access/contrast.h"

namespace varnel {

namespace {

TColor BlackOrWhiteOn(TColor background)
{
    // A tie goes to black.
    return WcagContrastRatio(clBlack, background) >= WcagContrastRatio(clWhite, background) ? clBlack : clWhite;
}

}  // namespace

TColor LegibleTextColor(TColor preferred, TColor background)
{
    if (WcagContrastRatio(preferred, background) >= kLegibleTextRatio) return preferred;
    return BlackOrWhiteOn(background);
}

TColor LegibleTextColor(std::initializer_list<TColor> preferences, TColor background)
{
    // The list's order is its priority, not its contrast; an empty list goes straight to black or
    // white.
    for (const TColor c : preferences)
        if (WcagContrastRatio(c, background) >= kLegibleTextRatio) return c;
    return BlackOrWhiteOn(background);
}

TColor VisibleSwatchFrame(TColor swatch, TColor frame, TColor background)
{
    if (frame == clNoFrame) return clNoFrame;
    if (WcagContrastRatio(frame, background) >= kVisibleEdgeRatio ||
        WcagContrastRatio(swatch, background) >= kVisibleEdgeRatio)
        return frame;
    return BlackOrWhiteOn(background);
}

}  // namespace varnel
