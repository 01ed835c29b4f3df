#pragma once

#include <string>
#include <string_view>

namespace varnel {

// The text with every byte sequence that is not valid UTF-8 replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

}  // namespace varnel
