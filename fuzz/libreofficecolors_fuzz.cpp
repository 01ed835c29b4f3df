// Reads arbitrary bytes as a LibreOffice colour table, writes what was read and reads it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "formats/officexml.h"
#include "palettefile_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnel;
    if (!fuzz::RoundTripHolds({reinterpret_cast<const char*>(data), size}, &ReadLibreOfficeColors,
                              &WriteLibreOfficeColors, fuzz::THolds::Names, false))
        std::abort();
    return 0;
}
