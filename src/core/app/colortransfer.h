#pragma once

#include <vector>

#include "color/colorlist.h"
#include "platform/platform.h"

namespace varnel {

// The colours that clipboard or drag data holds, in order. The text is read first, since it
// may hold many colours and their names; the colour data, which holds one, counts when the
// text holds none.
std::vector<TFoundColor> ColorsOfTransfer(const TColorTransfer& data);

}  // namespace varnel
