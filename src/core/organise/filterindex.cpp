#include "organise/filterindex.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <string_view>
#include <utility>

#include "parallel/parallelfor.h"
#include "text/casefold.h"

namespace varnel {

namespace {

// A slice of the names searched on one thread.
constexpr std::size_t kTextSlice = 1 << 16;

}  // namespace

void TFilterIndex::Prepare(std::span<const TColorItem> items, std::uint64_t page, std::uint64_t generation, bool names,
                           bool colors)
{
    if (page != FPage) {
        Clear();
        FPage = page;
    }
    if (names && !(FHasNames && FNamesGeneration == generation)) {
        FNames.clear();
        FNameStart.clear();
        FNameStart.reserve(items.size() + 1);
        for (const TColorItem& item : items) {
            FNameStart.push_back(static_cast<std::uint32_t>(FNames.size()));
            AppendFolded(FNames, item.Name);
            FNames += '\0';
        }
        FNameStart.push_back(static_cast<std::uint32_t>(FNames.size()));
        FHasNames = true;
        FNamesGeneration = generation;
    }
    if (colors && !(FHasColors && FColorsGeneration == generation)) {
        FColors.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) FColors[i] = ToOklabF(items[i].Color);
        FHasColors = true;
        FColorsGeneration = generation;
    }
}

std::vector<int> TFilterIndex::Rows(std::span<const TColorItem> items, const TColorFilter& filter,
                                    double distance) const
{
    switch (filter.Kind) {
    case TFilterKind::Text:
        // A zero byte in the text could match across two names; the plain way cannot.
        if (FHasNames && FNameStart.size() == items.size() + 1 && !filter.FoldedText.empty() &&
            filter.FoldedText.find('\0') == std::string::npos)
            return TextRows(items, filter);
        break;
    case TFilterKind::Near:
        if (FHasColors && FColors.size() == items.size()) return NearestRows(FColors, filter.NearColor, distance);
        break;
    default: break;
    }
    return FilterRows(items, filter, distance);
}

std::vector<int> TFilterIndex::TextRows(std::span<const TColorItem> items, const TColorFilter& filter) const
{
    // Slices of the page are searched at once: a text that every name holds (one letter)
    // has a million hits to place.
    std::mutex lock;
    std::vector<std::pair<std::size_t, std::vector<int>>> parts;
    ParallelFor(items.size(), kTextSlice, [&](std::size_t first, std::size_t last) {
        std::vector<int> rows = SliceTextRows(items, filter, first, last);
        const std::lock_guard<std::mutex> hold(lock);
        parts.emplace_back(first, std::move(rows));
    });
    if (parts.size() == 1) return std::move(parts.front().second);
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t total = 0;
    for (const auto& part : parts) total += part.second.size();
    std::vector<int> rows;
    rows.reserve(total);
    for (const auto& part : parts) rows.insert(rows.end(), part.second.begin(), part.second.end());
    return rows;
}

std::vector<int> TFilterIndex::SliceTextRows(std::span<const TColorItem> items, const TColorFilter& filter,
                                             std::size_t first, std::size_t last) const
{
    // The names that hold the text, in page order: search the slice's names, and after each
    // hit go on from the next name. The text ends after the slice's last name, whose zero
    // byte keeps a match from running on.
    std::vector<int> byName;
    const std::string_view names = std::string_view(FNames).substr(0, FNameStart[last]);
    const std::string_view needle = filter.FoldedText;
    // Hits come in name order, so the name of each is looked for from the last one on,
    // in steps that double: a text that most names hold costs a step or two per name, a
    // rare one a short binary search, instead of a search of every name start per hit.
    const auto end = FNameStart.begin() + static_cast<std::ptrdiff_t>(last) + 1;
    auto from = FNameStart.begin() + static_cast<std::ptrdiff_t>(first);
    for (std::size_t pos = names.find(needle, *from); pos != std::string_view::npos; pos = names.find(needle, pos)) {
        const auto at = static_cast<std::uint32_t>(pos);
        std::ptrdiff_t step = 1;
        auto to = from;
        while (end - to > step && to[step] <= at) {
            to += step;
            step *= 2;
        }
        const auto next = std::upper_bound(to, to + std::min(step, end - to), at);
        byName.push_back(static_cast<int>(std::distance(FNameStart.begin(), next)) - 1);
        pos = *next;
        from = next;
    }
    if (filter.HexDigits == 0) return byName;
    std::vector<int> rows;
    auto name = byName.begin();
    for (std::size_t i = first; i < last; ++i) {
        const bool named = name != byName.end() && *name == static_cast<int>(i);
        if (named) ++name;
        if (named || MatchesHex(filter, items[i].Color)) rows.push_back(static_cast<int>(i));
    }
    return rows;
}

void TFilterIndex::Clear()
{
    FPage = 0;
    FHasNames = FHasColors = false;
    std::string().swap(FNames);
    std::vector<std::uint32_t>().swap(FNameStart);
    std::vector<TOklabF>().swap(FColors);
}

}  // namespace varnel
