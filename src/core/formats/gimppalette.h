#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "palette/coloritem.h"

namespace varnel {

// What a GIMP palette (.gpl) file held.
struct TGimpPalette {
    std::string Name;  // the "Name:" line, empty when the file has none
    int Columns = 0;   // the "Columns:" line, 0 when the file has none
    std::vector<TColorItem> Colors;
};

struct TGimpReadResult {
    enum class TStatus { Ok, NoHeader };
    TStatus Status = TStatus::Ok;
    TGimpPalette Palette;
    int SkippedLines = 0;      // colour lines that could not be read, left out
    int FirstSkippedLine = 0;  // 1-based line number of the first of them
};

// Reads GIMP palette text: the "GIMP Palette" header, "Name:" and "Columns:" lines, comments,
// and colour lines of three numbers and an optional name. A byte-order mark, LF, CRLF and
// CR line ends and tabs are accepted; numbers with a fraction are rounded, and values
// outside 0..255 are clamped.
TGimpReadResult ReadGimpPalette(std::string_view bytes);

// Writes a palette the way GIMP itself writes one, so GIMP, Inkscape and Krita open it.
std::string WriteGimpPalette(const TGimpPalette& palette);

}  // namespace varnel
