/*
 * Finds the named colour closest to a given one by squared distance between OKLab points. The
 * constructor drops repeated colours, converts the rest to points and has Build reorder them in
 * place into a tree without child pointers; Search later finds the same tree by repeating Build's
 * midpoint arithmetic. Nodes refer to names by index into the caller's spans, so those must stay
 * in place. The bundled index is assembled once, from the CSS names and the parsed CSV text, and
 * shared by its callers.
 */
#include "color/colornameindex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "color/colornamedata.h"
#include "color/cssnames.h"

namespace varnel {

namespace {

// Ranges this short are scanned instead of split: fewer, more predictable branches.
constexpr std::size_t kLeafSize = 8;

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// "Name,#rrggbb" lines after a header line; a line that is not of that shape is left out.
std::vector<TColorName> ReadNameCsv(std::string_view csv)
{
    // The names stay views into `csv`, so that text must outlive the returned list.
    std::vector<TColorName> names;
    names.reserve(32768);
    std::size_t pos = csv.find('\n');
    while (pos != std::string_view::npos && pos + 1 < csv.size()) {
        const std::size_t start = pos + 1;
        pos = csv.find('\n', start);
        std::string_view line = csv.substr(start, pos == std::string_view::npos ? csv.size() - start : pos - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Searching from the right lets a name hold commas itself. The tail must be exactly 8
        // characters: the comma, '#' and six digits.
        const std::size_t comma = line.rfind(',');
        if (comma == std::string_view::npos || comma == 0 || line.size() - comma != 8 || line[comma + 1] != '#')
            continue;
        std::uint32_t rgb = 0;
        bool ok = true;
        for (std::size_t i = comma + 2; i < line.size(); ++i) {
            const int d = HexDigit(line[i]);
            ok = ok && d >= 0;
            // A bad digit comes back as -1 and is shifted in as 0, while `ok` remembers that the
            // line must be dropped.
            rgb = (rgb << 4) | static_cast<std::uint32_t>(std::max(d, 0));
        }
        // The digits were gathered with red in the highest byte, and SwapRB exchanges red and blue
        // to give the TColor order.
        if (ok) names.push_back({line.substr(0, comma), SwapRB(static_cast<TColor>(rgb))});
    }
    return names;
}

}  // namespace

TColorNameIndex::TColorNameIndex(std::span<const TColorName> names) : TColorNameIndex(names, {}) {}

TColorNameIndex::TColorNameIndex(std::span<const TColorName> first, std::span<const TColorName> then)
    : FFirst(first), FThen(then)
{
    // The first name of each colour: sorted by colour, then by place, the first of each run.
    const std::size_t count = first.size() + then.size();
    std::vector<std::uint64_t> keys(count);
    // Colour in the high half and place in the low half let one integer sort do both orderings:
    // colour 0x0000FF at place 3 becomes 0x000000FF00000003. Among equal colours the lowest place
    // therefore comes first, and names of `first` beat those of `then`.
    for (std::size_t i = 0; i < count; ++i)
        keys[i] = static_cast<std::uint64_t>(NameAt(i).Color & 0xFFFFFF) << 32 | static_cast<std::uint32_t>(i);
    std::sort(keys.begin(), keys.end());
    std::vector<bool> kept(count);
    for (std::size_t k = 0; k < count; ++k)
        if (k == 0 || keys[k] >> 32 != keys[k - 1] >> 32) kept[keys[k] & 0xFFFFFFFFu] = true;
    keys = {};
    FNodes.reserve(static_cast<std::size_t>(std::count(kept.begin(), kept.end(), true)));
    // The place must fit the 30 bits of the node's Name field. Axis starts at 0 and is set by
    // Build only for nodes that split a range.
    for (std::size_t i = 0; i < count; ++i) {
        if (!kept[i]) continue;
        const TOklabF p = ToOklabF(NameAt(i).Color & 0xFFFFFF);
        FNodes.push_back({{p.L, p.A, p.B}, static_cast<std::uint32_t>(i), 0});
    }
    Build(0, FNodes.size());
}

// The median of the widest axis at the middle of each range, its halves on either side.
void TColorNameIndex::Build(std::size_t begin, std::size_t end)
{
    // The leaf size and the midpoint formula below must match those in Search, since nothing else
    // records the shape of the tree.
    if (end - begin <= kLeafSize) return;
    float lo[3], hi[3];
    for (int k = 0; k < 3; ++k) lo[k] = hi[k] = FNodes[begin].P[k];
    for (std::size_t i = begin + 1; i < end; ++i)
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], FNodes[i].P[k]);
            hi[k] = std::max(hi[k], FNodes[i].P[k]);
        }
    unsigned axis = 0;
    for (unsigned k = 1; k < 3; ++k)
        if (hi[k] - lo[k] > hi[axis] - lo[axis]) axis = k;
    const std::size_t mid = begin + (end - begin) / 2;
    const auto first = FNodes.begin();
    // Only a partition is needed, not a full sort: afterwards nothing before `mid` is greater on
    // the axis and nothing after it is smaller. Points equal to the median may lie on either side.
    std::nth_element(first + static_cast<std::ptrdiff_t>(begin), first + static_cast<std::ptrdiff_t>(mid),
                     first + static_cast<std::ptrdiff_t>(end),
                     [axis](const TNode& a, const TNode& b) { return a.P[axis] < b.P[axis]; });
    FNodes[mid].Axis = axis;
    Build(begin, mid);
    Build(mid + 1, end);
}

