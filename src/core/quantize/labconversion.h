#pragma once

#include "palette/color.h"
#include "quantize/labpoint.h"

namespace varnel {

// sRGB channels on the 0..255 scale (a mean may fall between bytes) to OKLab.
TLabPoint SrgbToLab(double r, double g, double b);
TLabPoint ColorToLab(TColor c);
// The nearest plain colour, brought into the sRGB gamut when a mean lies outside it.
TColor LabToColor(const TLabPoint& lab);

}  // namespace varnel
