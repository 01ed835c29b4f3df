#pragma once

#include <span>
#include <vector>

#include "quantize/cluster.h"
#include "quantize/quantizeprogress.h"

namespace varnel {

// Weighted k-means (Lloyd's iterations) in OKLab, from two starts: greedy k-means++ seeds
// drawn from a fixed seed, and the boxes of median cut; the result with the smaller squared
// error wins. One start alone can stop at a poor fixed point (an even gradient is one).
// Each runs to convergence or kKMeansMaxIterations; a cluster left empty is re-seeded at the
// point that costs most. The same points always give the same clusters: min(k, number of
// distinct points) of them, none empty, in no set order.
TClustering KMeansClusters(std::span<const TWeightedLab> points, int k, const TQuantizeProgress& progress = {});

// Lloyd's iterations from the given centres, as KMeansClusters runs them after seeding.
TClustering RefineClusters(std::span<const TWeightedLab> points, std::vector<TLabPoint> centres,
                           const TQuantizeProgress& progress = {});

constexpr int kKMeansMaxIterations = 64;

}  // namespace varnel
