#pragma once

#include <span>
#include <string>
#include <string_view>

#include "palette/color.h"

namespace varnel {

struct TColorItem;

// The HTML colour table of a palette: a header with its name and colour count, then the
// swatches ten to a row. `background` must be a plain colour. Lines end in CR LF; every
// character outside ASCII is a numeric character reference, so the page needs no declared
// character set.
std::string WriteHTMLTable(std::string_view caption, TColor background, std::span<const TColorItem> items);

// Text for an HTML page: & < > " as named entities, characters outside ASCII as numeric
// references (invalid UTF-8 as U+FFFD).
std::string HtmlEscape(std::string_view text);

}  // namespace varnel
