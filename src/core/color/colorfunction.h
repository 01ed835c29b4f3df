#pragma once

// The CSS colour functions of colour text (colortext.h): rgb(), hsl(), hwb(), lab(), lch(),
// oklab() and oklch() with their aliases.

#include <string_view>
#include <variant>

#include "color/colortext.h"

namespace varnel {

// `text` is the whole colour text; the function's name starts at `start` and is followed by
// '(' at `open`. Reads through the closing ')' and reports where it ended in `end`.
std::variant<TColorAlpha, TColorTextError> ParseColorFunction(std::string_view text, std::size_t start,
                                                              std::size_t open, std::size_t& end);

}  // namespace varnel
