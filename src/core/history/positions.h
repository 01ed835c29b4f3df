#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace varnel {

// Ascending item indexes of one page, kept as a plain run (first, count) where they are one:
// an append or a whole page then costs two numbers, however many colours it names.
class TPositions {
public:
    TPositions() = default;
    explicit TPositions(std::vector<int> ascending);
    static TPositions Run(int first, int count);

    int Count() const { return FList.empty() ? FRunCount : static_cast<int>(FList.size()); }
    bool Empty() const { return Count() == 0; }
    int First() const { return FList.empty() ? FRunFirst : FList.front(); }
    int Last() const { return FList.empty() ? FRunFirst + FRunCount - 1 : FList.back(); }
    // The indexes as a span; a run is written out into `scratch` first.
    std::span<const int> Span(std::vector<int>& scratch) const;
    std::size_t Bytes() const { return FList.capacity() * sizeof(int); }

private:
    std::vector<int> FList;  // empty for a run
    int FRunFirst = 0;
    int FRunCount = 0;
};

}  // namespace varnel
