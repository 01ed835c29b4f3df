#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/palettefile.h"

namespace varnel {

// The forms a palette takes in a style sheet: one variable a colour, named by the colour's
// name as the language spells identifiers (formats/codeidentifiers.h).
enum class TStyleSheetDialect {
    CssProperties,  // :root { --sky-blue: #87CEEB; }
    Scss,           // $sky-blue: #87CEEB;
    Less,           // @sky-blue: #87CEEB;
    Tailwind,       // @theme { --color-sky-blue: #87CEEB; } (Tailwind CSS 4)
};

// One palette, the first group, headed by a comment of its name. A name that its identifier
// cannot spell (Korean) follows its colour as a comment on the same line, so reading the file
// back gives the name again.
std::string WriteStyleSheet(TStyleSheetDialect dialect, const std::vector<TSwatchGroup>& groups);

// The variables whose values are colours, in file order, as one group named by the comment
// that heads the file (ungrouped when none does). Values are read as colour text is read
// anywhere in the program; a Sass or LESS variable that names an earlier one takes its colour;
// other variables are passed over. A file with no colour variable is not of the dialect.
TPaletteFileRead ReadStyleSheet(TStyleSheetDialect dialect, std::string_view bytes);

// Whether the first bytes read as the dialect: a Sass or LESS variable at the start of a
// line; a Tailwind @theme block; custom properties without one.
bool HasStyleSheetMark(TStyleSheetDialect dialect, std::string_view head);

// The same as plain functions, for the rows of the format table.
template <TStyleSheetDialect Dialect>
std::string WriteStyleSheetAs(const std::vector<TSwatchGroup>& groups)
{
    return WriteStyleSheet(Dialect, groups);
}
template <TStyleSheetDialect Dialect>
TPaletteFileRead ReadStyleSheetAs(std::string_view bytes)
{
    return ReadStyleSheet(Dialect, bytes);
}
template <TStyleSheetDialect Dialect>
bool HasStyleSheetMarkOf(std::string_view head)
{
    return HasStyleSheetMark(Dialect, head);
}

}  // namespace varnel
