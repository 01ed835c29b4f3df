#include "color/gamutmap.h"

#include "color/measures.h"

namespace varnel {

namespace {

constexpr double kJustNoticeable = 0.02;
constexpr double kChromaEpsilon = 0.0001;

TColorRgb OklabToRgb(const TColorOklab& lab)
{
    return ToGamma(OklabToLinear(lab));
}
TColorOklab RgbToOklab(const TColorRgb& rgb)
{
    return LinearToOklab(ToLinear(rgb));
}

}  // namespace

TColorRgb MapIntoSrgb(const TColorOklab& origin)
{
    if (origin.L >= 1) return {1, 1, 1};
    if (origin.L <= 0) return {0, 0, 0};
    const TColorRgb direct = OklabToRgb(origin);
    if (InSrgbGamut(direct)) return direct;

    TColorRgb clipped = ClipToSrgb(direct);
    if (DeltaEOK(RgbToOklab(clipped), origin) < kJustNoticeable) return clipped;

    TColorOklch current = OklabToOklch(origin);
    double min = 0;
    double max = current.C;
    // True while min is known to be inside the gamut, which lets an inside midpoint raise min
    // unmeasured. After a clipped midpoint is accepted, later ones are judged by their difference
    // alone.
    bool minInGamut = true;
    while (max - min > kChromaEpsilon) {
        current.C = (min + max) / 2;
        const TColorOklab currentLab = OklchToOklab(current);
        const TColorRgb rgb = OklabToRgb(currentLab);
        if (minInGamut && InSrgbGamut(rgb)) {
            min = current.C;
            continue;
        }
        clipped = ClipToSrgb(rgb);
        const double e = DeltaEOK(RgbToOklab(clipped), currentLab);
        if (e < kJustNoticeable) {
            if (kJustNoticeable - e < kChromaEpsilon) return clipped;
            minInGamut = false;
            min = current.C;
        } else {
            max = current.C;
        }
    }
    // The last step may have been inside the gamut, leaving `clipped` from a higher chroma;
    // the colour at the chroma found is the answer.
    return ClipToSrgb(OklabToRgb(OklchToOklab(current)));
}

TColorRgb MapIntoSrgbKeepingHue(const TColorOklch& origin)
{
    if (origin.L >= 1) return {1, 1, 1};
    if (origin.L <= 0) return {0, 0, 0};
    const auto rgbAt = [&](double chroma) { return OklabToRgb(OklchToOklab({origin.L, chroma, origin.H})); };
    if (const TColorRgb direct = rgbAt(origin.C); InSrgbGamut(direct)) return direct;
    double inside = 0;
    double outside = origin.C;
    // A millionth of chroma is far below what an 8-bit channel can show.
    while (outside - inside > 1e-6) {
        const double mid = (inside + outside) / 2;
        (InSrgbGamut(rgbAt(mid)) ? inside : outside) = mid;
    }
    return ClipToSrgb(rgbAt(inside));
}

}  // namespace varnel
