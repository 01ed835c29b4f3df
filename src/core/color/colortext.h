#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "palette/color.h"

namespace varnel {

// What is wrong with a colour text.
enum class TColorTextFault {
    Empty,              // nothing but blanks
    UnknownWord,        // not a colour name, hex colour, triple or colour function
    BadHex,             // '#' not followed by 3, 4, 6 or 8 hexadecimal digits
    UnknownFunction,    // a name before '(' that is no colour function
    UnknownColorSpace,  // color() not followed by the name of a space it knows
    ExpectedValue,      // a number, percentage, angle or 'none' was due
    BadUnit,            // a unit that this value does not take (an angle for a channel, ...)
    ExpectedPercent,    // a number where the comma form of hsl() takes only percentages
    ExpectedClose,      // the closing ')' is missing
    TooFewValues,
    TooManyValues,
    MixedSeparators,  // commas mixed with blanks, or '/' with commas
    NoneWithCommas,   // 'none', which only the form with blanks takes
    MixedTypes,       // numbers mixed with percentages in the comma form of rgb()
    OutOfRange,       // a channel of 'r,g,b' outside 0..255
    NotWholeNumber,   // a channel of 'r,g,b' with a fraction or an exponent
    TrailingText,     // something after the colour
};

struct TColorTextError {
    TColorTextFault Fault;
    std::size_t Position;  // byte offset in the text given
};

// A colour as text gives it: the colour and its alpha, 0 (transparent) to 1 (opaque).
struct TColorAlpha {
    TColor Color = clBlack;
    double Alpha = 1;
};

// Reads a colour typed or pasted as text: #rgb, #rgba, #rrggbb, #rrggbbaa, rrggbb, r,g,b
// (also in parentheses), the CSS functions rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(),
// oklab() and oklch() in their comma and space forms, color() in the predefined spaces
// (predefinedspaces.h), or one of the CSS named colours. Letter
// case and surrounding blanks do not matter; alpha is read and dropped. Colours outside sRGB
// are gamut-mapped. Anything else is an error with the place it went wrong.
std::variant<TColor, TColorTextError> ParseColorText(std::string_view text);
// The same, keeping the alpha (1 where the text gives none; 'none' is 0, as CSS has it).
std::variant<TColorAlpha, TColorTextError> ParseColorTextWithAlpha(std::string_view text);

// "Expected a number at character 9" (characters counted from 1).
std::string ColorTextErrorMessage(const TColorTextError& error);

}  // namespace varnel
