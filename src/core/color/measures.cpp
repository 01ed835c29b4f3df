/*
 * Weighs linear-light channels into a luminance, and measures colour difference as straight-line
 * distance in OKLab, converting packed colours first.
 */
#include "color/measures.h"

#include <cmath>

namespace varnel {

double RelativeLuminance(TColor c)
{
    const TLinearRgb l = ToLinearRgb(c);
    return 0.2126 * l.R + 0.7152 * l.G + 0.0722 * l.B;
}

double DeltaEOK(const TColorOklab& a, const TColorOklab& b)
{
    const double dl = a.L - b.L, da = a.A - b.A, db = a.B - b.B;
    return std::sqrt(dl * dl + da * da + db * db);
}

double DeltaEOK(TColor a, TColor b)
{
    return DeltaEOK(ToOklab(a), ToOklab(b));
}

}  // namespace varnel
