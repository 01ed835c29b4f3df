/*
 * Compares, folds and trims text byte by byte without regard to the locale; the public functions
 * pass small character tests to shared loops or standard algorithms.
 */
#include "text/ascii.h"

#include <algorithm>

namespace varnel {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsAsciiSpace(char c)
{
    return IsBlank(c) || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result points into the caller's bytes, so it is valid only as long as they are. Text made up
// wholly of trimmed characters comes back empty.
std::string_view TrimWhere(std::string_view text, bool (*trimmed)(char))
{
    while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
    return text;
}

bool FoldedLess(char a, char b)
{
    return AsciiLower(a) < AsciiLower(b);
}

bool FoldedEqual(char a, char b)
{
    return AsciiLower(a) == AsciiLower(b);
}

}  // namespace

std::string AsciiLowerCopy(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // Passing both ends makes texts of different length unequal instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), FoldedEqual);
}

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && EqualsIgnoringAsciiCase(text.substr(text.size() - suffix.size()), suffix);
}

bool LessIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), FoldedLess);
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), FoldedLess);
    // "Ab" and "ab" are neither less nor greater when folded, so their bytes decide and "Ab" comes
    // first.
    return less || (!greater && a < b);
}

std::string_view TrimBlanks(std::string_view text)
{
    return TrimWhere(text, IsBlank);
}

std::string_view TrimAsciiSpace(std::string_view text)
{
    return TrimWhere(text, IsAsciiSpace);
}

}  // namespace varnel
