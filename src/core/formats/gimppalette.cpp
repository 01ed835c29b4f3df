/*
 * Parses and writes GIMP palette text. The reader takes lines off the front of one shrinking view,
 * and the number parser does the same within a line, so each call continues where the last one
 * stopped. Nothing is accepted before the header line; after it, lines that are neither blank,
 * comment, name nor column count are tried as colours, and failures are counted instead of ending
 * the read. The writer turns line breaks inside names into spaces to keep one record per line.
 */
#include "formats/gimppalette.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/ascii.h"
#include "text/unicode.h"

namespace varnel {

namespace {

constexpr std::string_view kHeader = "GIMP Palette";

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
}

// Reads one channel value after optional blanks: a whole number, or a decimal one
// ("255.0", as some writers put it) rounded to the nearest whole number. Values far
// outside the channel range are clamped by the caller like any other. False when there is
// no number.
bool ReadNumber(std::string_view& s, long& value)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    double number = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, number, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        const bool negative = *begin == '-';
        value = negative ? -1 : 256;
    } else if (ec != std::errc() || !std::isfinite(number)) {
        // from_chars also accepts "inf" and "nan", which are no channel values.
        return false;
    } else {
        // Clamping before rounding keeps lround in range, and -1 and 256 still count as outside
        // the channel range: 99999 becomes 256 here and 255 in Clamp.
        value = static_cast<long>(std::lround(std::clamp(number, -1.0, 256.0)));
    }
    // Counted from the start of s rather than begin, so a skipped plus sign is consumed too.
    s.remove_prefix(static_cast<std::size_t>(ptr - s.data()));
    return true;
}

// The next line, ended by LF, CRLF or a lone CR (old Mac files); the rest stays in `bytes`.
std::string_view NextLine(std::string_view& bytes)
{
    const std::size_t eol = bytes.find_first_of("\r\n");
    if (eol == std::string_view::npos) {
        const std::string_view line = bytes;
        bytes = {};
        return line;
    }
    const std::string_view line = bytes.substr(0, eol);
    // CRLF has to go as one line end, or an empty line would follow each line and the reported
    // line numbers would be wrong.
    const bool crlf = bytes[eol] == '\r' && eol + 1 < bytes.size() && bytes[eol + 1] == '\n';
    bytes.remove_prefix(eol + (crlf ? 2 : 1));
    return line;
}

int Clamp(long v)
{
    return static_cast<int>(std::clamp(v, 0L, 255L));
}

bool StartsWith(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

}  // namespace

TGimpReadResult ReadGimpPalette(std::string_view bytes)
{
    TGimpReadResult result;
    // A byte-order mark left in place would make the header comparison fail.
    if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);

    int lineNumber = 0;
    bool headerSeen = false;
    while (!bytes.empty()) {
        std::string_view line = TrimAsciiSpace(NextLine(bytes));
        ++lineNumber;

        if (!headerSeen) {
            if (line != kHeader) {
                result.Status = TGimpReadResult::TStatus::NoHeader;
                return result;
            }
            headerSeen = true;
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        if (StartsWith(line, "Name:")) {
            result.Palette.Name = SanitizeUtf8(TrimAsciiSpace(line.substr(5)));
            continue;
        }
        if (StartsWith(line, "Columns:")) {
            std::string_view rest = line.substr(8);
            long columns = 0;
            // ReadNumber already stops at 256, so this clamp matters for negatives; an unreadable
            // count leaves the previous value.
            if (ReadNumber(rest, columns)) result.Palette.Columns = static_cast<int>(std::clamp(columns, 0L, 256L));
            continue;
        }

        std::string_view rest = line;
        long r = 0, g = 0, b = 0;
        // The three reads must run in this order, as each moves rest past its number. What follows
        // the third must be blank or nothing: "1 2 3 Sky" is a colour named Sky, "1 2 3Sky" is
        // skipped.
        if (!ReadNumber(rest, r) || !ReadNumber(rest, g) || !ReadNumber(rest, b) ||
            (!rest.empty() && !IsBlank(rest.front()))) {
            if (result.SkippedLines++ == 0) result.FirstSkippedLine = lineNumber;
            continue;
        }
        result.Palette.Colors.push_back({SanitizeUtf8(TrimAsciiSpace(rest)), RGB(Clamp(r), Clamp(g), Clamp(b))});
    }
    // Reached without a header only when there was no line at all, since a wrong first line
    // returns inside the loop.
    if (!headerSeen) result.Status = TGimpReadResult::TStatus::NoHeader;
    return result;
}

std::string WriteGimpPalette(const TGimpPalette& palette)
{
    std::string out;
    out.reserve(64 + palette.Colors.size() * 24);
    out += kHeader;
    out += "\nName: ";
    // A line break inside the name would end the header line early.
    for (char ch : palette.Name) out += (ch == '\n' || ch == '\r') ? ' ' : ch;
    out += "\nColumns: " + std::to_string(palette.Columns) + "\n#\n";
    // Three 3-wide channels with their separators take 12 characters, 13 with the terminator.
    char buffer[16];
    for (const TColorItem& c : palette.Colors) {
        const int n = std::snprintf(buffer, sizeof buffer, "%3d %3d %3d\t", GetRValue(c.Color), GetGValue(c.Color),
                                    GetBValue(c.Color));
        out.append(buffer, static_cast<std::size_t>(n));
        for (char ch : c.Name) out += (ch == '\n' || ch == '\r') ? ' ' : ch;
        out += '\n';
    }
    return out;
}

}  // namespace varnel
