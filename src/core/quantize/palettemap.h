#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "quantize/imagepalette.h"
#include "quantize/imageview.h"

namespace varnel {

// Marks a pixel that belongs to no colour: transparent and left out.
constexpr std::uint8_t kNoPaletteColor = 0xFF;

// For every pixel, row by row, the index of the palette colour nearest to it in OKLab: what
// a window needs to show where a colour of the palette sits in the picture. Pixels the
// filter leaves out get kNoPaletteColor; so does every pixel when the palette is empty.
std::vector<std::uint8_t> NearestPaletteIndexes(const TImageView& image, std::span<const TPaletteShare> palette,
                                                const TPixelFilter& filter);

}  // namespace varnel
