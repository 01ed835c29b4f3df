#pragma once

// The predefined colour spaces of CSS color(): RGB spaces with their own primaries and transfer
// curves, and XYZ under either white. Matrices and curves are those the CSS colour module
// publishes; the linear-light RGB spaces reach XYZ through them, and D50 spaces are adapted
// to D65 by Bradford, as Lab is.

#include <array>
#include <optional>
#include <string_view>

#include "color/colorspace.h"

namespace varnel {

enum class TPredefinedSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProPhotoRgb, Rec2020, XyzD65, XyzD50 };

// The space a color() names: "srgb", "srgb-linear", "display-p3", "a98-rgb", "prophoto-rgb",
// "rec2020", "xyz" (D65), "xyz-d65" or "xyz-d50", in any letter case.
std::optional<TPredefinedSpace> FindPredefinedSpace(std::string_view name);

// A colour given in a predefined space (channels 0..1 inside its gamut, unclamped) in XYZ D65.
TColorXyz PredefinedToXyz(TPredefinedSpace space, const std::array<double, 3>& values);

// A colour in Display P3, gamma-encoded like sRGB; an sRGB colour lies inside it.
TColorRgb ToDisplayP3(TColor color);

}  // namespace varnel
