#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/gimppalette.h"

namespace varnel {

// A colour name made safe as a CSS custom property name, without the leading "--":
// ASCII letters lower-cased, digits and non-ASCII letters kept, everything else a single "-".
std::string CssPropertyName(std::string_view name);

// A stylesheet of custom properties, one per colour (`--sky-blue: #87CEEB;`), inside `:root`.
// Names that come out the same are made unique with "-2", "-3", ...
std::string WriteCssStylesheet(std::string_view paletteName, const std::vector<TColorItem>& colors);

}  // namespace varnel
