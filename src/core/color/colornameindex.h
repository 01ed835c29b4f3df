#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "color/oklabfast.h"
#include "palette/color.h"

namespace varnel {

struct TColorName {
    std::string_view Name;
    TColor Color;
};

// Names searched by OKLab distance: a k-d tree over the names' OKLab points, stored as one
// array in tree order, so a lookup touches a few dozen nodes of 16 bytes each.
class TColorNameIndex {
public:
    struct TMatch {
        std::string_view Name;
        TColor Color;
        double Distance;  // OKLab ΔE from the colour asked about
    };

    // The names (and their text) must outlive the index, which points into them. Of several
    // names of one colour the first is kept, so a list placed first wins exact matches.
    explicit TColorNameIndex(std::span<const TColorName> names);
    // The names of `first` followed by those of `then`, without a copy of either.
    TColorNameIndex(std::span<const TColorName> first, std::span<const TColorName> then);

    // The name nearest to a colour; none only for an index without names.
    std::optional<TMatch> Nearest(TColor color) const;
    std::optional<TMatch> Nearest(const TOklabF& point) const;
    std::size_t Size() const { return FNodes.size(); }

private:
    struct TNode {
        float P[3];               // L, a, b
        std::uint32_t Name : 30;  // index into the names, FFirst's then FThen's
        std::uint32_t Axis : 2;   // the axis this node splits its range on
    };

    void Build(std::size_t begin, std::size_t end);
    void Search(std::size_t begin, std::size_t end, const TOklabF& p, float& best, std::size_t& bestNode) const;

    const TColorName& NameAt(std::size_t i) const { return i < FFirst.size() ? FFirst[i] : FThen[i - FFirst.size()]; }

    std::span<const TColorName> FFirst;
    std::span<const TColorName> FThen;
    std::vector<TNode> FNodes;
};

// The CSS named colours followed by the bundled list (color/data), built on first use.
const TColorNameIndex& BundledColorNames();
// The names of the bundled list alone, in its order.
std::span<const TColorName> BundledListNames();

}  // namespace varnel