// Improves `best`, a squared distance, and `bestNode` with whatever lies in the range from `begin`
// up to but not including `end`. Both are shared through the recursion, so a close hit on the near
// side prunes later far sides.
void TColorNameIndex::Search(std::size_t begin, std::size_t end, const TOklabF& p, float& best,
                             std::size_t& bestNode) const
{
    const float q[3] = {p.L, p.A, p.B};
    const auto consider = [&](std::size_t i) {
        const float* c = FNodes[i].P;
        const float dl = q[0] - c[0], da = q[1] - c[1], db = q[2] - c[2];
        const float d = dl * dl + da * da + db * db;
        // The strict comparison keeps the node met first when two are equally far away.
        if (d < best) {
            best = d;
            bestNode = i;
        }
    };
    while (end - begin > kLeafSize) {
        const std::size_t mid = begin + (end - begin) / 2;
        const TNode& n = FNodes[mid];
        consider(mid);
        // The signed distance to the splitting plane; no point beyond the plane can be closer than
        // that. With a diff of 0.1 and a best of 0.004, the far side is skipped because 0.01 is
        // not below 0.004.
        const float diff = q[n.Axis] - n.P[n.Axis];
        // Down the near side first; the far side only while the splitting plane is nearer
        // than the best found. The far side continues in this loop instead of recursing.
        if (diff < 0) {
            Search(begin, mid, p, best, bestNode);
            if (diff * diff >= best) return;
            begin = mid + 1;
        } else {
            Search(mid + 1, end, p, best, bestNode);
            if (diff * diff >= best) return;
            end = mid;
        }
    }
    for (std::size_t i = begin; i < end; ++i) consider(i);
}

std::optional<TColorNameIndex::TMatch> TColorNameIndex::Nearest(const TOklabF& point) const
{
    if (FNodes.empty()) return std::nullopt;
    // Starting at infinity lets the first node with a finite distance become the best.
    float best = std::numeric_limits<float>::infinity();
    std::size_t bestNode = 0;
    Search(0, FNodes.size(), point, best, bestNode);
    const TColorName& name = NameAt(FNodes[bestNode].Name);
    // The root is taken only here, once per lookup, because the search compares squares.
    return TMatch{name.Name, name.Color & 0xFFFFFF, std::sqrt(static_cast<double>(best))};
}

std::optional<TColorNameIndex::TMatch> TColorNameIndex::Nearest(TColor color) const
{
    return Nearest(ToOklabF(color & 0xFFFFFF));
}

std::span<const TColorName> BundledListNames()
{
    // Parsed on the first call and kept for the rest of the program, which keeps the spans handed
    // out valid.
    static const std::vector<TColorName> names = ReadNameCsv(BundledColorNameCsv());
    return names;
}

const TColorNameIndex& BundledColorNames()
{
    // The index holds only a span over this vector, so it has to be static too and be built before
    // the index. Placed first, a CSS name wins over a bundled name of the same colour.
    static const std::vector<TColorName> css = [] {
        std::vector<TColorName> names;
        for (const TNamedColor& n : CssNamedColors()) names.push_back({n.Name, n.Color});
        return names;
    }();
    static const TColorNameIndex index(css, BundledListNames());
    return index;
}

}  // namespace varnel
