#pragma once

#include "color/colormix.h"

namespace varnel {

// The Blend dialog: the two selected colours, how many to add between them and the space
// they are mixed in. It opens with the count and space it closed with last.
struct TBlendDialogState {
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 100;
    TColor From = clBlack;
    TColor To = clWhite;
    int Count = 5;
    TBlendSpace Space = TBlendSpace::Oklab;
};

// What OK would add, for the dialog's preview; the count is kept within the dialog's range.
std::vector<TColor> BlendDialogColors(const TBlendDialogState& state);

}  // namespace varnel
