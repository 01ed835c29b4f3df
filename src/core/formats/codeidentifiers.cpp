#include "formats/codeidentifiers.h"

#include <algorithm>
#include <array>

#include "text/ascii.h"

namespace varnel {

namespace {

// Android turns each resource name into a Java field of R.color, so Java's reserved words
// are refused as names.
constexpr auto kJavaReservedWords = std::to_array<std::string_view>({
    "abstract", "assert",    "boolean",   "break",  "byte",     "case",  "catch",      "char",         "class",
    "const",    "continue",  "default",   "do",     "double",   "else",  "enum",       "extends",      "false",
    "final",    "finally",   "float",     "for",    "goto",     "if",    "implements", "import",       "instanceof",
    "int",      "interface", "long",      "native", "new",      "null",  "package",    "private",      "protected",
    "public",   "return",    "short",     "static", "strictfp", "super", "switch",     "synchronized", "this",
    "throw",    "throws",    "transient", "true",   "try",      "void",  "volatile",   "while",
});

char Separator(TIdentifierStyle style)
{
    return style == TIdentifierStyle::Snake ? '_' : '-';
}

std::string AsciiIdentifier(std::string_view name, char separator)
{
    std::string out;
    out.reserve(name.size());
    bool pending = false;
    for (char c : name) {
        if (IsAsciiLetter(c) || IsAsciiDigit(c)) {
            if (pending && !out.empty()) out += separator;
            out += AsciiLower(c);
            pending = false;
        } else {
            pending = true;
        }
    }
    if (!out.empty() && IsAsciiDigit(out.front())) out.insert(0, std::string("color") + separator);
    return out;
}

std::string TokenKey(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : TrimAsciiSpace(name)) {
        // The format reserves braces (references) and full stops (paths), and keys that
        // start with '$' for its own properties.
        const bool reserved = c == '{' || c == '}' || c == '.';
        const bool control = static_cast<unsigned char>(c) < 0x20;
        out += reserved || control ? '-' : c;
    }
    while (!out.empty() && out.front() == '$') out.erase(0, 1);
    const std::string_view trimmed = TrimAsciiSpace(out);
    return std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c == '-'; }) ? std::string()
                                                                                        : std::string(trimmed);
}

}  // namespace

std::string IdentifierFromName(std::string_view name, TIdentifierStyle style)
{
    if (style == TIdentifierStyle::TokenKey) return TokenKey(name);
    std::string id = AsciiIdentifier(name, Separator(style));
    if (style == TIdentifierStyle::Snake &&
        std::find(kJavaReservedWords.begin(), kJavaReservedWords.end(), id) != kJavaReservedWords.end())
        id.insert(0, "color_");
    return id;
}

std::string IdentifierFromColor(TColor color, TIdentifierStyle style)
{
    return std::string("color") + Separator(style) + AsciiLowerCopy(ColorToHex(color));
}

bool NeedsNameNote(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string TIdentifierSet::Take(std::string_view name, TColor color)
{
    std::string id = IdentifierFromName(name, FStyle);
    if (id.empty()) id = IdentifierFromColor(color, FStyle);
    if (!FImplied.empty() && id.starts_with(FImplied) && id.size() > FImplied.size()) id.erase(0, FImplied.size());
    if (FUsed.insert(id).second) return id;
    auto& [base, next] = *FNextSuffix.try_emplace(id, 2).first;
    std::string candidate;
    do {
        candidate = base + Separator(FStyle) + std::to_string(next++);
    } while (!FUsed.insert(candidate).second);
    return candidate;
}

}  // namespace varnel
