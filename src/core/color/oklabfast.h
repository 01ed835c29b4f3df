#pragma once

// Single-precision OKLab for work over many colours: name lookup, sorting, k-means over the
// pixels of a picture. Within about 1e-6 of the double conversion (colorspace.h) and several
// times faster, chiefly because the cube root is a bit-level estimate refined twice.

#include <span>

#include "palette/color.h"

namespace varnel {

struct TOklabF {
    float L = 0, A = 0, B = 0;
};

// From linear-light sRGB (0..1 inside the gamut; values outside are allowed).
TOklabF LinearToOklabF(float r, float g, float b);
// From an 8-bit colour through the byte-to-linear table.
TOklabF ToOklabF(TColor c);
// Many at once; `out` has at least as many places as `colors`.
void ToOklabF(std::span<const TColor> colors, std::span<TOklabF> out);

inline float DeltaEOKSquared(const TOklabF& a, const TOklabF& b)
{
    const float dl = a.L - b.L, da = a.A - b.A, db = a.B - b.B;
    return dl * dl + da * da + db * db;
}

// The cube root in single precision, any sign; exact at 0.
float FastCbrt(float x);

}  // namespace varnel
