/*
 * Stores ascending positions as a first number and a count when they follow each other without a
 * gap, and as a list otherwise.
 */
#include "history/positions.h"

#include <numeric>

namespace varnel {

TPositions::TPositions(std::vector<int> ascending)
{
    if (ascending.empty()) return;
    // {4, 5, 6} spans 3 places for 3 entries and is a run; {4, 5, 8} spans 5 and stays a list. The
    // test relies on ascending input without duplicates.
    if (ascending.back() - ascending.front() + 1 == static_cast<int>(ascending.size())) {
        FRunFirst = ascending.front();
        FRunCount = static_cast<int>(ascending.size());
        return;
    }
    FList = std::move(ascending);
    FList.shrink_to_fit();
}

TPositions TPositions::Run(int first, int count)
{
    TPositions positions;
    positions.FRunFirst = first;
    positions.FRunCount = count > 0 ? count : 0;
    return positions;
}

std::span<const int> TPositions::Span(std::vector<int>& scratch) const
{
    // A list is viewed in place, a run is written out into `scratch`; the caller must keep both
    // alive while using the span.
    if (!FList.empty()) return FList;
    scratch.resize(static_cast<std::size_t>(FRunCount));
    std::iota(scratch.begin(), scratch.end(), FRunFirst);
    return scratch;
}

}  // namespace varnel
