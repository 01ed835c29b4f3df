#include "color/colorlist.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <variant>

#include "color/colortext.h"
#include "text/ascii.h"

namespace varnel {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where a line is cut into words, and a word that is no colour into pieces.
bool IsWordSeparator(char c)
{
    return IsBlank(c) || c == ';';
}
bool IsPieceSeparator(char c)
{
    return IsWordSeparator(c) || c == ',' || c == ':' || c == '=' || c == '"' || c == '\'';
}

std::optional<TColor> ColorOf(std::string_view text)
{
    const auto parsed = ParseColorText(text);
    if (const TColor* color = std::get_if<TColor>(&parsed)) return *color;
    return std::nullopt;
}

// The header and comment lines of a GIMP palette.
bool IsGimpHeader(std::string_view line)
{
    return line == "GIMP Palette" || line.starts_with("Name:") || line.starts_with("Columns:") ||
           (line.starts_with('#') && (line.size() == 1 || IsBlank(line[1])));
}

// "R G B" and an optional name after blanks, each channel a whole number of 0 to 255.
std::optional<TFoundColor> GimpLine(std::string_view line)
{
    int channels[3];
    const char* at = line.data();
    const char* end = line.data() + line.size();
    for (int& channel : channels) {
        while (at < end && IsBlank(*at)) ++at;
        const auto [next, ec] = std::from_chars(at, end, channel);
        if (ec != std::errc() || next == at || channel < 0 || channel > 255) return std::nullopt;
        at = next;
        if (at < end && !IsBlank(*at)) return std::nullopt;
    }
    return TFoundColor{RGB(channels[0], channels[1], channels[2]),
                       std::string(TrimAsciiSpace(std::string_view(at, static_cast<std::size_t>(end - at))))};
}

// The parts of a text between separators; a colour function stays whole, separators
// inside its parentheses and all.
std::vector<std::string_view> Split(std::string_view text, bool (*separator)(char))
{
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separator(text[i])) ++i;
        const std::size_t start = i;
        int depth = 0;
        while (i < text.size() && (depth > 0 || !separator(text[i]))) {
            if (text[i] == '(')
                ++depth;
            else if (text[i] == ')' && depth > 0)
                --depth;
            ++i;
        }
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
    return parts;
}

bool IsBareWord(std::string_view piece)
{
    return std::all_of(piece.begin(), piece.end(), IsAsciiLetter);
}

void AddColorsOfLine(std::string_view line, std::vector<TFoundColor>& found)
{
    line = TrimAsciiSpace(line);
    if (line.empty() || IsGimpHeader(line)) return;
    if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
        if (const std::optional<TColor> color = ColorOf(line.substr(0, tab))) {
            found.push_back({*color, std::string(TrimAsciiSpace(line.substr(tab + 1)))});
            return;
        }
    }
    if (std::optional<TFoundColor> gimp = GimpLine(line)) {
        found.push_back(std::move(*gimp));
        return;
    }
    if (const std::optional<TColor> color = ColorOf(line)) {
        found.push_back({*color, {}});
        return;
    }
    // A word is taken whole first, since "r,g,b" holds commas; one that is no colour is cut
    // further, so "#fff,#000" and "color:#fff" give their colours.
    struct TPiece {
        std::string_view Text;
        std::optional<TColor> Color;
    };
    std::vector<TPiece> pieces;
    for (std::string_view word : Split(line, &IsWordSeparator)) {
        if (const std::optional<TColor> color = ColorOf(word)) {
            pieces.push_back({word, color});
            continue;
        }
        for (std::string_view piece : Split(word, &IsPieceSeparator)) pieces.push_back({piece, ColorOf(piece)});
    }
    const bool allColors =
        std::all_of(pieces.begin(), pieces.end(), [](const TPiece& p) { return p.Color.has_value(); });
    for (const TPiece& piece : pieces)
        if (piece.Color && (allColors || !IsBareWord(piece.Text))) found.push_back({*piece.Color, {}});
}

}  // namespace

std::vector<TFoundColor> FindColorsInText(std::string_view text)
{
    std::vector<TFoundColor> found;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        AddColorsOfLine(text.substr(0, end), found);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return found;
}

}  // namespace varnel
