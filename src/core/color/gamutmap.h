#pragma once

#include "color/colorspace.h"

namespace varnel {

// Brings a colour into sRGB the way CSS does: lightness at or beyond the ends is white or
// black; otherwise OKLCH chroma is reduced at constant lightness and hue (a binary search)
// until clipping the colour moves it by less than a just-noticeable OKLab difference (0.02).
// A colour already inside the gamut comes back unchanged. Never wraps a channel.
TColorRgb MapIntoSrgb(const TColorOklab& origin);

// Brings a colour into sRGB at its exact OKLCH lightness and hue: chroma is reduced (a binary
// search) until the colour is inside, and no further. No clipping tolerance, so the hue does
// not drift as the CSS method's last clip lets it (up to 29 degrees for pale and dark colours);
// for colours made from others, harmonies and ramps, whose point is the hue.
TColorRgb MapIntoSrgbKeepingHue(const TColorOklch& origin);

}  // namespace varnel
