#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "palette/color.h"

namespace varnel {

struct TFoundColor {
    TColor Color;
    std::string Name;  // empty: the text gave none
    friend bool operator==(const TFoundColor&, const TFoundColor&) = default;
};

// Every colour a pasted or dropped text holds, in order, each read by ParseColorText
// (color/colortext.h). A line is one colour when the whole of it is one; a line
// "colour<TAB>name" and a GIMP palette line ("R G B name") give the name too (the GIMP header
// and comments are passed over); otherwise the line is split at blanks, commas, semicolons,
// colons, equals signs and quotes outside parentheses, and every piece that is a colour
// counts. A bare word such as "red" counts only on a line made of colours alone, so the
// words of a sentence do not turn into colours.
std::vector<TFoundColor> FindColorsInText(std::string_view text);

}  // namespace varnel
