#pragma once

#include <cmath>

namespace varnel {

// A hue in degrees brought into 0..360 (exclusive); any turn count, either sign.
inline double NormalizeHue(double degrees)
{
    double h = std::fmod(degrees, 360.0);
    if (h < 0) h += 360.0;
    return h >= 360.0 ? 0.0 : h;
}

}  // namespace varnel
