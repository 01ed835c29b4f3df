#pragma once

#include <string>

#include "palette/color.h"

namespace varnel::cli {

// A colour in every space as one line: tab-separated CSS-like forms, the nearest name last.
std::string ColorInfoLine(TColor color);
// The same as one JSON object: hex, rgb, hsl, hsv, hwb, cmyk (percent), xyz (D65), lab and
// lch (D50), oklab and oklch (L 0..1), display_p3 (0..1), name, name_hex and name_distance
// (OKLab ΔE).
std::string ColorInfoJson(TColor color);

}  // namespace varnel::cli
