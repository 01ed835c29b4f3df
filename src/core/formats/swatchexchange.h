#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/gimppalette.h"

namespace varnel {

// A group of an Adobe Swatch Exchange file, or the colours that stand outside any group.
struct TSwatchGroup {
    std::string Name;
    bool Grouped = true;  // false: the colours outside any group (named by the caller)
    std::vector<TColorItem> Colors;
};

struct TSwatchExchangeResult {
    enum class TStatus { Ok, NotSwatchExchange, UnsupportedVersion, Truncated };
    TStatus Status = TStatus::Ok;
    // The colours outside any group come first (when there are any), then each group in order.
    std::vector<TSwatchGroup> Groups;
    std::size_t StopOffset = 0;  // where reading ended
    int SkippedBlocks = 0;       // blocks of unknown type or colour model, skipped by length
    int MendedBlocks = 0;        // blocks whose declared length did not fit what they held
};

// Reads an .ase file: the ASEF signature, version 1, colour entries (RGB, CMYK, LAB, Gray as
// big-endian 32-bit floats with UTF-16 names) and group start and end blocks. A colour keeps
// its model, values and type as its Source, unless it is an RGB normal colour of plain 8-bit
// channels, which says nothing more than its Color. A block whose
// declared length does not fit its content is read by its content where that leads on to the
// next block. A damaged file keeps what was read before the damage (Truncated).
TSwatchExchangeResult ReadSwatchExchange(std::string_view bytes);

// Writes one group per palette: a colour with a source form in its model, values and type
// (an HSB one, which the format cannot hold, as RGB), any other as an RGB normal entry.
std::string WriteSwatchExchange(const std::vector<TSwatchGroup>& groups);

}  // namespace varnel
