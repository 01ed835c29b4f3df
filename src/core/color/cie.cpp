// XYZ, CIE Lab/LCh and OKLab/OKLCH.

#include <cmath>
#include <numbers>

#include "color/colorspace.h"
#include "color/gamutmap.h"
#include "color/hue.h"
#include "color/matrix3.h"

namespace varnel {

namespace {

// The two branches of the Lab curve meet here: at t = 216/24389 both the cube root and (kappa * t
// + 16) / 116 give 6/29, and kappa times epsilon is 8, the matching lightness.
constexpr double kLabEpsilon = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;
// The D50 white by its chromaticity (x 0.3457, y 0.3585), as Lab is defined against it.
constexpr TColorXyz kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// Chroma below which a hue carries no meaning. Every non-grey byte colour lies far above
// these (its smallest Lab chroma is about 0.3, OKLab 0.001); greys land within rounding of 0.
constexpr double kLabAchromatic = 1e-4;
constexpr double kOklabAchromatic = 1e-6;

TVec3 V(const TColorXyz& c)
{
    return {c.X, c.Y, c.Z};
}
TColorXyz Xyz(const TVec3& v)
{
    return {v.X, v.Y, v.Z};
}

double ToDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}
double ToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Lab and OKLab share their polar forms: chroma and hue of the a, b plane.
template <typename TPolar, typename TRect>
TPolar ToPolar(const TRect& r, double achromatic)
{
    const double chroma = std::hypot(r.A, r.B);
    // Below the threshold atan2 would turn rounding noise into an arbitrary hue, so the hue is set
    // to 0. Otherwise a = 0, b = -10 gives -90 degrees, which NormalizeHue brings into the range
    // used for hues.
    return {r.L, chroma, chroma < achromatic ? 0.0 : NormalizeHue(ToDegrees(std::atan2(r.B, r.A)))};
}

template <typename TRect, typename TPolar>
TRect ToRectangular(const TPolar& p)
{
    // A negative chroma would flip the colour to the opposite hue, so it counts as grey.
    const double c = std::max(p.C, 0.0);
    return {p.L, c * std::cos(ToRadians(p.H)), c * std::sin(ToRadians(p.H))};
}

}  // namespace

TColorXyz LinearToXyz(const TLinearRgb& l)
{
    return Xyz(kLinearSrgbToXyz({l.R, l.G, l.B}));
}

TLinearRgb XyzToLinear(const TColorXyz& xyz)
{
    const TVec3 v = kXyzToLinearSrgb(V(xyz));
    return {v.X, v.Y, v.Z};
}

// Lab is computed here against D50 while the XYZ of sRGB is D65, so ToLab and ToColor pass through
// this pair of conversions; without them white would come out tinted.
TColorXyz XyzD65ToD50(const TColorXyz& xyz)
{
    return Xyz(kD65ToD50(V(xyz)));
}
TColorXyz XyzD50ToD65(const TColorXyz& xyz)
{
    return Xyz(kD50ToD65(V(xyz)));
}

TColorLab XyzD50ToLab(const TColorXyz& xyz)
{
    // The straight line replaces the cube root near black, where the root's slope grows without
    // bound; its 16/116 at t = 0 is what makes black come out as L = 0.
    const auto f = [](double t) { return t > kLabEpsilon ? std::cbrt(t) : (kLabKappa * t + 16) / 116; };
    const double fx = f(xyz.X / kD50White.X);
    const double fy = f(xyz.Y / kD50White.Y);
    const double fz = f(xyz.Z / kD50White.Z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

TColorXyz LabToXyzD50(const TColorLab& lab)
{
    const double fy = (lab.L + 16) / 116;
    const double fx = lab.A / 500 + fy;
    const double fz = fy - lab.B / 200;
    const auto inverse = [](double f) {
        const double cube = f * f * f;
        return cube > kLabEpsilon ? cube : (116 * f - 16) / kLabKappa;
    };
    // Y is decided by L itself, with 8 as the boundary: L = 50 gives fy = 66/116 and y of about
    // 0.184, while L = 4 gives 4 / kappa, about 0.0044.
    const double y = lab.L > kLabKappa * kLabEpsilon ? fy * fy * fy : lab.L / kLabKappa;
    return {inverse(fx) * kD50White.X, y * kD50White.Y, inverse(fz) * kD50White.Z};
}

TColorLch LabToLch(const TColorLab& lab)
{
    return ToPolar<TColorLch>(lab, kLabAchromatic);
}
TColorLab LchToLab(const TColorLch& lch)
{
    return ToRectangular<TColorLab>(lch);
}

namespace {

TColorOklab LmsToOklab(const TVec3& lms)
{
    // std::cbrt keeps the sign of a negative cone response, where std::pow would give NaN, so
    // colours outside sRGB survive and OklabToLms can undo the step by cubing.
    const TVec3 v = kLmsToOklab({std::cbrt(lms.X), std::cbrt(lms.Y), std::cbrt(lms.Z)});
    return {v.X, v.Y, v.Z};
}

TVec3 OklabToLms(const TColorOklab& lab)
{
    const TVec3 r = kOklabToLms({lab.L, lab.A, lab.B});
    return {r.X * r.X * r.X, r.Y * r.Y * r.Y, r.Z * r.Z * r.Z};
}

}  // namespace

TColorOklab XyzToOklab(const TColorXyz& xyz)
{
    return LmsToOklab(kXyzToLms(V(xyz)));
}
TColorXyz OklabToXyz(const TColorOklab& lab)
{
    return Xyz(kLmsToXyz(OklabToLms(lab)));
}
TColorOklab LinearToOklab(const TLinearRgb& l)
{
    return LmsToOklab(kLinearSrgbToLms({l.R, l.G, l.B}));
}

TLinearRgb OklabToLinear(const TColorOklab& lab)
{
    const TVec3 v = kLmsToLinearSrgb(OklabToLms(lab));
    return {v.X, v.Y, v.Z};
}

TColorOklch OklabToOklch(const TColorOklab& lab)
{
    return ToPolar<TColorOklch>(lab, kOklabAchromatic);
}
TColorOklab OklchToOklab(const TColorOklch& lch)
{
    return ToRectangular<TColorOklab>(lch);
}

TColorXyz ToXyz(TColor c)
{
    return LinearToXyz(ToLinearRgb(c));
}
TColorLab ToLab(TColor c)
{
    return XyzD50ToLab(XyzD65ToD50(ToXyz(c)));
}
TColorLch ToLch(TColor c)
{
    return LabToLch(ToLab(c));
}
TColorOklab ToOklab(TColor c)
{
    return LinearToOklab(ToLinearRgb(c));
}
TColorOklch ToOklch(TColor c)
{
    return OklabToOklch(ToOklab(c));
}

// The Lab and LCh overloads end up here as well, so a colour outside sRGB is fitted by MapIntoSrgb
// in OKLab whichever of these spaces it came from.
TColor ToColor(const TColorXyz& xyzD65)
{
    return ToColor(MapIntoSrgb(XyzToOklab(xyzD65)));
}
TColor ToColor(const TColorLab& lab)
{
    return ToColor(XyzD50ToD65(LabToXyzD50(lab)));
}
TColor ToColor(const TColorLch& lch)
{
    return ToColor(LchToLab(lch));
}
TColor ToColor(const TColorOklab& oklab)
{
    return ToColor(MapIntoSrgb(oklab));
}
TColor ToColor(const TColorOklch& oklch)
{
    return ToColor(OklchToOklab(oklch));
}

}  // namespace varnel
