#include "text/unicode.h"

#include <algorithm>

namespace varnel {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Takes a char32_t so that decoded code points can be tested as well as UTF-16 units.
constexpr bool IsHighSurrogate(char32_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

// The leading byte's high bits tell the length, and each later byte carries six bits: U+20AC gives
// E2 82 AC. Nothing is checked here, so a caller must replace surrogates and values beyond
// U+10FFFF first.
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

namespace {

// Writes UTF-8 for `count` big-endian UTF-16 units at `out`, which has room for 3 bytes per
// unit (a pair, two units, takes four); returns the end. With `stopAtZero` a zero unit ends
// the text.
char* EncodeUtf16BE(char* out, const std::uint8_t* units, std::size_t count, bool stopAtZero)
{
    std::size_t i = 0;
    // Four units at a time while they are plain ASCII (no zero among them): most names are.
    for (; i + 4 <= count; i += 4) {
        const std::uint8_t* q = units + 2 * i;
        // One test for four units: any high byte set, or any low byte of 0x80 or more, hands the
        // rest to the loop below.
        if ((q[0] | q[2] | q[4] | q[6] | ((q[1] | q[3] | q[5] | q[7]) & 0x80)) != 0) break;
        // A zero also leaves the fast loop, since only the loop below knows whether it ends the
        // text.
        if (q[1] == 0 || q[3] == 0 || q[5] == 0 || q[7] == 0) break;
        out[0] = static_cast<char>(q[1]);
        out[1] = static_cast<char>(q[3]);
        out[2] = static_cast<char>(q[5]);
        out[3] = static_cast<char>(q[7]);
        out += 4;
    }
    for (; i < count; ++i) {
        const char32_t u = (char32_t{units[2 * i]} << 8) | units[2 * i + 1];
        if (u < 0x80) {
            if (u == 0 && stopAtZero) break;
            *out++ = static_cast<char>(u);
            continue;
        }
        char32_t cp = u;
        // The bound on i + 1 keeps a high surrogate in last place from reading past the units.
        if (IsHighSurrogate(u) && i + 1 < count) {
            const char32_t low = (char32_t{units[2 * i + 2]} << 8) | units[2 * i + 3];
            if (IsLowSurrogate(low)) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                // The extra step of i then skips the low half.
                cp = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        // A joined pair is at least 0x10000 by now, so only lone surrogates are caught.
        if (IsHighSurrogate(cp) || IsLowSurrogate(cp)) cp = kReplacementChar;
        if (cp < 0x800) {
            *out++ = static_cast<char>(0xC0 | (cp >> 6));
        } else if (cp < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (cp >> 12));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (cp >> 18));
            *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        }
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void AppendUtf16BE(std::string& out, const std::uint8_t* units, std::size_t count, bool stopAtZero)
{
    // Most names are short ASCII: write them straight into the string (its inline buffer for
    // a short name), one byte per unit, and fall back to the general path at the first unit
    // that is not plain ASCII.
    const std::size_t start = out.size();
    // Room for one byte per unit, cut back below to what the loop really wrote.
    out.resize(start + count);
    char* p = out.data() + start;
    std::size_t i = 0;
    while (i < count) {
        const std::uint8_t high = units[2 * i];
        const std::uint8_t low = units[2 * i + 1];
        // A zero stops the loop in both modes; the check after it decides whether the text ends
        // there or the zero is written as a character.
        if (high != 0 || low >= 0x80 || low == 0) break;
        p[i++] = static_cast<char>(low);
    }
    out.resize(start + i);
    // The test for i == count comes first, because units[2 * i] lies past the end then.
    if (i == count || (stopAtZero && units[2 * i] == 0 && units[2 * i + 1] == 0)) return;
    units += 2 * i;
    count -= i;

    // A short rest is encoded on the stack and appended at its exact length; a longer one goes
    // straight into the string, enlarged to the worst case of three bytes per unit and then
    // trimmed.
    constexpr std::size_t kStackUnits = 64;
    if (count <= kStackUnits) {
        char buffer[3 * kStackUnits];
        out.append(buffer, static_cast<std::size_t>(EncodeUtf16BE(buffer, units, count, stopAtZero) - buffer));
        return;
    }
    const std::size_t rest = out.size();
    out.resize(rest + 3 * count);
    char* end = EncodeUtf16BE(out.data() + rest, units, count, stopAtZero);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace

void AppendUtf16BEZAsUtf8(std::string& out, const std::uint8_t* units, std::size_t count)
{
    AppendUtf16BE(out, units, count, true);
}

// `pos` must be less than the size of `text`: the first byte is read without a check.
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
    // C0 and C1 could only begin overlong forms, and F5 and above only values beyond U+10FFFF, so
    // neither counts as a lead byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        ++pos;
        return kReplacementChar;
    }
    // A sequence cut short gives up one byte only, and the bytes after it are then judged on their
    // own: E2 82 at the end yields U+FFFD twice.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return kReplacementChar;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(pos + k);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Some bad forms show only in the finished value: E0 80 80 gives 0, below the minimum of
    // 0x800, and ED A0 80 gives the surrogate D800.
    if (cp < min || cp > kMaxCodePoint || IsHighSurrogate(cp) || IsLowSurrogate(cp)) {
        ++pos;
        return kReplacementChar;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

char* EncodeUtf8AsUtf16BE(char* out, std::string_view text, std::size_t maxUnits, std::size_t& units)
{
    units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A run of ASCII in one tight loop: one unit per byte.
        const std::size_t limit = pos + std::min(text.size() - pos, maxUnits - units);
        const std::size_t run = pos;
        while (pos < limit && static_cast<unsigned char>(text[pos]) < 0x80) {
            out[0] = 0;
            out[1] = text[pos];
            out += 2;
            ++pos;
        }
        units += pos - run;
        // Past this point there is a byte of 0x80 or more to decode and room for at least one
        // unit.
        if (pos == text.size() || units == maxUnits) break;
        const std::size_t start = pos;
        const char32_t cp = NextUtf8(text, pos);
        if (cp >= 0x10000) {
            // With one unit left a pair ends the output, even if a shorter character follows.
            if (units + 2 > maxUnits) {
                pos = start;
                break;
            }
            // U+1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten DE00.
            const char32_t v = cp - 0x10000;
            const char32_t high = 0xD800 + (v >> 10);
            const char32_t low = 0xDC00 + (v & 0x3FF);
            *out++ = static_cast<char>(high >> 8);
            *out++ = static_cast<char>(high & 0xFF);
            *out++ = static_cast<char>(low >> 8);
            *out++ = static_cast<char>(low & 0xFF);
            units += 2;
        } else {
            if (units == maxUnits) {
                pos = start;
                break;
            }
            *out++ = static_cast<char>(cp >> 8);
            *out++ = static_cast<char>(cp & 0xFF);
            ++units;
        }
    }
    return out;
}

namespace {

// The length of the well-formed UTF-8 sequence at `i`, or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t i)
{
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) return 1;
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // These masks let C0, C1 and F5 to F7 through; the range check at the end turns them down.
    if ((c & 0xE0) == 0xC0) {
        length = 2;
        cp = c & 0x1F;
        minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3;
        cp = c & 0x0F;
        minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4;
        cp = c & 0x07;
        minimum = 0x10000;
    } else
        return 0;
    // `i` is within the bytes, so the subtraction cannot wrap around.
    if (bytes.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto d = static_cast<unsigned char>(bytes[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

// Empty input is valid.
bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string SanitizeUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        // One bad byte grows to the three bytes of U+FFFD, so the result can outgrow the space
        // reserved.
        if (length == 0) {
            AppendUtf8(out, kReplacementChar);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view units)
{
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        if (IsHighSurrogate(cp) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(cp) || IsLowSurrogate(cp)) {
            cp = kReplacementChar;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = NextUtf8(text, pos);
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

}  // namespace varnel
