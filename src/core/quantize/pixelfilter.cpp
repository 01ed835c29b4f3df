/*
 * Applies the filter's switches: alpha decides transparency, and OKLab lightness decides near
 * white and near black.
 */
#include "quantize/pixelfilter.h"

#include "quantize/imageview.h"

namespace varnel {

bool IsTransparentPixel(const TPixelFilter& filter, std::uint32_t argb)
{
    return filter.IgnoreTransparent && PixelAlpha(argb) < kOpaqueAlpha;
}

bool IsIgnoredColor(const TPixelFilter& filter, const TLabPoint& lab)
{
    if (!filter.IgnoreNearWhite && !filter.IgnoreNearBlack) return false;
    // Squares are compared to spare a root: A 0.03 and B 0.02 give 0.0013, within 0.0016.
    const bool greyish = lab.A * lab.A + lab.B * lab.B <= kNearGreyChroma * kNearGreyChroma;
    if (!greyish) return false;
    return (filter.IgnoreNearWhite && lab.L >= kNearWhiteL) || (filter.IgnoreNearBlack && lab.L <= kNearBlackL);
}

}  // namespace varnel
