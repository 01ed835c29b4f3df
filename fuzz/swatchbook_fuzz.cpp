// Reads arbitrary bytes as a SwatchBooker book, writes what was read and reads it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "formats/zippalettes.h"
#include "palettefile_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnel;
    if (!fuzz::RoundTripHolds({reinterpret_cast<const char*>(data), size}, &ReadSwatchBook, &WriteSwatchBook,
                              fuzz::THolds::Sources, true))
        std::abort();
    return 0;
}
