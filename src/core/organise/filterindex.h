#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "color/oklabfast.h"
#include "organise/colorfilter.h"

namespace varnel {

// What the filter reads of a page's items, worked out once and kept between keystrokes: the
// folded names end to end in one text, and the OKLab colours. A keystroke over a million
// colours is then one search through that text, or one pass of distances, instead of folding
// or converting every item again. Rows() gives exactly what FilterRows gives.
class TFilterIndex {
public:
    // Builds the names (for text filters) and the colours (for near ones) of these items,
    // unless they are built already for the same page contents (`page` and `generation` as
    // TPalettePage gives them).
    void Prepare(std::span<const TColorItem> items, std::uint64_t page, std::uint64_t generation, bool names,
                 bool colors);
    // The rows for a prepared filter, as FilterRows(items, filter, distance).
    std::vector<int> Rows(std::span<const TColorItem> items, const TColorFilter& filter, double distance) const;
    // Lets go of the memory (the filter was cleared).
    void Clear();

private:
    std::vector<int> TextRows(std::span<const TColorItem> items, const TColorFilter& filter) const;
    // The rows among items [first, last).
    std::vector<int> SliceTextRows(std::span<const TColorItem> items, const TColorFilter& filter, std::size_t first,
                                   std::size_t last) const;

    std::uint64_t FPage = 0;
    std::uint64_t FNamesGeneration = 0;
    std::uint64_t FColorsGeneration = 0;
    bool FHasNames = false;
    bool FHasColors = false;
    // Each folded name followed by a zero byte, which no name holds, so no match spans two.
    std::string FNames;
    std::vector<std::uint32_t> FNameStart;  // per item, and one past the last
    std::vector<TOklabF> FColors;
};

}  // namespace varnel
