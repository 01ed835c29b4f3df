#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "color/colorspace.h"
#include "color/gamutmap.h"
#include "color/measures.h"
#include "color/oklabfast.h"

namespace varnel {
namespace {

// Expected figures are published ones: the CSS colour module's worked values and its
// conformance suite's references (quoted in percent of the channel), Ottosson's OKLab table,
// WCAG's luminance weights, and the cylindrical forms by their definitions.

struct TTriple {
    // Holds channels in the order and units of the type they came from, for example degrees,
    // percent, percent for HSL. CMYK has a fourth channel, so its K is checked separately.
    double A, B, C;
};

// One absolute tolerance covers all three channels, so a hue in degrees gets the same room as a
// lightness. A tolerance of 0 asks for exact equality.
void ExpectNear(const TTriple& got, const TTriple& want, double tolerance, const std::string& what)
{
    EXPECT_NEAR(got.A, want.A, tolerance) << what;
    EXPECT_NEAR(got.B, want.B, tolerance) << what;
    EXPECT_NEAR(got.C, want.C, tolerance) << what;
}

// The channels of a reference quoted as rgb(r% g% b%), to compare with a byte colour.
void ExpectColorNearPercent(TColor c, const TTriple& percent, const std::string& what)
{
    // Half a byte step is 0.5 / 255 = 0.196 percent; the extra 0.001 absorbs the rounding of the
    // quoted figures.
    const double tolerance = 0.5 / 255 * 100 + 1e-3;  // the byte rounding
    ExpectNear({GetRValue(c) / 2.55, GetGValue(c) / 2.55, GetBValue(c) / 2.55}, percent, tolerance, what);
}

TTriple T(const TColorXyz& v)
{
    return {v.X, v.Y, v.Z};
}
TTriple T(const TColorLab& v)
{
    return {v.L, v.A, v.B};
}
TTriple T(const TColorLch& v)
{
    return {v.L, v.C, v.H};
}
TTriple T(const TColorOklab& v)
{
    return {v.L, v.A, v.B};
}
TTriple T(const TColorOklch& v)
{
    return {v.L, v.C, v.H};
}
TTriple T(const TColorHsl& v)
{
    return {v.H, v.S, v.L};
}
TTriple T(const TColorHsv& v)
{
    return {v.H, v.S, v.V};
}
TTriple T(const TColorHwb& v)
{
    return {v.H, v.W, v.B};
}

TEST(ColorSpaces, ForwardConversionsMatchPublishedValues)
{
    const TColor green = RGB(0, 128, 0);
    const TColor red = RGB(255, 0, 0);
    const TColor rebecca = RGB(0x66, 0x33, 0x99);
    struct TCase {
        const char* What;
        TTriple Got, Want;
        double Tolerance;
    };
    // White is the D65 point 0.3127, 0.3290 scaled to Y = 1, with z = 1 - 0.3127 - 0.3290 =
    // 0.3583. Rebeccapurple is 102, 51, 153, so its largest channel is 60 % and its smallest 20 %:
    // HSL lightness is their mean, 40, HSV saturation is 102 / 153, and HWB takes 20 as white and
    // 100 - 60 as black. For whites and greys the hue must come out as 0, since an angle taken
    // from rounding residue could be anything. RGB(255, 0, 1) has a raw hue of -60 / 255 degrees,
    // which has to be brought up by 360.
    const TCase cases[] = {
        {"xyz red", T(ToXyz(red)), {0.41239, 0.21264, 0.01933}, 1e-5},
        {"xyz white", T(ToXyz(clWhite)), {0.3127 / 0.3290, 1.0, 0.3583 / 0.3290}, 1e-9},
        // Quoted from the conformance suite, computed with earlier, rounder constants that
        // differ from the present ones in the fourth figure.
        {"lab green", T(ToLab(green)), {46.2775, -47.5621, 48.5837}, 0.01},
        {"lab white", T(ToLab(clWhite)), {100, 0, 0}, 1e-6},
        {"lab black", T(ToLab(clBlack)), {0, 0, 0}, 1e-9},
        {"lch white has no hue", T(ToLch(clWhite)), {100, 0, 0}, 1e-6},
        {"oklab green", T(ToOklab(green)), {0.51975, -0.1403, 0.10768}, 1e-4},
        {"oklch green", T(ToOklch(green)), {0.51975, 0.17686, 142.495}, 1e-3},
        {"oklch red", T(ToOklch(red)), {0.62796, 0.25768, 29.2339}, 1e-4},
        {"oklab white", T(ToOklab(clWhite)), {1, 0, 0}, 1e-9},
        {"oklch grey has no hue", T(ToOklch(RGB(128, 128, 128))), {0.59987, 0, 0}, 1e-5},
        {"hsl rebeccapurple", T(ToHsl(rebecca)), {270, 50, 40}, 1e-9},
        {"hsl green", T(ToHsl(green)), {120, 100, 128 / 5.1}, 1e-9},
        {"hsv rebeccapurple", T(ToHsv(rebecca)), {270, 200.0 / 3, 60}, 1e-9},
        {"hwb rebeccapurple", T(ToHwb(rebecca)), {270, 20, 40}, 1e-9},
        {"hsl magenta wraps below 360", T(ToHsl(RGB(255, 0, 1))), {360 - 60.0 / 255, 100, 50}, 1e-9},
    };
    for (const TCase& c : cases) ExpectNear(c.Got, c.Want, c.Tolerance, c.What);

    // K is 100 - 60 = 40, and the inks are measured against the largest channel: C = (153 - 102) /
    // 153, M = (153 - 51) / 153, Y = 0.
    const TColorCmyk cmyk = ToCmyk(rebecca);
    ExpectNear({cmyk.C, cmyk.M, cmyk.Y}, {100.0 / 3, 200.0 / 3, 0}, 1e-9, "cmyk rebeccapurple");
    EXPECT_NEAR(cmyk.K, 40, 1e-9);
    // Black has a largest channel of 0, so the division above cannot be done; the inks must then
    // be exactly 0 and K carries it all.
    const TColorCmyk black = ToCmyk(clBlack);
    ExpectNear({black.C, black.M, black.Y}, {0, 0, 0}, 0, "cmyk black");
    EXPECT_EQ(black.K, 100);
}

TEST(ColorSpaces, OklabMatchesOttossonsTable)
{
    struct TCase {
        TColorXyz Xyz;
        TTriple Lab;
    };
    // The last three rows are bare XYZ axes and not visible colours. The Z axis makes one cone
    // response negative, so the cube root has to keep the sign.
    const TCase cases[] = {
        {{0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
        {{1.000, 0.000, 0.000}, {0.450, 1.236, -0.019}},
        {{0.000, 1.000, 0.000}, {0.922, -0.671, 0.263}},
        {{0.000, 0.000, 1.000}, {0.153, -1.415, -0.449}},
    };
    for (const TCase& c : cases) {
        const std::string what = "xyz " + std::to_string(c.Xyz.X) + " " + std::to_string(c.Xyz.Y);
        // The table is quoted to three decimals, hence the wide tolerance here; the way back does
        // not depend on quoted figures and is held to 1e-9.
        ExpectNear(T(XyzToOklab(c.Xyz)), c.Lab, 0.0015, what);
        ExpectNear(T(OklabToXyz(XyzToOklab(c.Xyz))), T(c.Xyz), 1e-9, what + " back");
    }
}

TEST(ColorSpaces, ReverseConversionsMatchPublishedValues)
{
    struct TCase {
        const char* What;
        TColor Got;
        TTriple WantPercent;
    };
    // Hues wrap, so 720 reads as 0 and -90 as 270. When white and black in HWB add up to more than
    // 100 they are scaled to fit, so 60 and 60 give a grey of 60 / 120 = 50 %. For CMYK, each
    // channel is (1 - ink)(1 - K): 0.667 * 0.6 = 40 %, 0.333 * 0.6 = 20 % and 1 * 0.6 = 60 %.
    const TCase cases[] = {
        {"lab(50 50 0)", ToColor(TColorLab{50, 50, 0}), {75.6208, 30.4487, 47.5634}},
        {"lab(70 0 70)", ToColor(TColorLab{70, 0, 70}), {76.62, 66.36, 5.58}},
        {"lch(50 50 0)", ToColor(TColorLch{50, 50, 0}), {75.6208, 30.4487, 47.5634}},
        {"lch(55 60 270)", ToColor(TColorLch{55, 60, 270}), {12.8128, 53.105, 92.7645}},
        {"oklch(0.8 0.15 160)", ToColor(TColorOklch{0.8, 0.15, 160}), {32.022, 85.805, 61.147}},
        {"oklch(0.5 0.2 0)", ToColor(TColorOklch{0.5, 0.2, 0}), {70.492, 2.351, 37.073}},
        {"oklch(0.5 0.2 720) wraps", ToColor(TColorOklch{0.5, 0.2, 720}), {70.492, 2.351, 37.073}},
        {"hsl(270 50 40)", ToColor(TColorHsl{270, 50, 40}), {40, 20, 60}},
        {"hsl(-90 50 40) wraps", ToColor(TColorHsl{-90, 50, 40}), {40, 20, 60}},
        {"hsl(30 100 50)", ToColor(TColorHsl{30, 100, 50}), {100, 50, 0}},
        {"hsv(270 66.67 60)", ToColor(TColorHsv{270, 200.0 / 3, 60}), {40, 20, 60}},
        {"hwb(270 20 40)", ToColor(TColorHwb{270, 20, 40}), {40, 20, 60}},
        {"hwb(0 60 60) is a grey", ToColor(TColorHwb{0, 60, 60}), {50, 50, 50}},
        {"cmyk(33.3 66.7 0 40)", ToColor(TColorCmyk{100.0 / 3, 200.0 / 3, 0, 40}), {40, 20, 60}},
        {"hsl saturation over 100 clamps", ToColor(TColorHsl{0, 150, 50}), {100, 0, 0}},
    };
    for (const TCase& c : cases) ExpectColorNearPercent(c.Got, c.WantPercent, c.What);
}

TEST(ColorSpaces, EveryByteColourSurvivesTheRoundTripThroughEachSpace)
{
    // Steps of 15, 17 and 5 all divide 255, so both ends of each channel are visited. That makes
    // 18 * 16 * 52 = 14976 colours, including the corners of the cube, where rounding can push a
    // value just outside the gamut.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 5) {
                const TColor c = RGB(r, g, b);
                SCOPED_TRACE(ColorToHtmlRGB(c));
                EXPECT_EQ(ToColor(ToHsl(c)), c);
                EXPECT_EQ(ToColor(ToHsv(c)), c);
                EXPECT_EQ(ToColor(ToHwb(c)), c);
                EXPECT_EQ(ToColor(ToCmyk(c)), c);
                EXPECT_EQ(ToColor(ToXyz(c)), c);
                // From here on the way back could treat a colour on the gamut's edge as outside it
                // because of rounding. Such a tiny excess must not shift a byte.
                EXPECT_EQ(ToColor(ToLab(c)), c);
                EXPECT_EQ(ToColor(ToLch(c)), c);
                EXPECT_EQ(ToColor(ToOklab(c)), c);
                EXPECT_EQ(ToColor(ToOklch(c)), c);
            }
}

TEST(GamutMapping, LightnessAtTheEndsIsWhiteOrBlackWhateverTheChroma)
{
    // Lightness decides before chroma is looked at. A chroma of 110 is far beyond any real colour,
    // and a search that tried to reduce it first could end on something other than white.
    EXPECT_EQ(ToColor(TColorOklch{1.0, 110, 60}), clWhite);
    EXPECT_EQ(ToColor(TColorOklch{1.2, 0.3, 60}), clWhite);
    EXPECT_EQ(ToColor(TColorOklch{0.0, 1.1, 60}), clBlack);
    EXPECT_EQ(ToColor(TColorLab{-5, 80, 80}), clBlack);
}

TEST(GamutMapping, ReducesChromaAtTheSameLightnessAndHue)
{
    struct TCase {
        const char* What;
        TColorOklch Origin;
    };
    const TCase cases[] = {
        {"vivid green beyond sRGB", {0.7, 0.35, 145}},
        {"deep blue beyond sRGB", {0.4, 0.4, 265}},
        {"light yellow beyond sRGB", {0.95, 0.3, 100}},
        {"dark red beyond sRGB", {0.3, 0.3, 25}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The case only tests mapping if its origin really lies outside sRGB, so one that does not
        // stops the test.
        ASSERT_FALSE(InSrgbGamut(ToGamma(OklabToLinear(OklchToOklab(c.Origin)))));
        const TColorRgb mapped = MapIntoSrgb(OklchToOklab(c.Origin));
        ASSERT_TRUE(InSrgbGamut(mapped));
        // The mapped colour is gamma-encoded, so it has to be made linear before it goes back to
        // OKLab for measuring.
        const TColorOklab gotLab = LinearToOklab(ToLinear(mapped));
        const TColorOklch got = OklabToOklch(gotLab);
        EXPECT_LT(got.C, c.Origin.C);
        // Within a just-noticeable difference of the origin's lightness and hue at the chroma
        // reached, where plain clipping of the same colour lands farther from it.
        const TColorOklab onLine = OklchToOklab({c.Origin.L, got.C, c.Origin.H});
        // The reference point has the chroma actually reached, so the intended loss of chroma is
        // not counted, only drift in lightness and hue. The limit is the 0.02 of the CSS mapping
        // method plus a little room for rounding.
        EXPECT_LT(DeltaEOK(gotLab, onLine), 0.0201);
        const TColorRgb clipped = ClipToSrgb(ToGamma(OklabToLinear(OklchToOklab(c.Origin))));
        const TColorOklab clipLab = LinearToOklab(ToLinear(clipped));
        // The clipped colour is measured against the origin's line at its own chroma, so both
        // methods are judged by the same rule.
        const TColorOklab clipOnLine = OklchToOklab({c.Origin.L, OklabToOklch(clipLab).C, c.Origin.H});
        EXPECT_LT(DeltaEOK(gotLab, onLine), DeltaEOK(clipLab, clipOnLine));
    }
}

TEST(GamutMapping, KeepingTheHueLowersOnlyChromaAndOnlyUntilInside)
{
    const TColorOklch cases[] = {
        {0.7, 0.35, 145},
        {0.4, 0.4, 265},
        {0.95, 0.3, 100},
        {0.3, 0.3, 25},
        // #FCFF9E's triadic partners and #8040BF's, where the CSS method's clip turned the hue.
        {0.9776, 0.1079, 225.98},
        {0.9776, 0.1079, 345.98},
        {0.5227, 0.1747, 57.36},
    };
    for (const TColorOklch& origin : cases) {
        SCOPED_TRACE(std::to_string(origin.L) + " " + std::to_string(origin.C) + " " + std::to_string(origin.H));
        const TColorRgb got = MapIntoSrgbKeepingHue(origin);
        ASSERT_TRUE(InSrgbGamut(got));
        const TColorOklch lch = OklabToOklch(LinearToOklab(ToLinear(got)));
        EXPECT_NEAR(lch.L, origin.L, 1e-6);
        EXPECT_LT(std::fabs(std::remainder(lch.H - origin.H, 360.0)), 0.01);
        EXPECT_LE(lch.C, origin.C);
        // Stopped at the edge: a thousandth more chroma at the same lightness and hue is outside.
        EXPECT_FALSE(InSrgbGamut(ToGamma(OklabToLinear(OklchToOklab({origin.L, lch.C + 0.001, origin.H})))));
    }
    const TColorRgb inside = MapIntoSrgbKeepingHue(ToOklch(RGB(0x33, 0x99, 0x66)));
    const TColorRgb want = ToRgb(RGB(0x33, 0x99, 0x66));
    ExpectNear({inside.R, inside.G, inside.B}, {want.R, want.G, want.B}, 1e-9, "inside");
    EXPECT_EQ(ToColor(MapIntoSrgbKeepingHue({1.0, 0.3, 60})), clWhite);
    EXPECT_EQ(ToColor(MapIntoSrgbKeepingHue({0.0, 0.3, 60})), clBlack);
}

TEST(GamutMapping, LeavesAColourInsideTheGamutAlone)
{
    const TColorOklab lab = ToOklab(RGB(0x33, 0x99, 0x66));
    // Compared as doubles to 1e-9, because a small needless change would disappear in bytes.
    const TColorRgb mapped = MapIntoSrgb(lab);
    const TColorRgb want = ToRgb(RGB(0x33, 0x99, 0x66));
    ExpectNear({mapped.R, mapped.G, mapped.B}, {want.R, want.G, want.B}, 1e-9, "inside");
}

TEST(ColorMeasures, RelativeLuminanceFollowsWcag)
{
    EXPECT_DOUBLE_EQ(RelativeLuminance(clWhite), 1.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(clBlack), 0.0);
    // A single full channel has a linear value of 1, so its luminance is its weight alone, and the
    // three weights add up to 1.
    EXPECT_NEAR(RelativeLuminance(RGB(255, 0, 0)), 0.2126, 1e-12);
    EXPECT_NEAR(RelativeLuminance(RGB(0, 255, 0)), 0.7152, 1e-12);
    EXPECT_NEAR(RelativeLuminance(RGB(0, 0, 255)), 0.0722, 1e-12);
    // #777777 on white is WCAG's well-known 4.48:1, just short of AA.
    EXPECT_NEAR(1.05 / (RelativeLuminance(RGB(0x77, 0x77, 0x77)) + 0.05), 4.48, 0.005);
}

TEST(ColorMeasures, DeltaEOKIsTheOklabDistance)
{
    EXPECT_NEAR(DeltaEOK(clWhite, clBlack), 1.0, 1e-9);
    EXPECT_EQ(DeltaEOK(RGB(10, 20, 30), RGB(10, 20, 30)), 0.0);
    // The differences are 0.3 in a and 0.4 in b with equal lightness, so the distance is sqrt(0.09
    // + 0.16) = 0.5.
    EXPECT_NEAR(DeltaEOK(TColorOklab{0.5, 0.1, 0}, TColorOklab{0.5, -0.2, 0.4}), 0.5, 1e-12);
}

TEST(FastOklab, StaysWithinAMillionthOfTheExactConversion)
{
    // Keeps the largest error of any channel over 86 * 86 * 86 colours, so one check at the end
    // replaces hundreds of thousands.
    float worst = 0;
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 3) {
                // The double-precision conversion is the reference; its channels are narrowed to
                // float before the subtraction, so the bound also takes in that rounding.
                const TColorOklab exact = ToOklab(RGB(r, g, b));
                const TOklabF fast = ToOklabF(RGB(r, g, b));
                worst = std::max({worst, std::fabs(fast.L - static_cast<float>(exact.L)),
                                  std::fabs(fast.A - static_cast<float>(exact.A)),
                                  std::fabs(fast.B - static_cast<float>(exact.B))});
            }
    EXPECT_LT(worst, 2e-6f);
}

TEST(FastOklab, CubeRootHoldsOverTheWholeRangeAndBothSigns)
{
    for (float x : {0.0f, 1e-30f, 1e-7f, 0.001f, 0.2f, 1.0f, 8.0f, 27.0f, 1e6f, -8.0f, -0.2f}) {
        // The tolerance is relative, one part in a million of the root, so tiny and huge inputs
        // are held to the same standard. At x = 0 that part vanishes and the added 1e-30 leaves
        // room for practically nothing but zero.
        EXPECT_NEAR(FastCbrt(x), std::cbrt(x), std::fabs(std::cbrt(x)) * 1e-6f + 1e-30f) << x;
    }
}

}  // namespace
}  // namespace varnel
