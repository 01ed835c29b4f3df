#pragma once

#include <string_view>

namespace varnel {

// Whether a file's first bytes (`head`) are the mark of a palette format: the rows of the
// format table name these. Swatch files (ACO) and colour tables (ACT) carry no mark.

// An XML document whose root element is Palette_Data, after any BOM, declaration, comments
// and document type.
bool HasPaletteFileMark(std::string_view head);
// "GIMP Palette", after any BOM.
bool HasGimpPaletteMark(std::string_view head);
// "ASEF".
bool HasSwatchExchangeMark(std::string_view head);

}  // namespace varnel
