#include "quantize/labconversion.h"

#include "color/colorspace.h"
#include "color/oklabfast.h"

namespace varnel {

namespace {

TLabPoint FromEngine(const TOklabF& lab) { return {lab.L, lab.A, lab.B}; }

}  // namespace

TLabPoint SrgbToLab(double r, double g, double b)
{
    return FromEngine(LinearToOklabF(static_cast<float>(SrgbToLinear(r / 255)), static_cast<float>(SrgbToLinear(g / 255)),
                                     static_cast<float>(SrgbToLinear(b / 255))));
}

TLabPoint ColorToLab(TColor c) { return FromEngine(ToOklabF(c)); }

TColor LabToColor(const TLabPoint& lab) { return ToColor(TColorOklab{lab.L, lab.A, lab.B}); }

}  // namespace varnel
