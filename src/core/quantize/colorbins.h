#pragma once

#include <vector>

#include "quantize/imageview.h"
#include "quantize/labpoint.h"
#include "quantize/pixelfilter.h"
#include "quantize/quantizeprogress.h"

namespace varnel {

// The sampled pixels of a picture gathered into 64 bins per sRGB channel: each bin gives the
// OKLab colour of its pixels' mean and their count as its weight. A photo has some tens of
// thousands of bins, so the quantisers iterate over those rather than over millions of
// pixels; a bin spans about a 64th of the lightness scale per channel, well below a visible
// difference between the colours of a palette.
struct TSampledColors {
    std::vector<TWeightedLab> Points;
    double Total = 0;  // pixels counted, after the filter
    bool Cancelled = false;
};

// `progress` hears 0..`share`.
TSampledColors SampleColors(const TImageView& image, const TPixelFilter& filter, const TQuantizeProgress& progress,
                            double share);

}  // namespace varnel
