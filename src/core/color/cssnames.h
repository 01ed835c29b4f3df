#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "palette/color.h"

namespace varnel {

struct TNamedColor {
    std::string_view Name;  // lower case
    TColor Color;
};

// The 148 named colours of CSS, in alphabetical order (grey and gray spellings both).
std::span<const TNamedColor> CssNamedColors();
// The colour of a CSS name in any letter case.
std::optional<TColor> FindCssNamedColor(std::string_view name);

}  // namespace varnel
