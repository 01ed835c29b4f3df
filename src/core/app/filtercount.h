#pragma once

#include <string>

#include "language/messages.h"
#include "organise/pagefilter.h"

namespace varnel {

// What the filter bar says beside its box.
struct TFilterCount {
    // "3 / 12": how many colours show of the page's; where "near" was followed by no
    // colour, then that the text was searched as a name. Empty without a filter.
    std::string Text;
    // Why the text after "near" is no colour, as the colour-text reader says it; else empty.
    std::string Reason;
};

TFilterCount FilterCount(const TPageFilter& filter, int pageCount, const TMessages& messages);

}  // namespace varnel
