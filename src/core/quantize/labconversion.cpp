/*
 * Converts between display colours and the OKLab points the quantisers work on; channels are
 * divided by 255 as doubles, so a fractional mean is not rounded first.
 */
#include "quantize/labconversion.h"

#include "color/colorspace.h"
#include "color/oklabfast.h"

namespace varnel {

TLabPoint SrgbToLab(double r, double g, double b)
{
    return LinearToOklabF(static_cast<float>(SrgbToLinear(r / 255)), static_cast<float>(SrgbToLinear(g / 255)),
                          static_cast<float>(SrgbToLinear(b / 255)));
}

TLabPoint ColorToLab(TColor c)
{
    return ToOklabF(c);
}

TColor LabToColor(const TLabPoint& lab)
{
    return ToColor(TColorOklab{lab.L, lab.A, lab.B});
}

}  // namespace varnel
