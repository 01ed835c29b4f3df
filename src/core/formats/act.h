#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "palette/color.h"

namespace varnel {

struct TColorItem;

constexpr std::size_t kActColors = 256;
constexpr std::size_t kActTableBytes = 3 * kActColors;
// The table and one zero byte after it.
constexpr std::size_t kActFileBytes = kActTableBytes + 1;

struct TActReadResult {
    std::array<TColor, kActColors> Colors{};  // always the whole table, in file order
    std::size_t BytesUsed = 0;                // bytes of the file that reached the table
    bool Short = false;                       // the file ended before the table was full;
                                              // the rest of the table is white
};

// Reads a colour table from the first 768 bytes, whatever the file's length; what the
// file does not hold stays 0xFF.
TActReadResult ReadACT(std::span<const std::uint8_t> bytes);

// The 769-byte colour table of the first 256 items at most, white after the last item.
std::string WriteACT(std::span<const TColorItem> items);

}  // namespace varnel
