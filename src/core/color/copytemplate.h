#pragma once

// Copy templates: text with fields in braces that a colour fills in, such as
// "rgb({r} {g} {b})" or "oklch({L%} {C:.3} {H:.1})". The fields and their forms are
// listed in docs/guide/guide.en.md; "{{" and "}}" stand for braces.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "color/colornameindex.h"
#include "palette/color.h"

namespace varnel {

enum class TTemplateFault {
    UnknownField,   // a name in braces that is no field
    UnclosedField,  // '{' without its '}'
    StrayBrace,     // a single '}'
    BadFormat,      // what follows ':' does not suit the field
};

struct TTemplateError {
    TTemplateFault Fault;
    std::size_t Position;  // byte offset of the field or brace
    std::string Field;     // the field's text as written
};

// "Unknown field 'foo' at character 5".
std::string TemplateErrorMessage(const TTemplateError& error);

class TCopyTemplate {
public:
    static std::variant<TCopyTemplate, TTemplateError> Parse(std::string_view text);

    // The text for one colour and its name in the palette.
    std::string Render(TColor color, std::string_view name) const;

    // A piece of text or one field; public so the parser's helpers can build it.
    struct TPiece {
        std::string Literal;
        int Field = -1;     // none: a literal
        int Decimals = -1;  // none: the field's own
        int Style = 0;      // the form of a name field
    };

private:
    std::vector<TPiece> FPieces;
};

// A named template the program ships.
struct TBuiltinTemplate {
    std::string_view Name;
    std::string_view Text;
};

// The built-in templates. The first three are the clipboard forms of old (clipboard option
// values 1 to 3), so a stored option keeps its meaning.
std::span<const TBuiltinTemplate> BuiltinTemplates();

// Every colour through the template, one per line ("\n" between, none after the last).
std::string RenderTemplateLines(const TCopyTemplate& t, std::span<const TColorName> colors);

}  // namespace varnel
