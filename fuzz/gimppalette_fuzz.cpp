// Reads arbitrary bytes as a GIMP palette, writes what was read and reads it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/gimppalette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnel;
    const TGimpReadResult first = ReadGimpPalette({reinterpret_cast<const char*>(data), size});
    if (first.Status != TGimpReadResult::TStatus::Ok) return 0;
    const TGimpReadResult again = ReadGimpPalette(WriteGimpPalette(first.Palette));
    if (again.Palette.Colors.size() != first.Palette.Colors.size()) std::abort();
    for (std::size_t i = 0; i < first.Palette.Colors.size(); ++i)
        if (again.Palette.Colors[i].Color != first.Palette.Colors[i].Color) std::abort();
    return 0;
}
