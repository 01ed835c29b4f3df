/*
 * Turns the raw bytes of an attribute value into text in two passes. A scan first looks for bytes
 * that need work, and without one the input is returned as it came. Otherwise references are
 * replaced while copying into the caller's scratch, and the assembled whole is then checked as
 * UTF-8 before MakeXmlText runs on it.
 */
#include "palette/xmlvalue.h"

#include <cstdint>

#include "text/unicode.h"
#include "text/xmltext.h"

namespace varnel {

namespace {

// The semicolon is part of each key, so "&amp" without one does not match and stays literal.
constexpr std::string_view kEntities[][2] = {
    {"amp;", "&"}, {"lt;", "<"}, {"gt;", ">"}, {"quot;", "\""}, {"apos;", "'"},
};

int DigitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (!hex) return -1;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The reference after the '&' at `text[at]`: how many bytes it takes (0 when it is none,
// so the '&' stands for itself) and what it stands for.
std::size_t DecodeReference(std::string_view text, std::size_t at, std::string& out)
{
    const std::string_view rest = text.substr(at + 1);
    for (const auto& entity : kEntities) {
        if (rest.substr(0, entity[0].size()) == entity[0]) {
            out.append(entity[1]);
            return 1 + entity[0].size();
        }
    }
    if (rest.empty() || rest[0] != '#') return 0;
    // Only a lower-case x starts a hexadecimal reference, as in XML.
    const bool hex = rest.size() > 1 && rest[1] == 'x';
    std::size_t i = hex ? 2 : 1;
    const std::size_t firstDigit = i;
    std::uint32_t value = 0;
    bool tooLarge = false;
    for (; i < rest.size(); ++i) {
        const int d = DigitValue(rest[i], hex);
        if (d < 0) break;
        value = value * (hex ? 16u : 10u) + static_cast<std::uint32_t>(d);
        if (value > 0x10FFFF) {
            tooLarge = true;
            // The next step gives at most 0x110000 * 16 + 15 = 0x110000F, so 32 bits never wrap
            // back into range.
            value = 0x110000;  // stays out of range however many digits follow
        }
    }
    // "&#;", "&#x;" and an unterminated "&#65" end here, with `out` untouched.
    if (i == firstDigit || i >= rest.size() || rest[i] != ';') return 0;
    const char32_t c = static_cast<char32_t>(value);
    AppendUtf8(out, !tooLarge && IsXmlChar(c) ? c : kReplacementChar);
    // For "&#65;" i is 3, plus '&' and ';' makes 5.
    return 1 + i + 1;
}

bool NeedsDecoding(std::string_view raw)
{
    for (const char ch : raw.substr(PrintableAsciiRun(raw, '&'))) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '&' || c >= 0x80 || (c < 0x20 && c != '\t' && c != '\n' && c != '\r')) return true;
    }
    return false;
}

}  // namespace

std::string_view DecodeXmlValueOfAnyBytes(std::string_view raw, std::string& scratch)
{
    if (!NeedsDecoding(raw)) return raw;
    scratch.clear();
    std::size_t start = 0;
    for (std::size_t amp = raw.find('&'); amp != std::string_view::npos; amp = raw.find('&', amp + 1)) {
        std::string decoded;
        const std::size_t length = DecodeReference(raw, amp, decoded);
        if (length == 0) continue;
        scratch.append(raw.substr(start, amp - start)).append(decoded);
        start = amp + length;
        // The loop's amp + 1 resumes at `start`, past the reference, so decoded text is not
        // decoded again: "&amp;lt;" gives "&lt;".
        amp = start - 1;
    }
    scratch.append(raw.substr(start));
    if (!IsValidUtf8(scratch)) {
        scratch.clear();
        return scratch;
    }
    MakeXmlText(scratch);
    return scratch;
}

}  // namespace varnel
