// Reads arbitrary bytes as a JASC palette, writes what was read and reads it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "formats/pixelartpalettes.h"
#include "palettefile_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnel;
    if (!fuzz::RoundTripHolds({reinterpret_cast<const char*>(data), size}, &ReadJascPalette, &WriteJascPalette,
                              fuzz::THolds::Colors, false))
        std::abort();
    return 0;
}
