#include "quantize/pixelsample.h"

#include <algorithm>
#include <cmath>

namespace varnel {

TPixelGrid SampleGrid(const TImageView& image, long maxPixels)
{
    TPixelGrid grid;
    if (image.Empty()) return grid;
    const double pixels = static_cast<double>(image.Width) * image.Height;
    grid.Step = std::max(1, static_cast<int>(std::ceil(std::sqrt(pixels / static_cast<double>(maxPixels)))));
    // The step is only ever rounded up, but sqrt's rounding may still leave one step too few.
    const auto onGrid = [&](int step) {
        const long across = (image.Width - step / 2 + step - 1) / step;
        const long down = (image.Height - step / 2 + step - 1) / step;
        return across * down;
    };
    while (onGrid(grid.Step) > maxPixels) ++grid.Step;
    grid.First = grid.Step / 2;
    grid.Count = onGrid(grid.Step);
    return grid;
}

}  // namespace varnel
