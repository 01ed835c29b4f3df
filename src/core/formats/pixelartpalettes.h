#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/palettefile.h"

namespace varnel {

// The plain lists of pixel-art tools: no names, no colour models, one palette a file.

// JASC (Paint Shop Pro) palettes: "JASC-PAL", a version line, the count, then "r g b" lines
// (a fourth number, alpha, is allowed and left). Fewer colour lines than the count is damage.
TPaletteFileRead ReadJascPalette(std::string_view bytes);
std::string WriteJascPalette(const std::vector<TSwatchGroup>& groups);

// RIFF palettes (Microsoft's "PAL " form): a "data" chunk of a version, a count and
// red, green, blue, flags quads; other chunks are skipped by their lengths.
TPaletteFileRead ReadRiffPalette(std::string_view bytes);
std::string WriteRiffPalette(const std::vector<TSwatchGroup>& groups);
constexpr std::size_t kRiffPaletteMaxColors = 65535;

// Paint.NET palettes: a line of eight hex digits, AARRGGBB, a colour (six, RRGGBB, read as
// opaque), lines beginning with ';' comments. Any other line: another kind of file.
TPaletteFileRead ReadPaintNetPalette(std::string_view bytes);
std::string WritePaintNetPalette(const std::vector<TSwatchGroup>& groups);

// Hex lists: "rrggbb" a line, '#' before it allowed. Any other line: another kind of file.
TPaletteFileRead ReadHexList(std::string_view bytes);
std::string WriteHexList(const std::vector<TSwatchGroup>& groups);

}  // namespace varnel
