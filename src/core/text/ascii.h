#pragma once

#include <string>
#include <string_view>

namespace varnel {

// ASCII-only text rules, the same under every locale. Only A-Z fold: folding bytes of UTF-8
// sequences would make different names equal.

constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string AsciiLowerCopy(std::string_view text);
constexpr bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// White space as CSS reads it: space, tab, line feed, carriage return and form feed.
constexpr bool IsCssSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix);
// Orders names as a menu lists them: by their folded form, names that differ only in case
// by their bytes, so the order is the same from run to run.
bool LessIgnoringAsciiCase(std::string_view a, std::string_view b);

// Without spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);
// Without ASCII white space (space, tab, line feed, carriage return, vertical tab, form feed)
// at either end.
std::string_view TrimAsciiSpace(std::string_view text);

}  // namespace varnel
