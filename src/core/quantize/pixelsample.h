#pragma once

#include "quantize/imageview.h"

namespace varnel {

// At most this many pixels are looked at, so a 24-megapixel photo costs about what a
// full-HD screenshot does; a screenshot is still read whole.
constexpr long kMaxSampledPixels = 1L << 21;

// The pixels looked at: every Step-th pixel of every Step-th row, starting half a step in,
// so the sample is the same for the same picture and spread evenly over it.
struct TPixelGrid {
    int Step = 1;
    int First = 0;
    long Count = 0;  // pixels on the grid
};

TPixelGrid SampleGrid(const TImageView& image, long maxPixels = kMaxSampledPixels);

// Calls visit(argb) for every pixel of the grid, row by row; visit answers false to stop, and
// so does this then.
template <class TVisit>
bool ForEachSampledPixel(const TImageView& image, const TPixelGrid& grid, TVisit&& visit)
{
    for (int y = grid.First; y < image.Height; y += grid.Step)
        for (int x = grid.First; x < image.Width; x += grid.Step)
            if (!visit(image.At(x, y))) return false;
    return true;
}

}  // namespace varnel
