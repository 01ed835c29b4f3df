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
// XML whose root element is SCRIBUSCOLORS (Scribus colour sets) or office:color-table
// (LibreOffice colour tables), as for the palette file.
bool HasScribusSwatchesMark(std::string_view head);
bool HasLibreOfficeColorsMark(std::string_view head);
// "JASC-PAL" after any BOM; "RIFF", a length and "PAL ".
bool HasJascPaletteMark(std::string_view head);
bool HasRiffPaletteMark(std::string_view head);
// The comment ";paint.net Palette File" that Paint.NET's palettes begin with, any letter case;
// or, for one without it, whole lines of nothing but comments and AARRGGBB colours.
bool HasPaintNetPaletteMark(std::string_view head);
// A zip archive whose first member is "mimetype", stored, reading application/x-krita-palette
// (Krita); one whose first member is swatchbook.xml (SwatchBooker writes it first).
bool HasKritaPaletteMark(std::string_view head);
bool HasSwatchBookerMark(std::string_view head);
// XML whose root element is resources (Android's res/values files).
bool HasAndroidColorsMark(std::string_view head);

}  // namespace varnel
