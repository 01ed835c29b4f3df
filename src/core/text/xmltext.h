#pragma once

#include <string>
#include <string_view>

namespace varnel {

// Text that an XML 1.0 file can hold: well-formed UTF-8 of characters other than the C0
// controls (tab, line feed and carriage return excepted), U+FFFE and U+FFFF. Names enter the
// document only in this form, so a palette file written from it is always well-formed.

// Whether a code point is a character XML 1.0 can hold.
constexpr bool IsXmlChar(char32_t c)
{
    if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c < 0xD800) return true;
    if (c < 0xE000) return false;  // surrogates
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

// The character at `pos`, advanced past it. U+FFFD stands for a byte that starts no UTF-8
// sequence and for a character XML cannot hold; `kept` tells whether the text held it as it is.
char32_t NextXmlChar(std::string_view text, std::size_t& pos, bool& kept);
// Whether the text is already in that form.
bool IsXmlText(std::string_view text);
// The text in that form: every byte that starts no well-formed UTF-8 sequence and every
// character XML cannot hold becomes U+FFFD, so the user sees that something stood there.
std::string ToXmlText(std::string_view text);
// ToXmlText in place, costing nothing when the text already is in that form.
void MakeXmlText(std::string& text);

}  // namespace varnel
