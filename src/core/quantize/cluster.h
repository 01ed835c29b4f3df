#pragma once

#include <vector>

#include "quantize/labpoint.h"

namespace varnel {

// One colour of a palette found by a quantiser: the weighted mean of the colours it stands
// for, and their total weight.
struct TCluster {
    TLabPoint Centre;
    double Weight = 0;
};

// What a quantiser gives back: no clusters and Cancelled when the progress callback said stop.
struct TClustering {
    std::vector<TCluster> Clusters;
    bool Cancelled = false;
    double Error = 0;  // weighted squared OKLab distance of the points to their cluster's colour
};

}  // namespace varnel
