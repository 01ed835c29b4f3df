/*
 * Counts exact colours by sorting: the sampled pixels are gathered as 24-bit values, sorted so
 * equal ones lie together, and each run becomes one entry. Progress is asked only between these
 * steps, before any entry is made, which is why a cancelled result holds no colours.
 */
#include "quantize/frequentcolors.h"

#include <algorithm>

#include "quantize/labconversion.h"
#include "quantize/pixelsample.h"

namespace varnel {

TFrequentColors CountColors(const TImageView& image, const TPixelFilter& filter, const TQuantizeProgress& progress)
{
    TFrequentColors result;
    const TPixelGrid grid = SampleGrid(image);
    std::vector<std::uint32_t> rgb;
    rgb.reserve(static_cast<std::size_t>(grid.Count));
    ForEachSampledPixel(image, grid, [&](std::uint32_t argb) {
        if (!IsTransparentPixel(filter, argb)) rgb.push_back(argb & 0xFFFFFF);
        return true;
    });
    if (!ReportProgress(progress, 0.3)) {
        result.Cancelled = true;
        return result;
    }
    std::sort(rgb.begin(), rgb.end());
    if (!ReportProgress(progress, 0.8)) {
        result.Cancelled = true;
        return result;
    }

    // Only a filter on lightness needs the colours in OKLab: a photo has a million of them.
    const bool byLightness = filter.IgnoreNearWhite || filter.IgnoreNearBlack;
    // i is the start of a run and j one past its end: 5, 5, 9 gives runs [0, 2) and [2, 3), so
    // counts 2 and 1.
    for (std::size_t i = 0; i < rgb.size();) {
        std::size_t j = i;
        while (j < rgb.size() && rgb[j] == rgb[i]) ++j;
        const TColor color = SwapRB(static_cast<TColor>(rgb[i]));
        if (!byLightness || !IsIgnoredColor(filter, ColorToLab(color))) {
            result.Colors.push_back({color, j - i});
            // Ignored colours stay out of the total too, so shares are taken of the kept pixels.
            result.Total += j - i;
        }
        i = j;
    }
    // Stable, so equal counts keep the ascending order of the first sort.
    std::stable_sort(result.Colors.begin(), result.Colors.end(),
                     [](const TColorCount& x, const TColorCount& y) { return x.Count > y.Count; });
    return result;
}

}  // namespace varnel
