#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace varnel {

// How many bytes at the start of `text` are printable ASCII (0x20 to 0x7F) other than
// `stop`, looked at eight at a time: names and values of files are mostly such runs, and a
// byte-by-byte check of each was a good part of reading a million of them. `stop` '\0'
// stops at nothing more.
inline std::size_t PrintableAsciiRun(std::string_view text, char stop = '\0')
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    const std::uint64_t stops = kOnes * static_cast<unsigned char>(stop);
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        // With no high bit set, (w - 0x20 each) & ~w has a high bit exactly where a byte is
        // below 0x20, and the same over w ^ stops where a byte equals `stop`.
        const std::uint64_t s = w ^ stops;
        if (((w | ((w - kOnes * 0x20) & ~w) | ((s - kOnes) & ~s)) & kHigh) != 0) break;
    }
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x80 || c == static_cast<unsigned char>(stop)) break;
        ++i;
    }
    return i;
}

}  // namespace varnel
