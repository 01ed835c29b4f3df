#include "color/oklabfast.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "color/colorspace.h"
#include "color/matrix3.h"

namespace varnel {

namespace {

constexpr float F(double v)
{
    return static_cast<float>(v);
}

// The matrices in single precision, folded once.
struct TMat3F {
    float M[3][3];
};

constexpr TMat3F ToFloat(const TMat3& m)
{
    TMat3F f{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) f.M[i][j] = F(m.M[i][j]);
    return f;
}

constexpr TMat3F kToLms = ToFloat(kLinearSrgbToLms);
constexpr TMat3F kToLab = ToFloat(kLmsToOklab);

// Inlined into the conversions below: called three times per colour, a call would cost
// a good part of the conversion.
[[gnu::always_inline]] inline float Cbrt(float x)
{
    if (x == 0.0f) return 0.0f;
    const float a = std::fabs(x);
    // Dividing the exponent (and mantissa) bits by three gives a root within a few percent;
    // two Halley steps, each tripling the correct digits, reach full float precision.
    float y = std::bit_cast<float>(std::bit_cast<std::uint32_t>(a) / 3 + 0x2A5137A0u);
    for (int i = 0; i < 2; ++i) {
        const float y3 = y * y * y;
        y = y * (y3 + 2.0f * a) / (2.0f * y3 + a);
    }
    return std::copysign(y, x);
}

[[gnu::always_inline]] inline TOklabF LinearToOklab(float r, float g, float b)
{
    const auto& m = kToLms.M;
    const float l = Cbrt(m[0][0] * r + m[0][1] * g + m[0][2] * b);
    const float md = Cbrt(m[1][0] * r + m[1][1] * g + m[1][2] * b);
    const float s = Cbrt(m[2][0] * r + m[2][1] * g + m[2][2] * b);
    const auto& k = kToLab.M;
    return {k[0][0] * l + k[0][1] * md + k[0][2] * s, k[1][0] * l + k[1][1] * md + k[1][2] * s,
            k[2][0] * l + k[2][1] * md + k[2][2] * s};
}

}  // namespace

float FastCbrt(float x)
{
    return Cbrt(x);
}

TOklabF LinearToOklabF(float r, float g, float b)
{
    return LinearToOklab(r, g, b);
}

TOklabF ToOklabF(TColor c)
{
    return LinearToOklab(ByteToLinear(GetRValue(c)), ByteToLinear(GetGValue(c)), ByteToLinear(GetBValue(c)));
}

void ToOklabF(std::span<const TColor> colors, std::span<TOklabF> out)
{
    for (std::size_t i = 0; i < colors.size() && i < out.size(); ++i) out[i] = ToOklabF(colors[i]);
}

}  // namespace varnel
