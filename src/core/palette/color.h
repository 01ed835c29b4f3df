#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace varnel {

// A colour value: a plain colour is 0x00BBGGRR (red in the low byte); a system colour has
// the top byte 0xFF and its index in the low byte. -1 and -2 are markers in settings only.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNone = -1;  // "use the default" marker in settings
constexpr TColor clNoFrame = -2;
// The window background system colour: the default background of palette pages.
constexpr TColor clWindow = static_cast<TColor>(0xFF000005u);

constexpr int GetRValue(TColor c)
{
    return c & 0xFF;
}
constexpr int GetGValue(TColor c)
{
    return (c >> 8) & 0xFF;
}
constexpr int GetBValue(TColor c)
{
    return (c >> 16) & 0xFF;
}
constexpr TColor RGB(int r, int g, int b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr bool IsSystemColor(TColor c)
{
    return (static_cast<std::uint32_t>(c) >> 24) == 0xFF;
}

// Exchanges red and blue and clears the top byte: TColor <-> 0xRRGGBB.
constexpr std::int32_t SwapRB(TColor c)
{
    return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
}

std::string ColorToHex(TColor c);                 // "RRGGBB", upper case
void AppendColorHex(std::string& out, TColor c);  // ColorToHex(c) added to `out`
char* WriteColorHex(char* at, TColor c);          // its six digits written at `at`; the end
std::string ColorToHtmlRGB(TColor c);             // "#RRGGBB"
std::string ColorToPhotoshopRGB(TColor c);        // "RRGGBB"
std::string ColorToWindowsRGB(TColor c);          // "R,G,B"
std::string ColorToWindowsRGBParen(TColor c);     // "(R,G,B)"

// What a screen reader says for a swatch: "Name, #RRGGBB", or "#RRGGBB" when the name is
// blank or is that same text already.
std::string AccessibleColorName(std::string_view name, TColor c);

// Clipboard text of a selected colour by OptionClipboard; none means "leave the clipboard".
std::optional<std::string> ClipboardColorText(TColor c, int option);

struct THexColorError {
    std::string Message;  // "'$text' is not a valid integer value"
};

// Reads hexadecimal colour text (1..8 hex digits, either case, nothing else) as RRGGBB.
std::variant<TColor, THexColorError> HexToColor(std::string_view text);
// The fast path of HexToColor for the palette file reader: false on anything but 1..8 digits.
bool TryHexToColor(std::string_view text, TColor& color);

}  // namespace varnel
