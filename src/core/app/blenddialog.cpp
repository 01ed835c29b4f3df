/*
 * Mixes the dialog's two colours after bringing the count into range: 0 becomes 1, and 250 becomes
 * 100.
 */
#include "app/blenddialog.h"

#include <algorithm>

namespace varnel {

std::vector<TColor> BlendDialogColors(const TBlendDialogState& state)
{
    const int count = std::clamp(state.Count, TBlendDialogState::kMinCount, TBlendDialogState::kMaxCount);
    return BlendColors(state.From, state.To, count, state.Space);
}

}  // namespace varnel
