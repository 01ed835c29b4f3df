/*
 * Makes text printable by decoding it one character at a time and either copying its bytes or
 * writing an escape, and puts a path before error messages.
 */
#include "terminaltext.h"

#include <cstdio>

#include "text/unicode.h"

namespace varnel::cli {

namespace {

void AppendEscape(std::string& out, const char* format, unsigned value)
{
    char buffer[8];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    out.append(buffer, static_cast<std::size_t>(n));
}

}  // namespace

std::string TerminalText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t cp = NextUtf8(text, pos);
        const std::string_view bytes = text.substr(start, pos - start);
        // A genuine U+FFFD decodes to the same value as a damaged byte, so its three bytes tell
        // them apart.
        if (cp == kReplacementChar && bytes != "\xEF\xBF\xBD") {
            AppendEscape(out, "\\x%02x", static_cast<unsigned char>(bytes[0]));
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp < 0x20 || cp == 0x7F) {
            AppendEscape(out, "\\x%02x", static_cast<unsigned>(cp));
        } else if (cp >= 0x80 && cp <= 0x9F) {
            AppendEscape(out, "\\u%04x", static_cast<unsigned>(cp));
        } else {
            out += bytes;
        }
    }
    return out;
}

std::string AboutFile(const std::string& path, const std::string& what)
{
    // The colon and blank belong to the comparison, so a path a.xml is not taken as named in
    // "a.xml2: ...".
    const std::string prefix = path + ": ";
    if (what.compare(0, prefix.size(), prefix) == 0) return what;
    return prefix + what;
}

}  // namespace varnel::cli
