#pragma once

#include "palette/color.h"

namespace varnel {

// The last step of every HSV-to-RGB rule of the program: the colour of a hue sextant
// (0 red to yellow ... 5 magenta to red; anything above 5 counts as 5) from the value v and
// the levels p = v(1 - s), q = v(1 - s f) and t = v(1 - s (1 - f)) of the hexcone model,
// however each rule rounds them.
constexpr TColor HexconeColor(int sextant, int v, int p, int q, int t)
{
    switch (sextant) {
    case 0: return RGB(v, t, p);
    case 1: return RGB(q, v, p);
    case 2: return RGB(p, v, t);
    case 3: return RGB(p, q, v);
    case 4: return RGB(t, p, v);
    default: return RGB(v, p, q);
    }
}

}  // namespace varnel
