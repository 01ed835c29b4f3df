#pragma once

#include <cstdint>

#include "quantize/labpoint.h"

namespace varnel {

// Which pixels a palette leaves out: paper and page backgrounds (near white), shadows and
// borders (near black), and what is not there at all (transparent).
struct TPixelFilter {
    bool IgnoreNearWhite = false;
    bool IgnoreNearBlack = false;
    bool IgnoreTransparent = true;
};

// Alpha below this is transparent: what a picture shows there is mostly what lies behind it.
constexpr int kOpaqueAlpha = 128;
// Near white: OKLab lightness from that of sRGB grey 239 up; near black: up to that of grey 27.
// Both only where the colour is almost grey, so a pale yellow or a deep navy stays.
constexpr float kNearWhiteL = 0.95f;
constexpr float kNearBlackL = 0.22f;
constexpr float kNearGreyChroma = 0.04f;

bool IsTransparentPixel(const TPixelFilter& filter, std::uint32_t argb);
// Whether a colour, by its OKLab coordinates, is left out.
bool IsIgnoredColor(const TPixelFilter& filter, const TLabPoint& lab);

}  // namespace varnel
