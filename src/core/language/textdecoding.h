#pragma once

#include <string>
#include <string_view>

namespace varnel {

// The text of a language file as UTF-8: a file with a UTF-8 byte-order mark or of valid
// UTF-8 as UTF-8 (the mark dropped); anything else as code page 949, the code page of the
// Korean Windows program's files. A byte that cannot be decoded becomes U+FFFD.
std::string DecodeLanguageText(std::string_view bytes);

}  // namespace varnel
