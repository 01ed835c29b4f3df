#pragma once

#include "color/colorspace.h"

namespace varnel {

// WCAG relative luminance, 0 for black to 1 for white. (WCAG's older 0.03928 knee and the
// sRGB 0.04045 knee give the same value for every 8-bit channel: none lies between them.)
double RelativeLuminance(TColor c);

// The Euclidean distance in OKLab (L 0..1): about 0.02 is just noticeable.
double DeltaEOK(const TColorOklab& a, const TColorOklab& b);
double DeltaEOK(TColor a, TColor b);

}  // namespace varnel
