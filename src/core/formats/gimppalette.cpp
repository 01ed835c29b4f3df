#include "formats/gimppalette.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "text/ascii.h"
#include "text/unicode.h"

namespace varnel {

namespace {

constexpr std::string_view kHeader = "GIMP Palette";

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f'; }

// Reads one decimal number after optional blanks; false when there is none.
bool ReadNumber(std::string_view& s, long& value)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range) {
        // Far outside the channel range: clamp like any other out-of-range value.
        const char* p = begin;
        const bool negative = p != end && *p == '-';
        if (negative) ++p;
        while (p != end && *p >= '0' && *p <= '9') ++p;
        value = negative ? -1 : 256;
        s.remove_prefix(static_cast<std::size_t>(p - s.data()));
        return true;
    }
    if (ec != std::errc()) return false;
    s.remove_prefix(static_cast<std::size_t>(ptr - s.data()));
    return true;
}

int Clamp(long v) { return static_cast<int>(std::clamp(v, 0L, 255L)); }

bool StartsWith(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

}  // namespace

TGimpReadResult ReadGimpPalette(std::string_view bytes)
{
    TGimpReadResult result;
    if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);

    int lineNumber = 0;
    bool headerSeen = false;
    while (!bytes.empty()) {
        const std::size_t eol = bytes.find('\n');
        std::string_view line = bytes.substr(0, eol);
        bytes.remove_prefix(eol == std::string_view::npos ? bytes.size() : eol + 1);
        ++lineNumber;
        line = TrimAsciiSpace(line);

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
            if (ReadNumber(rest, columns)) result.Palette.Columns = static_cast<int>(std::clamp(columns, 0L, 256L));
            continue;
        }

        std::string_view rest = line;
        long r = 0, g = 0, b = 0;
        if (!ReadNumber(rest, r) || !ReadNumber(rest, g) || !ReadNumber(rest, b) ||
            (!rest.empty() && !IsBlank(rest.front()))) {
            if (result.SkippedLines++ == 0) result.FirstSkippedLine = lineNumber;
            continue;
        }
        result.Palette.Colors.push_back({SanitizeUtf8(TrimAsciiSpace(rest)), RGB(Clamp(r), Clamp(g), Clamp(b))});
    }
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
    char buffer[16];
    for (const TColorItem& c : palette.Colors) {
        const int n = std::snprintf(buffer, sizeof buffer, "%3d %3d %3d\t", GetRValue(c.Color),
                                    GetGValue(c.Color), GetBValue(c.Color));
        out.append(buffer, static_cast<std::size_t>(n));
        for (char ch : c.Name) out += (ch == '\n' || ch == '\r') ? ' ' : ch;
        out += '\n';
    }
    return out;
}

}  // namespace varnel
