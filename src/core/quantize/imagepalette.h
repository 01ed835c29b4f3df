#pragma once

#include <string_view>
#include <vector>

#include "palette/color.h"
#include "quantize/imageview.h"
#include "quantize/pixelfilter.h"
#include "quantize/quantizeprogress.h"

namespace varnel {

enum class TPaletteMethod {
    KMeans,     // k-means in OKLab: the best fit for photographs
    MedianCut,  // median cut in OKLab
    Frequent,   // the most common exact colours: pixel art, screenshots
};

constexpr int kMinPaletteColors = 2;
constexpr int kMaxPaletteColors = 64;
constexpr int kDefaultPaletteColors = 8;

struct TPaletteRequest {
    int Count = kDefaultPaletteColors;
    TPaletteMethod Method = TPaletteMethod::KMeans;
    TPixelFilter Filter;
};

// One colour of a palette from a picture and the part of the counted pixels it stands for.
struct TPaletteShare {
    TColor Color = 0;
    double Share = 0;
};

// At most `Count` colours, the largest share first; fewer when the picture has fewer
// distinct colours, none when the filter left no pixel. Cancelled when progress said stop.
struct TImagePalette {
    std::vector<TPaletteShare> Colors;
    bool Cancelled = false;
};

// The palette of a picture. The same picture and request always give the same palette.
TImagePalette ImagePalette(const TImageView& image, const TPaletteRequest& request,
                           const TQuantizeProgress& progress = {});

// The method's name on the command line ("kmeans", "median-cut", "frequent"), and back.
std::string_view PaletteMethodName(TPaletteMethod method);
bool PaletteMethodByName(std::string_view name, TPaletteMethod& method);

}  // namespace varnel
