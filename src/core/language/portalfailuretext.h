#pragma once

#include <string>
#include <string_view>

#include "platform/portalfailure.h"

namespace varnel {

struct TMessages;

// The failure of `request` in the language of `messages`, with `detail` as the system gave it;
// empty where there is nothing to tell (no failure, a colour pick the user cancelled).
std::string PortalFailureText(const TMessages& messages, TPortalRequestKind request, TPortalFailure failure,
                              std::string_view detail);

}  // namespace varnel
