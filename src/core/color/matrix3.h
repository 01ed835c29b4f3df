#pragma once

// 3x3 matrices of the colour conversions, multiplied together at compile time so that a
// two-step conversion costs one product and both paths share one set of constants.

#include <array>

namespace varnel {

struct TVec3 {
    double X = 0, Y = 0, Z = 0;
};

struct TMat3 {
    std::array<std::array<double, 3>, 3> M{};

    constexpr TVec3 operator()(const TVec3& v) const
    {
        return {M[0][0] * v.X + M[0][1] * v.Y + M[0][2] * v.Z, M[1][0] * v.X + M[1][1] * v.Y + M[1][2] * v.Z,
                M[2][0] * v.X + M[2][1] * v.Y + M[2][2] * v.Z};
    }
};

// a(b(v)) as one matrix.
constexpr TMat3 operator*(const TMat3& a, const TMat3& b)
{
    TMat3 out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) out.M[i][j] += a.M[i][k] * b.M[k][j];
    return out;
}

// Linear sRGB to XYZ (D65) and back, in the exact rational form, so that white lands on the
// D65 white point used by the adaptation and by OKLab without a rounding residue.
inline constexpr TMat3 kLinearSrgbToXyz{{{
    {506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
    {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
    {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0},
}}};
inline constexpr TMat3 kXyzToLinearSrgb{{{
    {12831.0 / 3959.0, -329.0 / 214.0, -1974.0 / 3959.0},
    {-851781.0 / 878810.0, 1648619.0 / 878810.0, 36519.0 / 878810.0},
    {705.0 / 12673.0, -2585.0 / 12673.0, 705.0 / 667.0},
}}};

// Bradford chromatic adaptation between the D65 and D50 whites.
inline constexpr TMat3 kD65ToD50{{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}}};
inline constexpr TMat3 kD50ToD65{{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}}};

// OKLab: XYZ (D65) to cone responses, and the cube roots of those to L, a, b; with the
// inverses. These are the matrices refitted to the D65 white above, so white has a = b = 0.
inline constexpr TMat3 kXyzToLms{{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}}};
inline constexpr TMat3 kLmsToXyz{{{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}}};
inline constexpr TMat3 kLmsToOklab{{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}}};
inline constexpr TMat3 kOklabToLms{{{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}}};

inline constexpr TMat3 kLinearSrgbToLms = kXyzToLms * kLinearSrgbToXyz;
inline constexpr TMat3 kLmsToLinearSrgb = kXyzToLinearSrgb * kLmsToXyz;

}  // namespace varnel
