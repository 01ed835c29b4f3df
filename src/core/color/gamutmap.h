#pragma once

#include "color/colorspace.h"

namespace varnel {

// Brings a colour into sRGB the way CSS does: lightness at or beyond the ends is white or
// black; otherwise OKLCH chroma is reduced at constant lightness and hue (a binary search)
// until clipping the colour moves it by less than a just-noticeable OKLab difference (0.02).
// A colour already inside the gamut comes back unchanged. Never wraps a channel.
TColorRgb MapIntoSrgb(const TColorOklab& origin);

}  // namespace varnel
