/*
 * Converts between UTF-8 and big-endian UTF-16 bytes, appending to a string the caller owns.
 * Reading UTF-8 goes through one decoder that always moves forward, so the encoder and the length
 * count walk a text identically and stop at the same character under the same limit. Malformed
 * input in either direction becomes the replacement character instead of an error.
 */
#include "formats/unicodetext.h"

namespace varnel {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

constexpr bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

// Does no checking: a surrogate or a value above U+10FFFF would be encoded as it stands, so
// callers must filter these out first.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// `count` is in code units, so `units` must hold twice as many bytes. A zero unit does not end the
// text; it is appended like any other.
void AppendUtf16BEAsUtf8(std::string& out, const std::uint8_t* units, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t u = (char32_t{units[2 * i]} << 8) | units[2 * i + 1];
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        if (IsHighSurrogate(u) && i + 1 < count) {
            const char32_t low = (char32_t{units[2 * i + 2]} << 8) | units[2 * i + 3];
            if (IsLowSurrogate(low)) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        // Only the unpaired unit is replaced. The one after it is left for the next round, so D800
        // 0041 gives the replacement character and then "A".
        AppendUtf8(out, IsHighSurrogate(u) || IsLowSurrogate(u) ? kReplacementChar : u);
    }
}

// `pos` must lie inside the text. Every failure moves it by one byte only, so a valid character
// right after a broken lead is still found.
char32_t NextUtf8(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra;
    char32_t cp;
    char32_t min;
    if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; cp = lead & 0x1F; min = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; cp = lead & 0x0F; min = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; cp = lead & 0x07; min = 0x10000; }
    else { ++pos; return kReplacementChar; }
    // The last continuation byte sits at pos + extra, so that index has to exist before the loop
    // below reads it.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return kReplacementChar;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(pos + k);
        if ((b & 0xC0) != 0x80) { ++pos; return kReplacementChar; }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The lead ranges alone let some bad forms through: E0 80 80 decodes to 0, below its minimum
    // of 0x800, ED A0 80 to the surrogate D800, and F4 90 80 80 to 0x110000.
    if (cp < min || cp > kMaxCodePoint || IsHighSurrogate(cp) || IsLowSurrogate(cp)) {
        ++pos;
        return kReplacementChar;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::size_t AppendUtf8AsUtf16BE(std::string& out, std::string_view text, std::size_t maxUnits)
{
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = NextUtf8(text, pos);
        if (cp >= 0x10000) {
            // A pair is written whole or not at all, so with one unit left the text ends before it
            // and the result is maxUnits - 1.
            if (units + 2 > maxUnits) break;
            const char32_t v = cp - 0x10000;
            const char32_t high = 0xD800 + (v >> 10);
            const char32_t low = 0xDC00 + (v & 0x3FF);
            out.push_back(static_cast<char>(high >> 8));
            out.push_back(static_cast<char>(high & 0xFF));
            out.push_back(static_cast<char>(low >> 8));
            out.push_back(static_cast<char>(low & 0xFF));
            units += 2;
        } else {
            if (units + 1 > maxUnits) break;
            out.push_back(static_cast<char>(cp >> 8));
            out.push_back(static_cast<char>(cp & 0xFF));
            ++units;
        }
    }
    return units;
}

// Gives the same number AppendUtf8AsUtf16BE returns for the same text and limit; the two stopping
// rules must stay alike.
std::size_t Utf16Length(std::string_view text, std::size_t maxUnits)
{
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t need = NextUtf8(text, pos) >= 0x10000 ? 2 : 1;
        if (units + need > maxUnits) break;
        units += need;
    }
    return units;
}

}  // namespace varnel
