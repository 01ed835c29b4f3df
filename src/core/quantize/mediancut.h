#pragma once

#include <span>

#include "quantize/cluster.h"
#include "quantize/quantizeprogress.h"

namespace varnel {

// Median cut in OKLab: the box of colours with the largest weighted squared error is split
// across its axis of largest variance, at the cut that leaves the least squared error (the
// variance-minimising form of the median), until there are k boxes or none can be split;
// each box gives its weighted mean. Deterministic, in no set order.
TClustering MedianCutClusters(std::span<const TWeightedLab> points, int k, const TQuantizeProgress& progress = {});

}  // namespace varnel
