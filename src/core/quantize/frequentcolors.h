#pragma once

#include <cstdint>
#include <vector>

#include "palette/color.h"
#include "quantize/imageview.h"
#include "quantize/pixelfilter.h"
#include "quantize/quantizeprogress.h"

namespace varnel {

struct TColorCount {
    TColor Color = 0;
    std::uint64_t Count = 0;
};

// The exact colours of the sampled pixels and how often each occurs, the most frequent
// first (equal counts by colour value), after the filter. For pixel art and screenshots,
// whose few colours should come back untouched. Cancelled leaves `Colors` empty.
struct TFrequentColors {
    std::vector<TColorCount> Colors;
    std::uint64_t Total = 0;
    bool Cancelled = false;
};

TFrequentColors CountColors(const TImageView& image, const TPixelFilter& filter,
                            const TQuantizeProgress& progress = {});

}  // namespace varnel
