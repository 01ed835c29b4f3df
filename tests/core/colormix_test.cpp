#include <gtest/gtest.h>

#include <cmath>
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
