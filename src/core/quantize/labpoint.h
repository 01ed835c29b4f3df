#pragma once

#include "color/oklabfast.h"

namespace varnel {

// The quantisers measure in OKLab: equal steps there look about equally different, which is
// what the spread of a palette should follow.
using TLabPoint = TOklabF;

// A colour of the image and how many of the sampled pixels it stands for.
struct TWeightedLab {
    TLabPoint Lab;
    double Weight = 0;
};

}  // namespace varnel
