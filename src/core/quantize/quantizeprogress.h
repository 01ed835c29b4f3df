#pragma once

#include <functional>

namespace varnel {

// Told now and then how much of the work is done (0..1); answering false stops it. A palette
// from a large photo takes long enough that a window must be able to show progress and cancel.
using TQuantizeProgress = std::function<bool(double done)>;

// Reports to a progress callback that may be empty.
inline bool ReportProgress(const TQuantizeProgress& progress, double done)
{
    return !progress || progress(done);
}

}  // namespace varnel
