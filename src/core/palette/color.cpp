#include "palette/color.h"

namespace varnel {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexDigitValue(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

std::string ColorToHex(TColor c)
{
    std::string out;
    AppendColorHex(out, c);
    return out;
}

void AppendColorHex(std::string& out, TColor c)
{
    char digits[6];
    out.append(digits, WriteColorHex(digits, c));
}

char* WriteColorHex(char* at, TColor c)
{
    // SwapRB drops the top byte too, so a system colour is written by its low 24 bits: clWindow
    // gives "050000".
    const std::uint32_t v = static_cast<std::uint32_t>(SwapRB(c));
    // Filled from the last digit back, lowest four bits first: 0xFF8000 puts '0' at at[5] and 'F'
    // at at[0]. No terminating null is written, so the caller needs room for exactly six
    // characters.
    for (int i = 5, shift = 0; i >= 0; --i, shift += 4) at[i] = kHexDigits[(v >> shift) & 0xF];
    return at + 6;
}

std::string ColorToHtmlRGB(TColor c)
{
    return "#" + ColorToHex(c);
}

std::string AccessibleColorName(std::string_view name, TColor c)
{
    const std::string hex = ColorToHtmlRGB(c);
    const std::string_view blanks = " \t";
    const std::size_t first = name.find_first_not_of(blanks);
    if (first == std::string_view::npos) return hex;
    // A non-blank was found above, so find_last_not_of finds one as well and the length is at
    // least 1.
    name = name.substr(first, name.find_last_not_of(blanks) - first + 1);
    if (name == hex) return hex;
    return std::string(name) + ", " + hex;
}
std::string ColorToPhotoshopRGB(TColor c)
{
    return ColorToHex(c);
}

std::string ColorToWindowsRGB(TColor c)
{
    return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
}

std::string ColorToWindowsRGBParen(TColor c)
{
    return "(" + ColorToWindowsRGB(c) + ")";
}

std::optional<std::string> ClipboardColorText(TColor c, int option)
{
    // One higher than in DefaultColorName: the HTML form is 1 here and 0 there.
    switch (option) {
    case 1: return ColorToHtmlRGB(c);
    case 2: return ColorToPhotoshopRGB(c);
    case 3: return ColorToWindowsRGBParen(c);
    default: return std::nullopt;
    }
}

bool TryHexToColor(std::string_view text, TColor& color)
{
    // Eight digits fill the 32 bits of v exactly, so the shift below loses none. `color` is left
    // untouched on failure.
    if (text.empty() || text.size() > 8) return false;
    std::uint32_t v = 0;
    for (char ch : text) {
        const int d = HexDigitValue(ch);
        if (d < 0) return false;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    // Short text counts as the low digits: "FF" is 0x0000FF, pure blue. Digits beyond six fall
    // away in SwapRB: "80FF0000" reads as red.
    color = SwapRB(static_cast<TColor>(v));
    return true;
}

std::variant<TColor, THexColorError> HexToColor(std::string_view text)
{
    TColor c = 0;
    if (TryHexToColor(text, c)) return c;
    return THexColorError{"'$" + std::string(text) + "' is not a valid integer value"};
}

}  // namespace varnel
