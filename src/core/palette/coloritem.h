#pragma once

#include <string>

#include "palette/color.h"
#include "palette/colorsource.h"

namespace varnel {

// One named colour of a palette. The swatch is not stored as pixels: the item keeps the
// frame it was drawn with, so views paint it and later option changes leave it alone.
struct TColorItem {
    std::string Name;          // the caption; " " is the placeholder for "no name yet"
    TColor Color = clBlack;    // always a plain colour
    TColor Frame = clNoFrame;  // frame colour of the swatch, or clNoFrame
    // The colour as the file it came from wrote it (CMYK, Lab, ...), when it said more than
    // Color does. It goes with the item wherever the item is copied; a new colour drops it.
    TColorSourceRef Source = {};
    bool Selected = false;
    bool Cut = false;  // cut mark: shown dimmed
};
// A million colours cost 48 MB beside the names longer than the string's own buffer (15
// bytes): most names fit it, so reading a file allocates nothing per colour. The source
// form fits where padding was.
static_assert(sizeof(TColorItem) == 48, "TColorItem is 48 bytes: large palettes depend on it");

// The frame a swatch of `color` gets under OptionBorderColor: -1 inverted, -2 (or lower) none.
constexpr TColor SwatchFrame(TColor color, int optionBorderColor)
{
    if (optionBorderColor < -1) return clNoFrame;
    if (optionBorderColor == -1) return (color ^ 0xFFFFFF) & 0xFFFFFF;
    return optionBorderColor;
}

}  // namespace varnel
