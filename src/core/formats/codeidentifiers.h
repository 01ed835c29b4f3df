#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "palette/color.h"

namespace varnel {

// How a language spells the names it takes for colours.
enum class TIdentifierStyle {
    Kebab,     // style sheets: "sky-blue"
    Snake,     // Android resources: "sky_blue", which become Java field names
    TokenKey,  // design-token JSON keys: any text but the characters the format reserves
};

// A colour name as an identifier of `style`, or "" when the name holds nothing the style can
// use (Korean, symbols, blanks). Kebab and Snake keep ASCII letters (lower-cased) and digits
// and join the runs between them with one separator; a name that would start with a digit
// gets "color" in front, as identifiers may not start with one.
std::string IdentifierFromName(std::string_view name, TIdentifierStyle style);

// The identifier a colour without a usable name gets: "color-3366cc" (Snake: "color_3366cc").
std::string IdentifierFromColor(TColor color, TIdentifierStyle style);

// Whether a name says more than its identifier can: it holds text outside ASCII, so a
// comment or a description has to carry it for the name to read back.
bool NeedsNameNote(std::string_view name);

// Hands out identifiers that are unique within one file, in the order of the colours:
// repeats get "-2", "-3" ("_2" in Snake), never one that is in use already. Each base name
// remembers the suffix to try next, so many copies of one name stay linear.
class TIdentifierSet {
public:
    // `implied`: what the language puts before every identifier already ("color-" in
    // Tailwind's "--color-sky"), left out of the identifiers handed out.
    explicit TIdentifierSet(TIdentifierStyle style, std::string_view implied = {}) : FStyle(style), FImplied(implied) {}

    std::string Take(std::string_view name, TColor color);

private:
    TIdentifierStyle FStyle;
    std::string FImplied;
    std::unordered_set<std::string> FUsed;
    std::unordered_map<std::string, int> FNextSuffix;
};

}  // namespace varnel
