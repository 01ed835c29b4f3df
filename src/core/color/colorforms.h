#pragma once

// A colour written out in one space, the way the report view's columns and the picker's
// lines show it. The texts of the spaces CSS has a function for are that function and read
// back through the colour-text reader as the same colour, so a copied line can be pasted.

#include <array>
#include <string>
#include <string_view>

#include "palette/color.h"

namespace varnel {

enum class TColorForm { Hsl, Hsv, Cmyk, Lab, Lch, Oklch, NearestName };

inline constexpr std::array kColorForms = {TColorForm::Hsl, TColorForm::Hsv,   TColorForm::Cmyk,       TColorForm::Lab,
                                           TColorForm::Lch, TColorForm::Oklch, TColorForm::NearestName};

// "hsl(30 100% 50%)", "hsv(...)", "cmyk(0% 50% 100% 0%)", "lab(...)", "lch(...)",
// "oklch(62.8% 0.25768 29.23)", or the nearest colour name.
std::string ColorFormText(TColorForm form, TColor color);

// The space's own short name ("HSL", "OKLCH"); empty for the nearest name, whose caption
// is a text of the language.
std::string_view ColorFormSpaceName(TColorForm form);

}  // namespace varnel
