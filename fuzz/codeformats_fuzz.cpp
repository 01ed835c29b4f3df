// Reads arbitrary bytes as each format for code (style sheets, design tokens, Android
// resources; the first byte chooses), writes what was read and reads it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/codeformatroundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!varnel::codeformatroundtrip::RoundTrips({reinterpret_cast<const char*>(data), size})) std::abort();
    return 0;
}
