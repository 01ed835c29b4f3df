#include "language/portalfailuretext.h"

#include <array>

#include "language/messages.h"

namespace varnel {

namespace {

struct TPortalFailureRow {
    TPortalRequestKind Request;
    TPortalFailure Failure;
    std::string TMessages::*Field;  // "%s" in the text stands for the system's detail
};

using K = TPortalRequestKind;
using F = TPortalFailure;

// A colour pick the user cancelled has no row: the user knows, and nothing was lost.
constexpr auto kPortalFailureRows = std::to_array<TPortalFailureRow>({
    {K::Screenshot, F::NoBus, &TMessages::msgPortalNoBus},
    {K::Screenshot, F::CallFailed, &TMessages::msgPortalShotCallFailed},
    {K::Screenshot, F::NoAnswer, &TMessages::msgPortalShotNoAnswer},
    {K::Screenshot, F::Cancelled, &TMessages::msgPortalShotCancelled},
    {K::Screenshot, F::Refused, &TMessages::msgPortalShotRefused},
    {K::Screenshot, F::NotLocalFile, &TMessages::msgPortalShotNotLocal},
    {K::Screenshot, F::FileUnreadable, &TMessages::msgPortalShotUnreadable},
    {K::Screenshot, F::ImageUnreadable, &TMessages::msgPortalShotBadImage},
    {K::PickColor, F::NoBus, &TMessages::msgPortalNoBus},
    {K::PickColor, F::CallFailed, &TMessages::msgPortalPickCallFailed},
    {K::PickColor, F::NoAnswer, &TMessages::msgPortalPickNoAnswer},
    {K::PickColor, F::Refused, &TMessages::msgPortalPickRefused},
    {K::PickColor, F::NoColor, &TMessages::msgPortalPickNoColor},
});

}  // namespace

std::string PortalFailureText(const TMessages& messages, TPortalRequestKind request, TPortalFailure failure,
                              std::string_view detail)
{
    for (const TPortalFailureRow& row : kPortalFailureRows)
        if (row.Request == request && row.Failure == failure) return FillIn(messages.*row.Field, "%s", detail);
    return {};
}

}  // namespace varnel
