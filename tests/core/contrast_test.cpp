// Contrast measures against their published definitions: WCAG 2 ratios of well-known pairs,
// APCA 0.0.98G-4g's own test pairs, and the fix suggestions' promise (they pass; nothing
// nearer on the same lightness line does).
#include <gtest/gtest.h>

#include <cmath>

#include "access/contrast.h"
#include "access/contrasttable.h"
#include "color/colorspace.h"
#include "color/colortext.h"
#include "color/measures.h"
#include "palette/coloritem.h"

namespace varnel {
namespace {

TColor C(std::string_view text)
{
    return std::get<TColor>(ParseColorText(text));
}

struct TRatioCase {
    const char* Foreground;
    const char* Background;
    double Ratio;  // as published, to two decimals
};

TEST(WcagContrast, PublishedRatios)
{
    const TRatioCase cases[] = {
        {"#000000", "#ffffff", 21.00}, {"#ffffff", "#000000", 21.00}, {"#777777", "#ffffff", 4.48},
        {"#767676", "#ffffff", 4.54},  {"#595959", "#ffffff", 7.00},  {"#ff0000", "#ffffff", 4.00},
        {"#0000ff", "#ffffff", 8.59},  {"#00ff00", "#ffffff", 1.37},  {"#336699", "#336699", 1.00},
    };
    for (const TRatioCase& c : cases)
        EXPECT_NEAR(WcagContrastRatio(C(c.Foreground), C(c.Background)), c.Ratio, 0.005)
            << c.Foreground << " on " << c.Background;
}

TEST(WcagContrast, LevelsCompareTheUnroundedRatio)
{
    // #777 on white is 4.478: it reads as 4.48 but does not reach 4.5.
    const double grey777 = WcagContrastRatio(C("#777"), C("#fff"));
    EXPECT_FALSE(Passes(grey777, TContrastLevel::AA));
    EXPECT_TRUE(Passes(grey777, TContrastLevel::AALarge));
    EXPECT_TRUE(Passes(grey777, TContrastLevel::UI));
    EXPECT_TRUE(Passes(grey777, TContrastLevel::AAALarge) == false);
    const double grey595959 = WcagContrastRatio(C("#595959"), C("#fff"));
    EXPECT_TRUE(Passes(grey595959, TContrastLevel::AAA));
    EXPECT_TRUE(Passes(4.5, TContrastLevel::AA));
    EXPECT_FALSE(Passes(4.4999, TContrastLevel::AA));
}

TEST(ApcaContrast, PublishedTestPairs)
{
    const TRatioCase cases[] = {
        {"#000000", "#ffffff", 106.04}, {"#ffffff", "#000000", -107.88}, {"#888888", "#ffffff", 63.06},
        {"#ffffff", "#888888", -68.54}, {"#000000", "#aaaaaa", 58.15},   {"#aaaaaa", "#000000", -56.24},
        {"#112233", "#ddeeff", 91.67},  {"#ddeeff", "#112233", -93.07},
    };
    for (const TRatioCase& c : cases)
        EXPECT_NEAR(ApcaContrast(C(c.Foreground), C(c.Background)), c.Ratio, 0.005)
            << c.Foreground << " on " << c.Background;
    EXPECT_EQ(ApcaContrast(C("#808080"), C("#808080")), 0.0);
    EXPECT_EQ(ApcaContrast(C("#101010"), C("#121212")), 0.0);  // below the low clip
}

// As APCA's reference alphaBlend does it: each gamma-encoded channel text·α + under·(1−α),
// rounded to a byte; a translucent background is laid on white first. The blends are chosen
// to land on published pairs: #00000077 over white is #888888, #ffffffaa over black #aaaaaa.
TEST(TranslucentContrast, TextIsBlendedOverTheBackgroundAndTheBackgroundOverWhite)
{
    struct TCase {
        const char* Text;
        const char* Background;
        const char* SeenText;
        const char* SeenBackground;
        double Ratio;
        double Lc;
    };
    const TCase cases[] = {
        {"#00000077", "#ffffff", "#888888", "#FFFFFF", 3.54, 63.06},
        {"#ffffffaa", "#000000", "#AAAAAA", "#000000", 9.04, -56.24},
        {"#ffffff", "#00000077", "#FFFFFF", "#888888", 3.54, -68.54},
        {"#00000077", "rgb(0 0 0 / 0%)", "#888888", "#FFFFFF", 3.54, 63.06},
        {"rgb(0 0 0 / 0.1)", "white", "#E6E6E6", "#FFFFFF", 1.25, 12.31},
        {"rgb(255 0 0 / none)", "#112233", "#112233", "#112233", 1.00, 0.0},
        {"#000", "#fff", "#000000", "#FFFFFF", 21.00, 106.04},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " on " + c.Background);
        const auto text = std::get<TColorAlpha>(ParseColorTextWithAlpha(c.Text));
        const auto background = std::get<TColorAlpha>(ParseColorTextWithAlpha(c.Background));
        const TSeenPair seen = SeenContrastPair(text, background);
        EXPECT_EQ(ColorToHtmlRGB(seen.Text), c.SeenText);
        EXPECT_EQ(ColorToHtmlRGB(seen.Background), c.SeenBackground);
        EXPECT_NEAR(WcagContrastRatio(seen.Text, seen.Background), c.Ratio, 0.005);
        EXPECT_NEAR(ApcaContrast(seen.Text, seen.Background), c.Lc, 0.005);
    }
}

TEST(ApcaContrast, BandsByMagnitude)
{
    EXPECT_EQ(ApcaBandOf(106.0), TApcaBand::BodyText);
    EXPECT_EQ(ApcaBandOf(-107.9), TApcaBand::BodyText);
    EXPECT_EQ(ApcaBandOf(63.06), TApcaBand::Text);
    EXPECT_EQ(ApcaBandOf(-45.0), TApcaBand::LargeText);
    EXPECT_EQ(ApcaBandOf(14.9), TApcaBand::Invisible);
}

TEST(ContrastFixes, EachPassesAndNothingNearerOnItsLineDoes)
{
    struct TPair {
        const char* Foreground;
        const char* Background;
        TContrastLevel Level;
    };
    const TPair pairs[] = {
        {"#777777", "#ffffff", TContrastLevel::AA},
        {"#ff6347", "#ffffff", TContrastLevel::AAA},
        {"#3366cc", "#223344", TContrastLevel::AA},
        {"#ffff00", "#ffffff", TContrastLevel::UI},
    };
    for (const TPair& p : pairs) {
        const TColor fg = C(p.Foreground), bg = C(p.Background);
        const auto fixes = SuggestContrastFixes(fg, bg, p.Level);
        ASSERT_FALSE(fixes.empty()) << p.Foreground;
        for (std::size_t i = 0; i < fixes.size(); ++i) {
            const TContrastFix& fix = fixes[i];
            const TColor other = fix.ChangesForeground ? bg : fg;
            const TColor original = fix.ChangesForeground ? fg : bg;
            EXPECT_TRUE(Passes(WcagContrastRatio(fix.Color, other), p.Level)) << p.Foreground;
            if (i > 0) {
                EXPECT_LE(fixes[i - 1].DeltaE, fix.DeltaE);
            }
            // A fine walk of the same lightness line from the original finds no passing colour
            // nearer than the suggestion in the suggestion's direction.
            const TColorOklch lch = ToOklch(original);
            const double direction = ToOklch(fix.Color).L > lch.L ? 1 : -1;
            for (double l = lch.L; l >= 0 && l <= 1; l += direction * 0.0005) {
                const TColor candidate = ToColor(TColorOklch{l, lch.C, lch.H});
                if (!Passes(WcagContrastRatio(candidate, other), p.Level)) continue;
                EXPECT_GE(DeltaEOK(original, candidate) + 1e-9, fix.DeltaE) << p.Foreground;
                break;
            }
        }
    }
    EXPECT_TRUE(SuggestContrastFixes(C("#000"), C("#fff"), TContrastLevel::AAA).empty());
}

TEST(ContrastFixes, ADirectionThatCannotPassOffersNothing)
{
    // Mid grey on white: the lighter way only gets closer to white, so every suggestion for the
    // foreground is darker, and the background can only darken.
    const TColor grey = C("#999"), white = C("#fff");
    for (const TContrastFix& fix : SuggestContrastFixes(grey, white, TContrastLevel::AA))
        EXPECT_LT(RelativeLuminance(fix.Color), RelativeLuminance(fix.ChangesForeground ? grey : white));
}

TEST(ContrastFixes, AGreyStaysGreyAndIsTheNearestGreyThatPasses)
{
    // White behind yellow text: the background can only darken, and a grey made darker must
    // still be a grey, not a grey off by one in a channel where OKLab rounds unevenly.
    const TColor yellow = C("#ffff00"), white = C("#fff");
    bool sawBackground = false;
    for (const TContrastFix& fix : SuggestContrastFixes(yellow, white, TContrastLevel::AA)) {
        if (fix.ChangesForeground) continue;
        sawBackground = true;
        const int v = GetRValue(fix.Color);
        EXPECT_EQ(GetGValue(fix.Color), v);
        EXPECT_EQ(GetBValue(fix.Color), v);
        EXPECT_TRUE(Passes(WcagContrastRatio(yellow, fix.Color), TContrastLevel::AA));
        EXPECT_FALSE(Passes(WcagContrastRatio(yellow, RGB(v + 1, v + 1, v + 1)), TContrastLevel::AA));
    }
    EXPECT_TRUE(sawBackground);
}

TEST(ContrastTable, GridIsSymmetricAndExportsEscape)
{
    const std::vector<TColorItem> items = {TColorItem{"Ink, \"dark\"", C("#000")}, TColorItem{"=SUM(A1)", C("#fff")},
                                           TColorItem{"<b>", C("#777")}};
    const std::vector<TColor> colors = {items[0].Color, items[1].Color, items[2].Color};
    const TContrastGrid grid(colors);
    EXPECT_NEAR(grid.Ratio(0, 1), 21.0, 1e-9);
    EXPECT_EQ(grid.Ratio(1, 2), grid.Ratio(2, 1));
    EXPECT_EQ(grid.Ratio(2, 2), 1.0);
    EXPECT_EQ(GradeOf(grid.Ratio(0, 1)), TContrastGrade::AAA);
    EXPECT_EQ(GradeOf(grid.Ratio(1, 2)), TContrastGrade::Large);

    const std::string csv = WriteContrastTableCsv(items);
    EXPECT_NE(csv.find("\"Ink, \"\"dark\"\" #000000\""), std::string::npos) << csv;
    EXPECT_NE(csv.find("\"'=SUM(A1) #FFFFFF\""), std::string::npos) << csv;
    EXPECT_NE(csv.find("21.00"), std::string::npos);
    // Every cell a spreadsheet would read as a formula is guarded, also behind a tab or a
    // carriage return, which some spreadsheets skip before looking for one.
    const std::vector<TColorItem> formulas = {TColorItem{"+1", C("#000")}, TColorItem{"-1", C("#111")},
                                              TColorItem{"@SUM(A1)", C("#222")}, TColorItem{"\t=1", C("#333")},
                                              TColorItem{"\r=1", C("#444")}};
    const std::string guarded = WriteContrastTableCsv(formulas);
    for (const char* cell :
         {"\"'+1 #000000\"", "\"'-1 #111111\"", "\"'@SUM(A1) #222222\"", "\"'\t=1 #333333\"", "\"'\r=1 #444444\""})
        EXPECT_NE(guarded.find(cell), std::string::npos) << cell << " in " << guarded;
    const std::string html = WriteContrastTableHtml("Page <1>", items);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;"), std::string::npos);
    EXPECT_NE(html.find("Page &lt;1&gt;"), std::string::npos);
}

}  // namespace
}  // namespace varnel
