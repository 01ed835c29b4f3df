#include "color/predefinedspaces.h"

#include <cmath>
#include <string>

#include "color/matrix3.h"
#include "text/ascii.h"

namespace varnel {

namespace {

// Linear-light RGB to XYZ, as the CSS colour module writes them (rational where it does).
constexpr TMat3 kDisplayP3ToXyz{{{
    {608311.0 / 1250200.0, 189793.0 / 714400.0, 198249.0 / 1000160.0},
    {35783.0 / 156275.0, 247089.0 / 357200.0, 198249.0 / 2500400.0},
    {0.0, 32229.0 / 714400.0, 5220557.0 / 5000800.0},
}}};
constexpr TMat3 kXyzToDisplayP3{{{
    {446124.0 / 178915.0, -333277.0 / 357830.0, -72051.0 / 178915.0},
    {-14852.0 / 17905.0, 63121.0 / 35810.0, 423.0 / 17905.0},
    {11844.0 / 330415.0, -50337.0 / 660830.0, 316169.0 / 330415.0},
}}};
constexpr TMat3 kA98RgbToXyz{{{
    {573536.0 / 994567.0, 263643.0 / 1420810.0, 187206.0 / 994567.0},
    {591459.0 / 1989134.0, 6239551.0 / 9945670.0, 374412.0 / 4972835.0},
    {53769.0 / 1989134.0, 351524.0 / 4972835.0, 4929758.0 / 4972835.0},
}}};
constexpr TMat3 kRec2020ToXyz{{{
    {63426534.0 / 99577255.0, 20160776.0 / 139408157.0, 47086771.0 / 278816314.0},
    {26158966.0 / 99577255.0, 472592308.0 / 697040785.0, 8267143.0 / 139408157.0},
    {0.0, 19567812.0 / 697040785.0, 295819943.0 / 278816314.0},
}}};
// ProPhoto RGB is relative to D50.
constexpr TMat3 kProPhotoToXyzD50{{{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.0, 0.0, 0.82510460251046020},
}}};

struct TSpaceName {
    std::string_view Name;
    TPredefinedSpace Space;
};
constexpr TSpaceName kNames[] = {
    {"srgb", TPredefinedSpace::Srgb},
    {"srgb-linear", TPredefinedSpace::SrgbLinear},
    {"display-p3", TPredefinedSpace::DisplayP3},
    {"a98-rgb", TPredefinedSpace::A98Rgb},
    {"prophoto-rgb", TPredefinedSpace::ProPhotoRgb},
    {"rec2020", TPredefinedSpace::Rec2020},
    {"xyz", TPredefinedSpace::XyzD65},
    {"xyz-d65", TPredefinedSpace::XyzD65},
    {"xyz-d50", TPredefinedSpace::XyzD50},
};

// The transfer curves, from the encoded value to linear light; each odd-symmetric, as CSS
// extends them below zero.
double A98ToLinear(double v)
{
    return std::copysign(std::pow(std::fabs(v), 563.0 / 256.0), v);
}
double ProPhotoToLinear(double v)
{
    constexpr double kEt2 = 16.0 / 512.0;
    const double a = std::fabs(v);
    return a <= kEt2 ? v / 16.0 : std::copysign(std::pow(a, 1.8), v);
}
double Rec2020ToLinear(double v)
{
    constexpr double kAlpha = 1.09929682680944;
    constexpr double kBeta = 0.018053968510807;
    const double a = std::fabs(v);
    if (a < kBeta * 4.5) return v / 4.5;
    return std::copysign(std::pow((a + kAlpha - 1) / kAlpha, 1 / 0.45), v);
}

TVec3 Each(const std::array<double, 3>& v, double (*curve)(double))
{
    return {curve(v[0]), curve(v[1]), curve(v[2])};
}

TColorXyz Xyz(const TVec3& v)
{
    return {v.X, v.Y, v.Z};
}

}  // namespace

std::optional<TPredefinedSpace> FindPredefinedSpace(std::string_view name)
{
    const std::string lower = AsciiLowerCopy(name);
    for (const TSpaceName& n : kNames)
        if (n.Name == lower) return n.Space;
    return std::nullopt;
}

TColorXyz PredefinedToXyz(TPredefinedSpace space, const std::array<double, 3>& v)
{
    switch (space) {
    case TPredefinedSpace::Srgb: return Xyz(kLinearSrgbToXyz(Each(v, SrgbToLinear)));
    case TPredefinedSpace::SrgbLinear: return Xyz(kLinearSrgbToXyz({v[0], v[1], v[2]}));
    case TPredefinedSpace::DisplayP3: return Xyz(kDisplayP3ToXyz(Each(v, SrgbToLinear)));
    case TPredefinedSpace::A98Rgb: return Xyz(kA98RgbToXyz(Each(v, A98ToLinear)));
    case TPredefinedSpace::ProPhotoRgb: return XyzD50ToD65(Xyz(kProPhotoToXyzD50(Each(v, ProPhotoToLinear))));
    case TPredefinedSpace::Rec2020: return Xyz(kRec2020ToXyz(Each(v, Rec2020ToLinear)));
    case TPredefinedSpace::XyzD65: return {v[0], v[1], v[2]};
    case TPredefinedSpace::XyzD50: return XyzD50ToD65({v[0], v[1], v[2]});
    }
    return {};
}

TColorRgb ToDisplayP3(TColor color)
{
    const TColorXyz xyz = ToXyz(color & 0xFFFFFF);
    const TVec3 linear = kXyzToDisplayP3({xyz.X, xyz.Y, xyz.Z});
    return {LinearToSrgb(linear.X), LinearToSrgb(linear.Y), LinearToSrgb(linear.Z)};
}

}  // namespace varnel
