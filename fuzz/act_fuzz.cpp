// Colour-table reader on arbitrary bytes: the table written back holds the file's first
// 768 bytes, white where the file was shorter, and a zero byte after them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "formats/act.h"
#include "palette/coloritem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnel;
    const TActReadResult result = ReadACT({data, size});
    std::vector<TColorItem> items(kActColors);
    for (std::size_t i = 0; i < kActColors; ++i) items[i].Color = result.Colors[i];
    const std::string bytes = WriteACT(items);
    if (bytes.size() != kActFileBytes || bytes[kActTableBytes] != '\0') std::abort();
    for (std::size_t i = 0; i < kActTableBytes; ++i) {
        const std::uint8_t expected = i < size ? data[i] : 0xFF;
        if (static_cast<std::uint8_t>(bytes[i]) != expected) std::abort();
    }
    if (result.BytesUsed != std::min(size, kActTableBytes)) std::abort();
    return 0;
}
