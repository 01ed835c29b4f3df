#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <string>

#include "color/colormix.h"
#include "color/colorspace.h"

namespace varnel {
namespace {

double HueGap(double a, double b)
{
    const double d = std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
    return d;
}

// Figures that follow from the definitions: halfway between black and white is 127.5 in
// gamma-encoded sRGB (#808080), 0.5 in linear light (sRGB 0.7354, #BCBCBC), and OKLab L 0.5,
// which is linear 0.125 (sRGB 0.3886, #636363). color-mix(in srgb, red, blue) is
// rgb(50% 0% 50%), #800080.
TEST(Blend, MatchesTheFiguresOfEachSpace)
{
    struct TCase {
        const char* What;
        TColor From, To;
        int Count;
        TBlendSpace Space;
        std::vector<TColor> Want;
    };
    const TColor grey = RGB(128, 128, 128);
    const TCase cases[] = {
        {"srgb middle", clBlack, clWhite, 1, TBlendSpace::Srgb, {grey}},
        {"linear middle", clBlack, clWhite, 1, TBlendSpace::LinearLight, {RGB(188, 188, 188)}},
        {"oklab middle", clBlack, clWhite, 1, TBlendSpace::Oklab, {RGB(99, 99, 99)}},
        {"srgb red blue", clRed, clBlue, 1, TBlendSpace::Srgb, {RGB(128, 0, 128)}},
        {"srgb quarters", clBlack, clWhite, 3, TBlendSpace::Srgb, {RGB(64, 64, 64), grey, RGB(191, 191, 191)}},
        {"from the first side", clWhite, clBlack, 3, TBlendSpace::Srgb, {RGB(191, 191, 191), grey, RGB(64, 64, 64)}},
        {"one colour twice", grey, grey, 2, TBlendSpace::Oklab, {grey, grey}},
        {"none asked", clBlack, clWhite, 0, TBlendSpace::Oklab, {}},
        {"a negative count", clBlack, clWhite, -3, TBlendSpace::Srgb, {}},
    };
    for (const TCase& c : cases) EXPECT_EQ(BlendColors(c.From, c.To, c.Count, c.Space), c.Want) << c.What;
}

TEST(Blend, OklabStepsAreEvenInLightness)
{
    const auto steps = BlendColors(RGB(20, 40, 200), RGB(250, 220, 60), 7, TBlendSpace::Oklab);
    ASSERT_EQ(steps.size(), 7u);
    const double from = ToOklab(RGB(20, 40, 200)).L, to = ToOklab(RGB(250, 220, 60)).L;
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(ToOklab(steps[i]).L, from + (to - from) * static_cast<double>(i + 1) / 8, 0.004) << i;
}

// Each partner sits at the colour's OKLCH lightness, its hue turned by the harmony's angle;
// chroma is kept where sRGB has room for it. Where it has not (blue's partners), chroma is
// lowered, never wrapped, and the gamut mapping's last clip may move the colour by up to
// the just-noticeable 0.02 it allows.
TEST(Harmonies, TurnTheHueAtTheSameLightnessAndChroma)
{
    struct TCase {
        THarmony Harmony;
        std::vector<double> Turns;
    };
    const TCase cases[] = {
        {THarmony::Complementary, {0, 180}},     {THarmony::Analogous, {-30, 0, 30}},
        {THarmony::Triadic, {0, 120, 240}},      {THarmony::SplitComplementary, {0, 150, 210}},
        {THarmony::Tetradic, {0, 90, 180, 270}},
    };
    for (TColor color : {RGB(0x66, 0x99, 0xCC), RGB(0xB0, 0x70, 0x60), clBlue}) {
        const TColorOklch base = ToOklch(color);
        for (const TCase& c : cases) {
            const auto colors = HarmonyColors(color, c.Harmony);
            ASSERT_EQ(colors.size(), c.Turns.size());
            for (std::size_t i = 0; i < colors.size(); ++i) {
                const std::string what = std::to_string(color) + " turn " + std::to_string(c.Turns[i]);
                const TColorOklch got = ToOklch(colors[i]);
                if (c.Turns[i] == 0) {
                    EXPECT_EQ(colors[i], color) << what;
                    continue;
                }
                EXPECT_LT(got.C, base.C + 0.005) << what;
                if (color == clBlue) {
                    EXPECT_NEAR(got.L, base.L, 0.02) << what;
                    EXPECT_LT(got.C, base.C - 0.05) << what;
                    continue;
                }
                EXPECT_NEAR(got.L, base.L, 0.005) << what;
                EXPECT_LT(HueGap(got.H, base.H + c.Turns[i]), 1.0) << what;
                EXPECT_NEAR(got.C, base.C, 0.005) << what;
            }
        }
    }
}

// How far the rounding of a colour's channels to bytes can move it in OKLab: half the way to
// the farthest of its diagonal neighbours one level off in every channel.
double RoundingReach(TColor c)
{
    double reach = 0;
    for (int dr : {-1, 1})
        for (int dg : {-1, 1})
            for (int db : {-1, 1}) {
                const auto ch = [](int v) { return std::clamp(v, 0, 255); };
                const TColor n = RGB(ch(GetRValue(c) + dr), ch(GetGValue(c) + dg), ch(GetBValue(c) + db));
                const TColorOklab a = ToOklab(c), b = ToOklab(n);
                reach = std::max(reach, std::hypot(a.L - b.L, a.A - b.A, a.B - b.B) / 2);
            }
    return reach;
}

// A partner outside sRGB loses chroma, not hue: only the 8-bit rounding of its channels turns
// it, by no more than that rounding can at its chroma. The CSS method's last clip had turned
// #FCFF9E's triadic partner to #DDFDFF (29 degrees off) and #8040BF's by 7.
TEST(Harmonies, APartnerOutsideSrgbKeepsItsHue)
{
    const std::pair<THarmony, std::vector<double>> turns[] = {
        {THarmony::Complementary, {0, 180}},     {THarmony::Analogous, {-30, 0, 30}},
        {THarmony::Triadic, {0, 120, 240}},      {THarmony::SplitComplementary, {0, 150, 210}},
        {THarmony::Tetradic, {0, 90, 180, 270}},
    };
    std::vector<TColor> colors = {RGB(0xFC, 0xFF, 0x9E), RGB(0x80, 0x40, 0xBF), clRed, clBlue, RGB(0, 0xFF, 0)};
    std::uint32_t state = 2027;
    while (colors.size() < 400) {
        state = state * 1664525u + 1013904223u;
        colors.push_back(static_cast<TColor>(state >> 8));
    }
    int checked = 0;
    for (TColor color : colors) {
        const TColorOklch base = ToOklch(color);
        if (base.C < 0.02) continue;
        for (const auto& [harmony, rotations] : turns) {
            const std::vector<TColor> partners = HarmonyColors(color, harmony);
            ASSERT_EQ(partners.size(), rotations.size());
            for (std::size_t i = 0; i < partners.size(); ++i) {
                const TColorOklch got = ToOklch(partners[i]);
                const double reach = RoundingReach(partners[i]);
                if (got.C <= reach) continue;  // rounding alone can give it any hue
                const double allowed = std::asin(reach / got.C) * 180 / std::numbers::pi;
                EXPECT_LE(HueGap(got.H, base.H + rotations[i]), allowed + 0.01)
                    << ColorToHtmlRGB(color) << " turned " << rotations[i] << " is " << ColorToHtmlRGB(partners[i]);
                EXPECT_NEAR(got.L, base.L, reach + 1e-9) << ColorToHtmlRGB(color) << " turned " << rotations[i];
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 4000);
}

TEST(Harmonies, AGreyHasNoHueToTurn)
{
    const TColor grey = RGB(90, 90, 90);
    EXPECT_EQ(HarmonyColors(grey, THarmony::Tetradic), (std::vector<TColor>{grey, grey, grey, grey}));
}

TEST(LightnessRamp, EqualStepsBetweenBlackAndWhiteAtTheColoursHue)
{
    // A muted colour fits at every lightness; red's chroma does at none but its own, so its
    // steps are gamut-mapped (within the mapping's 0.02) and still rise steadily.
    for (auto [color, tolerance] : {std::pair{RGB(0x80, 0x90, 0xA0), 0.005}, {clRed, 0.02}}) {
        const auto ramp = LightnessRamp(color, 9);
        ASSERT_EQ(ramp.size(), 9u);
        const double hue = ToOklch(color).H;
        for (std::size_t i = 0; i < ramp.size(); ++i) {
            const TColorOklch got = ToOklch(ramp[i]);
            EXPECT_NEAR(got.L, static_cast<double>(i + 1) / 10, tolerance) << color << " " << i;
            if (i > 0) {
                EXPECT_GT(got.L, ToOklch(ramp[i - 1]).L + 0.07) << color << " " << i;
            }
            // At the darkest and lightest steps 8-bit channels hold too little chroma for hue.
            if (color != clRed && i >= 1 && i <= 7) {
                EXPECT_LT(HueGap(got.H, hue), 3.0) << i;
            }
        }
    }
    EXPECT_TRUE(LightnessRamp(clRed, 0).empty());
    EXPECT_EQ(LightnessRamp(RGB(128, 128, 128), 1), (std::vector<TColor>{RGB(99, 99, 99)}));
}

}  // namespace
}  // namespace varnel
