#pragma once

#include <string>
#include <string_view>

#include "palette/palettepage.h"

namespace varnel::cli {

// The records of `list`, formed straight into the output: a million colours must print in
// about the time their bytes take to copy, with no string made per field.

// A text from a file as one field: tabs and line breaks, which would end the field or the
// record, become blanks; other controls are escaped as TerminalText escapes them.
void AppendField(std::string& out, std::string_view text);

// "PAGE\tINDEX\tRRGGBB\tNAME", with "\tSOURCE" when `withSource`, and the line break.
void AppendColorLine(std::string& out, int page, int index, const TColorItem& item, bool withSource);

// "PAGE\tRRGGBB\tCOUNT\tNAME" and the line break; `background` is the page's colour as RGB.
void AppendPageLine(std::string& out, int page, TColor background, const TPalettePage& palette);

}  // namespace varnel::cli
