/*
 * Maps each pixel to its nearest palette colour by a linear search in OKLab, with a cache keyed by
 * the pixel's RGB value. The result starts out filled with kNoPaletteColor, so skipped pixels need
 * no write.
 */
#include "quantize/palettemap.h"

#include <limits>
#include <unordered_map>

#include "quantize/labconversion.h"

namespace varnel {

std::vector<std::uint8_t> NearestPaletteIndexes(const TImageView& image, std::span<const TPaletteShare> palette,
                                                const TPixelFilter& filter)
{
    std::vector<std::uint8_t> indexes;
    if (image.Empty()) return indexes;
    indexes.assign(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height), kNoPaletteColor);
    // At most 254 colours are accepted, so indexes run 0..253 and none can equal the marker 0xFF.
    if (palette.empty() || palette.size() >= kNoPaletteColor) return indexes;
    std::vector<TLabPoint> labs;
    for (const TPaletteShare& c : palette) labs.push_back(ColorToLab(c.Color));

    // Pictures repeat their colours: each distinct one is converted and searched once.
    std::unordered_map<std::uint32_t, std::uint8_t> known;
    const auto nearest = [&](std::uint32_t rgb) {
        if (const auto it = known.find(rgb); it != known.end()) return it->second;
        const TLabPoint lab = ColorToLab(SwapRB(static_cast<TColor>(rgb)));
        std::uint8_t index = kNoPaletteColor;
        if (!IsIgnoredColor(filter, lab)) {
            float best = std::numeric_limits<float>::max();
            // A tie goes to the lower index, since only a strictly smaller distance replaces the
            // best.
            for (std::size_t i = 0; i < labs.size(); ++i)
                if (const float d = DeltaEOKSquared(lab, labs[i]); d < best) {
                    best = d;
                    index = static_cast<std::uint8_t>(i);
                }
        }
        known.emplace(rgb, index);
        return index;
    };
    std::size_t at = 0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x, ++at) {
            const std::uint32_t argb = image.At(x, y);
            // Transparency needs the full word; the cache key then drops alpha, so equal colours
            // of different opacity share an entry.
            if (!IsTransparentPixel(filter, argb)) indexes[at] = nearest(argb & 0xFFFFFF);
        }
    return indexes;
}

}  // namespace varnel
