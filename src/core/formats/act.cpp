#include "formats/act.h"

#include <algorithm>

#include "palette/coloritem.h"

namespace varnel {

TActReadResult ReadACT(std::span<const std::uint8_t> bytes)
{
    std::array<std::uint8_t, kActTableBytes> table;
    // Filling must come before the copy: a 4-byte file gives entry 0 whole, and entry 1 takes its
    // red from byte 3 with green and blue 255.
    table.fill(0xFF);
    TActReadResult result;
    result.BytesUsed = std::min(bytes.size(), kActTableBytes);
    result.Short = bytes.size() < kActTableBytes;
    std::copy_n(bytes.begin(), result.BytesUsed, table.begin());
    for (std::size_t i = 0; i < kActColors; ++i)
        result.Colors[i] = RGB(table[3 * i], table[3 * i + 1], table[3 * i + 2]);
    return result;
}

std::string WriteACT(std::span<const TColorItem> items)
{
    std::string out(kActFileBytes, '\xFF');
    out[kActTableBytes] = '\0';
    const std::size_t count = std::min(items.size(), kActColors);
    for (std::size_t i = 0; i < count; ++i) {
        const TColor c = items[i].Color;
        out[3 * i] = static_cast<char>(GetRValue(c));
        out[3 * i + 1] = static_cast<char>(GetGValue(c));
        out[3 * i + 2] = static_cast<char>(GetBValue(c));
    }
    return out;
}

}  // namespace varnel
