// Decodes arbitrary bytes as a language file: the result is always valid UTF-8, text that
// already is UTF-8 comes back unchanged, and the decoder never stops short of the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "language/textdecoding.h"
#include "text/unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = varnel::DecodeLanguageText(bytes);
    if (!varnel::IsValidUtf8(text)) std::abort();
    if (varnel::IsValidUtf8(bytes) && bytes.substr(0, 3) != "\xEF\xBB\xBF" && text != bytes) std::abort();
    // Every input byte yields at least one output byte, except a leading byte-order mark.
    if (text.size() + 3 < size) std::abort();
    return 0;
}
