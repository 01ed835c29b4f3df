#pragma once

#include <string>
#include <string_view>

namespace varnel {

// The text with every byte sequence that is not valid UTF-8 replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

}  // namespace varnel

namespace varnel {

// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD, a pair stays one character.
std::string Utf16ToUtf8(std::u16string_view units);
// UTF-8 to UTF-16 code units; invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace varnel
