#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnel {

// The replacement character that stands for a unit or byte sequence that is not text.
constexpr char32_t kReplacementChar = 0xFFFD;

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
// The text with every byte that starts no well-formed UTF-8 sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);
// UTF-16 code units to UTF-8; a pair stays one character, a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);
// UTF-8 to UTF-16 code units; a byte that starts no well-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// Appends UTF-16 code units (given as big-endian byte pairs) as UTF-8 up to the first zero
// unit, which ends the text, or all `count` units. Pairs stay whole; a lone surrogate becomes
// U+FFFD.
void AppendUtf16BEZAsUtf8(std::string& out, const std::uint8_t* units, std::size_t count);

// Decodes the code point at `pos` and advances past it. A byte that does not start a valid
// sequence (overlong, surrogate, beyond U+10FFFF, cut short) yields U+FFFD and advances by one.
char32_t NextUtf8(std::string_view text, std::size_t& pos);

// Writes `text` as UTF-16 big-endian bytes, at most `maxUnits` code units, into a buffer with
// room for 2 bytes per byte of `text`; a pair that would not fit is left out whole. Returns the
// end and the number of code units written in `units`.
char* EncodeUtf8AsUtf16BE(char* out, std::string_view text, std::size_t maxUnits, std::size_t& units);

}  // namespace varnel
