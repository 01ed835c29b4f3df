/*
 * Builds tab-separated records by appending to a string the caller owns and prints, so many
 * records can gather in one buffer. Numbers and colours are written straight in, while names and
 * captions go through AppendField, which keeps a tab or line break inside them from splitting a
 * record.
 */
#include "listlines.h"

#include <charconv>

#include "palette/colorsource.h"
#include "terminaltext.h"

namespace varnel::cli {

namespace {

constexpr std::size_t kIntDigits = 11;  // "-2147483648"

// Printable ASCII reaches the terminal as it is; anything else takes the escaping path.
bool IsPlainText(std::string_view text)
{
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte >= 0x7F) return false;
    }
    return true;
}

void AppendNumber(std::string& out, int value)
{
    // An int never needs more than kIntDigits characters, so to_chars cannot run out of room and
    // its error code needs no test.
    char digits[kIntDigits];
    out.append(digits, std::to_chars(digits, digits + kIntDigits, value).ptr);
}

}  // namespace

void AppendField(std::string& out, std::string_view text)
{
    if (IsPlainText(text)) {
        out += text;
        return;
    }
    // The blanks go in before TerminalText runs, which would otherwise write a tab as a backslash
    // and a t.
    std::string field(text);
    for (char& ch : field)
        if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';
    out += TerminalText(field);
}

void AppendColorLine(std::string& out, int page, int index, const TColorItem& item, bool withSource)
{
    // The fields before the name in one piece: two numbers, the colour and three tabs.
    char head[2 * kIntDigits + 6 + 3];
    char* at = std::to_chars(head, head + kIntDigits, page).ptr;
    *at++ = '\t';
    at = std::to_chars(at, at + kIntDigits, index).ptr;
    *at++ = '\t';
    at = WriteColorHex(at, item.Color);
    *at++ = '\t';
    out.append(head, at);
    AppendField(out, item.Name);
    if (withSource) {
        // The tab is written even for a colour without a source, so the line keeps its five
        // fields.
        out += '\t';
        if (item.Source) out += SourceDisplayText(*item.Source);
    }
    out += '\n';
}

void AppendPageLine(std::string& out, int page, TColor background, const TPalettePage& palette)
{
    AppendNumber(out, page);
    out += '\t';
    AppendColorHex(out, background);
    out += '\t';
    AppendNumber(out, palette.Count());
    out += '\t';
    AppendField(out, palette.Caption());
    out += '\n';
}

}  // namespace varnel::cli
