// CSS color() and the predefined colour spaces, checked against published figures: sRGB's
// primaries and lime in Display P3 as colorjs.io gives them (red is color(display-p3 0.9175
// 0.2003 0.1386), lime 0.4584 0.9853 0.2983), and values that follow from the definitions:
// Adobe RGB shares sRGB's red primary, so sRGB red is its red alone at (Y 0.2126 / 0.2973)
// to the power 256/563 = 0.8586; each RGB space's white is sRGB white; 0.2158605 is the
// linear light of level 128; the D65 and D50 whites in XYZ are those of the CSS module.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "color/colorspace.h"
#include "color/colortext.h"
#include "color/predefinedspaces.h"

namespace varnel {
namespace {

TEST(CssColorFunction, ReadsEachPredefinedSpace)
{
    struct TCase {
        const char* Text;
        TColor Want;
        double Alpha;
    };
    const TColor red = RGB(255, 0, 0);
    const TCase cases[] = {
        {"color(srgb 1 0.5 0)", RGB(255, 128, 0), 1},
        {"color(srgb 100% 50% 0%)", RGB(255, 128, 0), 1},
        {"color(srgb-linear 0.2158605 0.2158605 0.2158605)", RGB(128, 128, 128), 1},
        {"color(display-p3 0.9175 0.2003 0.1386)", red, 1},
        {"color(display-p3 0.4584 0.9853 0.2983)", RGB(0, 255, 0), 1},
        {"COLOR(Display-P3 1 1 1)", clWhite, 1},
        {"color(a98-rgb 0.8586 0 0)", red, 1},
        {"color(a98-rgb 1 1 1)", clWhite, 1},
        {"color(prophoto-rgb 1 1 1)", clWhite, 1},
        {"color(rec2020 1 1 1)", clWhite, 1},
        {"color(rec2020 0 0 0)", clBlack, 1},
        {"color(xyz 0.9504559 1 1.0890578)", clWhite, 1},
        {"color(xyz-d65 0.4123908 0.2126390 0.0193308)", red, 1},
        {"color(xyz-d50 0.9642956 1 0.8251046)", clWhite, 1},
        {"color(srgb none 0.5 none)", RGB(0, 128, 0), 1},
        {"color(display-p3 1 1 1 / 50%)", clWhite, 0.5},
        {"color(srgb 0 0 0 / 0.25)", clBlack, 0.25},
        {"color( srgb 1 0 0 / none )", red, 0},
    };
    for (const TCase& c : cases) {
        const auto got = ParseColorTextWithAlpha(c.Text);
        ASSERT_TRUE(std::holds_alternative<TColorAlpha>(got))
            << c.Text << ": " << ColorTextErrorMessage(std::get<TColorTextError>(got));
        EXPECT_EQ(ColorToHtmlRGB(std::get<TColorAlpha>(got).Color), ColorToHtmlRGB(c.Want)) << c.Text;
        EXPECT_DOUBLE_EQ(std::get<TColorAlpha>(got).Alpha, c.Alpha) << c.Text;
    }
}

TEST(CssColorFunction, RefusesMalformedTextAndSaysWhere)
{
    struct TCase {
        const char* Text;
        TColorTextFault Fault;
        std::size_t Position;
    };
    using F = TColorTextFault;
    const TCase cases[] = {
        {"color(p3 1 0 0)", F::UnknownColorSpace, 6},  {"color(1 0 0)", F::UnknownColorSpace, 6},
        {"color()", F::UnknownColorSpace, 6},          {"color(srgb 1 0)", F::TooFewValues, 14},
        {"color(srgb 1 0 0 0)", F::TooManyValues, 17}, {"color(srgb 1, 0, 0)", F::MixedSeparators, 12},
        {"color(srgb 1 0 0deg)", F::BadUnit, 15},      {"color(srgb 1 0 0", F::ExpectedClose, 16},
    };
    for (const TCase& c : cases) {
        const auto got = ParseColorText(c.Text);
        ASSERT_TRUE(std::holds_alternative<TColorTextError>(got)) << c.Text;
        const TColorTextError& e = std::get<TColorTextError>(got);
        EXPECT_EQ(e.Fault, c.Fault) << c.Text << ": " << ColorTextErrorMessage(e);
        EXPECT_EQ(e.Position, c.Position) << c.Text;
    }
}

// Outside sRGB the CSS method maps the colour, as for lab() and oklch(): chroma lowered at its
// OKLCH lightness until clipping moves it less than a just-noticeable difference.
TEST(CssColorFunction, MapsWhatLiesOutsideSrgbByTheCssMethod)
{
    struct TCase {
        const char* Space;
        std::array<double, 3> Values;
    };
    const TCase cases[] = {
        {"display-p3", {1, 0, 0}},   {"display-p3", {0, 1, 0}},  {"rec2020", {0, 0, 1}},
        {"prophoto-rgb", {0, 1, 0}}, {"srgb", {1.2, 0.5, -0.1}}, {"a98-rgb", {0, 1, 0}},
    };
    for (const TCase& c : cases) {
        const std::string text = std::string("color(") + c.Space + " " + std::to_string(c.Values[0]) + " " +
                                 std::to_string(c.Values[1]) + " " + std::to_string(c.Values[2]) + ")";
        const auto got = ParseColorText(text);
        ASSERT_TRUE(std::holds_alternative<TColor>(got)) << text;
        const auto space = FindPredefinedSpace(c.Space);
        ASSERT_TRUE(space.has_value()) << c.Space;
        const TColorXyz xyz = PredefinedToXyz(*space, c.Values);
        const TColorOklch origin = OklabToOklch(XyzToOklab(xyz));
        ASSERT_FALSE(InSrgbGamut(ToGamma(XyzToLinear(xyz)))) << text;
        const TColorOklch mapped = ToOklch(std::get<TColor>(got));
        EXPECT_NEAR(mapped.L, origin.L, 0.025) << text;
        EXPECT_LT(mapped.C, origin.C) << text;
        // The same colour as oklab() of the same point gives: one mapping for both.
        const TColorOklab lab = XyzToOklab(xyz);
        char oklab[128];
        std::snprintf(oklab, sizeof oklab, "oklab(%.12f %.12f %.12f)", lab.L, lab.A, lab.B);
        EXPECT_EQ(ColorToHtmlRGB(std::get<TColor>(got)), ColorToHtmlRGB(std::get<TColor>(ParseColorText(oklab))))
            << text;
    }
}

TEST(DisplayP3, SrgbColoursInP3)
{
    struct TCase {
        TColor Color;
        double R, G, B;
    };
    const TCase cases[] = {
        {RGB(255, 0, 0), 0.9175, 0.2003, 0.1386},
        {RGB(0, 255, 0), 0.4584, 0.9853, 0.2983},
        {clWhite, 1, 1, 1},
        {clBlack, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        const TColorRgb p3 = ToDisplayP3(c.Color);
        EXPECT_NEAR(p3.R, c.R, 5e-5) << ColorToHtmlRGB(c.Color);
        EXPECT_NEAR(p3.G, c.G, 5e-5) << ColorToHtmlRGB(c.Color);
        EXPECT_NEAR(p3.B, c.B, 5e-5) << ColorToHtmlRGB(c.Color);
    }
}

}  // namespace
}  // namespace varnel
