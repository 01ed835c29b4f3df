#include "organise/itemorder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <utility>
#include <string>

#include "organise/naturalorder.h"
#include "parallel/parallelfor.h"
#include "text/casefold.h"

namespace varnel {

namespace {

TItemOrder IdentityOrder(std::size_t count)
{
    TItemOrder order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Names are folded once, not at every comparison.
TItemOrder NameOrder(std::span<const TColorItem> items)
{
    std::vector<std::string> folded;
    folded.reserve(items.size());
    for (const TColorItem& item : items) folded.push_back(Folded(item.Name));
    TItemOrder order = IdentityOrder(items.size());
    const auto name = [&folded](int i) -> const std::string& { return folded[static_cast<std::size_t>(i)]; };
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return NaturalCompareFolded(name(a), name(b)) < 0; });
    return order;
}

// A float's bits as an unsigned number that orders as the floats do.
std::uint32_t OrderedBits(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

// Slices of a million colours for the key pass: the keys are arithmetic on each colour
// alone, so a few cores share them.
constexpr std::size_t kKeySlice = 1 << 16;

// A colour key is one number per item, kept with the index in one word (key above, index
// below). A radix sort by the key's digits, least significant first, is stable, so equal
// keys stay in index order: three linear passes of 11, 11 and 10 bits instead of a
// comparison sort of a million pairs. The counts of all three digits come from one read, and
// a digit that every key shares (the top one of keys in a narrow range) moves nothing.
TItemOrder ColorOrder(std::span<const TColorItem> items, TSortKey key)
{
    std::vector<std::uint64_t> keyed(items.size()), buffer(items.size());
    ParallelFor(items.size(), kKeySlice, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            keyed[i] = std::uint64_t{OrderedBits(ColorSortValue(items[i].Color, key))} << 32 | i;
    });
    constexpr int kDigitBits = 11;
    constexpr int kDigits = 3;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    const auto digit = [](std::uint64_t k, int d) { return (k >> (32 + kDigitBits * d)) & (kBuckets - 1); };
    std::vector<std::array<std::size_t, kBuckets>> start(kDigits);
    for (auto& s : start) s.fill(0);
    for (std::uint64_t k : keyed)
        for (int d = 0; d < kDigits; ++d) ++start[static_cast<std::size_t>(d)][digit(k, d)];
    for (int d = 0; d < kDigits; ++d) {
        auto& s = start[static_cast<std::size_t>(d)];
        if (std::find(s.begin(), s.end(), keyed.size()) != s.end()) continue;
        std::size_t sum = 0;
        for (std::size_t& bucket : s) sum += std::exchange(bucket, sum);
        for (std::uint64_t k : keyed) buffer[s[digit(k, d)]++] = k;
        keyed.swap(buffer);
    }
    TItemOrder order(items.size());
    for (std::size_t i = 0; i < keyed.size(); ++i) order[i] = static_cast<int>(keyed[i] & 0xFFFFFFFFu);
    return order;
}

}  // namespace

TItemOrder SortOrder(std::span<const TColorItem> items, TSortKey key)
{
    if (key == TSortKey::Name) return NameOrder(items);
    return ColorOrder(items, key);
}

TItemOrder ComposeOrders(std::span<const int> first, std::span<const int> then)
{
    TItemOrder order(then.size());
    for (std::size_t i = 0; i < then.size(); ++i) order[i] = first[static_cast<std::size_t>(then[i])];
    return order;
}

TItemOrder ReversedOrder(int count)
{
    TItemOrder order = IdentityOrder(static_cast<std::size_t>(std::max(count, 0)));
    std::reverse(order.begin(), order.end());
    return order;
}

TItemOrder MoveSelectedOrder(std::span<const TColorItem> items, int dropIndex)
{
    const int count = static_cast<int>(items.size());
    dropIndex = std::clamp(dropIndex, 0, count);
    TItemOrder order;
    order.reserve(items.size());
    const auto take = [&](int from, int to, bool selected) {
        for (int i = from; i < to; ++i)
            if (items[static_cast<std::size_t>(i)].Selected == selected) order.push_back(i);
    };
    take(0, dropIndex, false);
    take(0, count, true);
    take(dropIndex, count, false);
    return order;
}

TItemOrder InverseOrder(std::span<const int> order)
{
    TItemOrder inverse(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) inverse[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    return inverse;
}

bool IsOrderOf(std::span<const int> order, int count)
{
    if (count < 0 || order.size() != static_cast<std::size_t>(count)) return false;
    std::vector<bool> seen(order.size(), false);
    for (int i : order) {
        if (i < 0 || i >= count || seen[static_cast<std::size_t>(i)]) return false;
        seen[static_cast<std::size_t>(i)] = true;
    }
    return true;
}

bool IsIdentityOrder(std::span<const int> order)
{
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int>(i)) return false;
    return true;
}

}  // namespace varnel
