#include "color/colortext.h"

#include <charconv>
#include <string>

#include "color/colorfunction.h"
#include "color/cssnames.h"
#include "text/ascii.h"

namespace varnel {

namespace {

using TResult = std::variant<TColorAlpha, TColorTextError>;

int HexValue(char ch)
{
    if (IsAsciiDigit(ch)) return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// The length of the run of hexadecimal digits at `i`.
std::size_t HexRun(std::string_view s, std::size_t i)
{
    // Gives 0 when `i` is at the end of the text, so callers may ask about the place after a final
    // '#'.
    std::size_t n = 0;
    while (i + n < s.size() && HexValue(s[i + n]) >= 0) ++n;
    return n;
}

// 3 or 4 digits are one per channel (doubled), 6 or 8 two; a fourth or fourth pair is alpha.
TColorAlpha HexDigitsToColor(std::string_view digits)
{
    const bool shortForm = digits.size() <= 4;
    const auto channel = [&](int i) {
        if (shortForm) return HexValue(digits[static_cast<std::size_t>(i)]) * 17;
        return HexValue(digits[2 * static_cast<std::size_t>(i)]) * 16 +
               HexValue(digits[2 * static_cast<std::size_t>(i) + 1]);
    };
    const bool hasAlpha = digits.size() == 4 || digits.size() == 8;
    return {RGB(channel(0), channel(1), channel(2)), hasAlpha ? channel(3) / 255.0 : 1.0};
}

TResult ParseHash(std::string_view text, std::size_t at, std::size_t& end)
{
    const std::size_t n = HexRun(text, at + 1);
    // The fault points just past the digits, or at the ninth digit of a longer run. For "#12345"
    // that is offset 6, where a sixth digit would have made the value valid.
    if (n != 3 && n != 4 && n != 6 && n != 8) return TColorTextError{TColorTextFault::BadHex, at + 1 + (n > 8 ? 8 : n)};
    end = at + 1 + n;
    return HexDigitsToColor(text.substr(at + 1, n));
}

// "r,g,b" or "(r,g,b)": whole numbers 0..255, blanks allowed around the commas.
TResult ParseTriple(std::string_view text, std::size_t at, std::size_t& end)
{
    std::size_t i = at;
    const bool paren = text[i] == '(';
    if (paren) ++i;
    int channels[3] = {};
    for (int k = 0; k < 3; ++k) {
        while (i < text.size() && IsCssSpace(text[i])) ++i;
        if (k > 0) {
            if (i >= text.size() || text[i] != ',')
                return TColorTextError{
                    i >= text.size() ? TColorTextFault::TooFewValues : TColorTextFault::MixedSeparators, i};
            ++i;
            while (i < text.size() && IsCssSpace(text[i])) ++i;
        }
        const std::size_t start = i;
        while (i < text.size() && IsAsciiDigit(text[i])) ++i;
        if (i == start) return TColorTextError{TColorTextFault::ExpectedValue, start};
        if (i < text.size() && (text[i] == '.' || text[i] == 'e' || text[i] == 'E'))
            return TColorTextError{TColorTextFault::NotWholeNumber, start};
        int v = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + i, v);
        if (ec != std::errc{} || v > 255) return TColorTextError{TColorTextFault::OutOfRange, start};
        channels[k] = v;
    }
    while (i < text.size() && IsCssSpace(text[i])) ++i;
    if (paren) {
        if (i >= text.size() || text[i] != ')')
            return TColorTextError{
                i < text.size() && text[i] == ',' ? TColorTextFault::TooManyValues : TColorTextFault::ExpectedClose, i};
        ++i;
    } else if (i < text.size() && text[i] == ',') {
        return TColorTextError{TColorTextFault::TooManyValues, i};
    }
    end = i;
    return TColorAlpha{RGB(channels[0], channels[1], channels[2])};
}

// A word: a colour function when '(' follows at once, six hexadecimal digits, or a name.
TResult ParseWord(std::string_view text, std::size_t at, std::size_t& end)
{
    std::size_t i = at;
    while (i < text.size() && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i]))) ++i;
    if (i < text.size() && text[i] == '(') return ParseColorFunction(text, at, i, end);
    const std::string_view word = text.substr(at, i - at);
    end = i;
    if (word.size() == 6 && HexRun(word, 0) == 6) return HexDigitsToColor(word);
    if (const auto named = FindCssNamedColor(word)) return TColorAlpha{*named};
    return TColorTextError{TColorTextFault::UnknownWord, at};
}

const char* FaultText(TColorTextFault fault)
{
    switch (fault) {
    case TColorTextFault::Empty: return "No colour given";
    case TColorTextFault::UnknownWord: return "Not a colour name or colour value";
    case TColorTextFault::BadHex: return "'#' needs 3, 4, 6 or 8 hexadecimal digits";
    case TColorTextFault::UnknownFunction: return "Not a colour function";
    case TColorTextFault::UnknownColorSpace:
        return "Expected a colour space: srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, xyz, "
               "xyz-d50 or xyz-d65";
    case TColorTextFault::ExpectedValue: return "Expected a number";
    case TColorTextFault::BadUnit: return "A unit this value does not take";
    case TColorTextFault::ExpectedPercent: return "Expected a percentage ('%')";
    case TColorTextFault::ExpectedClose: return "Expected ')'";
    case TColorTextFault::TooFewValues: return "Too few values";
    case TColorTextFault::TooManyValues: return "Too many values";
    case TColorTextFault::MixedSeparators: return "Commas mixed with spaces";
    case TColorTextFault::NoneWithCommas: return "'none' is not allowed between commas";
    case TColorTextFault::MixedTypes: return "Numbers mixed with percentages";
    case TColorTextFault::OutOfRange: return "A channel outside 0 to 255";
    case TColorTextFault::NotWholeNumber: return "The channels of r,g,b are whole numbers from 0 to 255";
    case TColorTextFault::TrailingText: return "Unexpected text after the colour";
    }
    return "Not a colour";
}

}  // namespace

std::variant<TColor, TColorTextError> ParseColorText(std::string_view text)
{
    auto parsed = ParseColorTextWithAlpha(text);
    if (const auto* color = std::get_if<TColorAlpha>(&parsed)) return color->Color;
    return std::get<TColorTextError>(parsed);
}

TResult ParseColorTextWithAlpha(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsCssSpace(text[i])) ++i;
    if (i == text.size()) return TColorTextError{TColorTextFault::Empty, i};

    std::size_t end = i;
    TResult result;
    const char first = text[i];
    if (first == '#')
        result = ParseHash(text, i, end);
    else if (first == '(' ||
             (IsAsciiDigit(first) && text.find(',', i) != std::string_view::npos && HexRun(text, i) != 6))
        result = ParseTriple(text, i, end);
    else if (IsAsciiLetter(first) || IsAsciiDigit(first))
        result = ParseWord(text, i, end);
    else
        return TColorTextError{TColorTextFault::UnknownWord, i};
    if (std::holds_alternative<TColorTextError>(result)) return result;

    while (end < text.size() && IsCssSpace(text[end])) ++end;
    if (end != text.size()) return TColorTextError{TColorTextFault::TrailingText, end};
    return result;
}

// Positions count from 0 and the message counts from 1: "red x" fails at offset 4 and is reported
// at character 5.
std::string ColorTextErrorMessage(const TColorTextError& error)
{
    // A fault is found at or before the first byte outside ASCII, which is never part of a
    // colour, so the byte offset is the character offset.
    return std::string(FaultText(error.Fault)) + " at character " + std::to_string(error.Position + 1);
}

}  // namespace varnel
