#pragma once

namespace varnel {

// A colour as OKLab coordinates, the space the quantisers measure distances in: equal steps
// there look about equally different, which is what a palette's spread should follow.
struct TLabPoint {
    float L = 0;
    float A = 0;
    float B = 0;
};

constexpr float LabDistanceSquared(const TLabPoint& x, const TLabPoint& y)
{
    const float dL = x.L - y.L;
    const float da = x.A - y.A;
    const float db = x.B - y.B;
    return dL * dL + da * da + db * db;
}

// A colour of the image and how many of the sampled pixels it stands for.
struct TWeightedLab {
    TLabPoint Lab;
    double Weight = 0;
};

}  // namespace varnel
