// Which scheme the windows take, how legible the dark palette is, and what text and frames
// are drawn in on a page's background. Ratios are checked against WCAG 2's published
// thresholds and well-known pairs (#767676 is the lightest grey that passes AA on white).
#include <gtest/gtest.h>

#include <optional>

#include "access/contrast.h"
#include "access/legibility.h"
#include "app/colorscheme.h"

namespace varnel {
namespace {

// Portal is empty when nothing is known from the portal. Going by the case names, 1 means dark is
// preferred, 0 no preference and 2 light. PlatformDark says the platform's palette is already
// dark, and OwnPalette is whether the program must supply its own.
struct TDecisionCase {
    const char* Name;
    TSchemeChoice Choice;
    std::optional<unsigned> Portal;
    bool PlatformDark;
    TColorScheme Scheme;
    bool OwnPalette;
};

// The rows fix an order of precedence. A forced choice beats the desktop; when following it, a
// portal value of 1 or a dark platform palette gives dark, and everything else light. In these
// rows the own palette is wanted just when the result is dark and the platform's palette is not,
// so a palette that is already dark is left in place.
TEST(ColorScheme, Decision)
{
    using enum TSchemeChoice;
    // The using enum above makes plain Light and Dark mean the user's choice, so the resulting
    // scheme needs other short names in the table.
    constexpr auto L = TColorScheme::Light;
    constexpr auto D = TColorScheme::Dark;
    const TDecisionCase cases[] = {
        {"nothing known", FollowDesktop, std::nullopt, false, L, false},
        {"portal prefers dark", FollowDesktop, 1u, false, D, true},
        {"portal has no preference", FollowDesktop, 0u, false, L, false},
        {"portal prefers light", FollowDesktop, 2u, false, L, false},
        {"a value the portal may add later", FollowDesktop, 7u, false, L, false},
        {"KDE's dark palette without a portal", FollowDesktop, std::nullopt, true, D, false},
        {"KDE's dark palette, portal without preference", FollowDesktop, 0u, true, D, false},
        {"portal dark over a dark platform palette", FollowDesktop, 1u, true, D, false},
        {"forced light on a dark desktop", Light, 1u, false, L, false},
        {"forced dark on a light desktop", Dark, 2u, false, D, true},
        {"forced dark with nothing known", Dark, std::nullopt, false, D, true},
    };
    for (const TDecisionCase& c : cases) {
        const TSchemeDecision got = DecideColorScheme(c.Choice, {c.Portal, c.PlatformDark});
        EXPECT_EQ(got.Scheme, c.Scheme) << c.Name;
        EXPECT_EQ(got.OwnDarkPalette, c.OwnPalette) << c.Name;
    }
}

// Text must match exactly, and anything else gives an empty result that a caller can tell from a
// real choice. A stored number has no such failure: one that fits no choice, such as -5, falls
// back to following the desktop.
TEST(ColorScheme, ChoiceFromTextAndStore)
{
    EXPECT_EQ(SchemeChoiceFromText("light"), TSchemeChoice::Light);
    EXPECT_EQ(SchemeChoiceFromText("dark"), TSchemeChoice::Dark);
    EXPECT_EQ(SchemeChoiceFromText("desktop"), TSchemeChoice::FollowDesktop);
    EXPECT_EQ(SchemeChoiceFromText("Dark"), std::nullopt);
    EXPECT_EQ(SchemeChoiceFromText(""), std::nullopt);
    EXPECT_EQ(SchemeChoiceFromStored(2), TSchemeChoice::Dark);
    EXPECT_EQ(SchemeChoiceFromStored(1), TSchemeChoice::Light);
    EXPECT_EQ(SchemeChoiceFromStored(0), TSchemeChoice::FollowDesktop);
    EXPECT_EQ(SchemeChoiceFromStored(-5), TSchemeChoice::FollowDesktop);
}

TEST(ColorScheme, DarkPaletteIsDarkAndItsTextReads)
{
    // Indexed by group, then role: row 0 holds the colours for all states, row 1 those for
    // disabled. The optionals tell a role that was not listed from one that is black. The width
    // relies on LinkVisited being the highest role in the palette.
    std::optional<TColor> roles[2][int(TPaletteRole::LinkVisited) + 1];
    for (const TPaletteColor& c : DarkPaletteColors()) roles[int(c.Group)][int(c.Role)] = c.Color;
    for (int role = 0; role <= int(TPaletteRole::LinkVisited); ++role)
        EXPECT_TRUE(roles[0][role].has_value()) << "role " << role << " has no colour for all states";
    // Valid just for roles that have a colour in row 0, which the loop above checks first.
    auto all = [&](TPaletteRole r) { return *roles[0][int(r)]; };
    using enum TPaletteRole;
    EXPECT_TRUE(IsDarkPalette(all(Window), all(WindowText)));
    // Text role first, then the background it is drawn on; the failure message prints them in that
    // order.
    const TPaletteRole pairs[][2] = {{WindowText, Window},
                                     {Text, Base},
                                     {Text, AlternateBase},
                                     {ButtonText, Button},
                                     {ToolTipText, ToolTipBase},
                                     {HighlightedText, Highlight},
                                     {Link, Base},
                                     {LinkVisited, Base}};
    for (const auto& p : pairs)
        EXPECT_GE(WcagContrastRatio(all(p[0]), all(p[1])), kLegibleTextRatio)
            << "role " << int(p[0]) << " on role " << int(p[1]);
    // Disabled text stands apart from the window yet reads weaker than enabled text.
    const TColor disabled = *roles[1][int(WindowText)];
    // Disabled text is held to the ratio used for visible edges, not to the one for legible text.
    EXPECT_GE(WcagContrastRatio(disabled, all(Window)), kVisibleEdgeRatio);
    EXPECT_LT(WcagContrastRatio(disabled, all(Window)), WcagContrastRatio(all(WindowText), all(Window)));
}

TEST(ColorScheme, LightAndDarkPalettesAreTold)
{
    EXPECT_FALSE(IsDarkPalette(RGB(239, 239, 239), clBlack));         // Fusion's light window
    EXPECT_TRUE(IsDarkPalette(RGB(49, 54, 59), RGB(252, 252, 252)));  // Breeze Dark
}

struct TTextCase {
    TColor Preferred;
    TColor Background;
    TColor Drawn;
};

// The preferred colour is kept if it reaches the legible ratio, otherwise black or white replaces
// it. On blue, preferred black gives 2.44 and fails, so white with 8.59 is drawn.
TEST(Legibility, TextColourOnABackground)
{
    const TTextCase cases[] = {
        {clBlack, clWhite, clBlack},                                // the light look as it was
        {RGB(118, 118, 118), clWhite, RGB(118, 118, 118)},          // #767676: 4.54, passes
        {RGB(119, 119, 119), clWhite, clBlack},                     // #777777: 4.48, fails
        {RGB(230, 230, 230), RGB(30, 30, 32), RGB(230, 230, 230)},  // dark theme text on its base
        {RGB(230, 230, 230), clWhite, clBlack},                     // a white page in the dark theme
        {clBlack, RGB(20, 20, 60), clWhite},                        // a dark page in the light theme
        {clBlack, RGB(0, 0, 255), clWhite},                         // blue: white 8.59, black 2.44
        {clWhite, RGB(255, 255, 0), clBlack},                       // yellow: black 19.56
    };
    for (const TTextCase& c : cases) {
        const TColor drawn = LegibleTextColor(c.Preferred, c.Background);
        EXPECT_EQ(drawn, c.Drawn) << ColorToHtmlRGB(c.Preferred) << " on " << ColorToHtmlRGB(c.Background);
        EXPECT_GE(WcagContrastRatio(drawn, c.Background), kLegibleTextRatio) << ColorToHtmlRGB(c.Background);
    }
}

// Candidates are tried in order. Navy is taken on the light window, but on the dark one it has a
// ratio of only about 1.2, so the light link is next. When the list runs out, black or white is
// used as for a single preference.
TEST(Legibility, FirstPreferenceThatReads)
{
    const TColor navy = RGB(0, 0, 128);
    const TColor darkWindow = RGB(45, 45, 48);
    const TColor lightLink = RGB(110, 170, 255);
    EXPECT_EQ(LegibleTextColor({navy, lightLink}, RGB(239, 239, 239)), navy);  // the light About box as designed
    EXPECT_EQ(LegibleTextColor({navy, lightLink}, darkWindow), lightLink);
    EXPECT_EQ(LegibleTextColor({navy, RGB(0, 0, 255)}, darkWindow), clWhite);  // neither reads
}

// Whatever the page, some text colour reads: black or white reaches at least 4.58:1 on any
// background, the worst being the grey where both are equal.
TEST(Legibility, EveryGreyPageGetsLegibleText)
{
    // The tight spot is around grey 117 and 118, where black and white are nearly equal. A
    // fallback that picked the wrong one far from there would fail clearly.
    for (int g = 0; g < 256; ++g) {
        const TColor back = RGB(g, g, g);
        for (TColor preferred : {clBlack, clWhite, RGB(230, 230, 230)})
            EXPECT_GE(WcagContrastRatio(LegibleTextColor(preferred, back), back), kLegibleTextRatio) << g;
    }
}

// Frame is the colour asked for and may be clNoFrame; Drawn is the one expected after the
// background is taken into account.
struct TFrameCase {
    const char* Name;
    TColor Swatch;
    TColor Frame;
    TColor Background;
    TColor Drawn;
};

// A frame is replaced only if neither it nor the swatch stands out from the page. Swatch 40,40,40
// on the dark page has a ratio of about 1.1 and its black frame about 1.3, so the frame turns
// white. With swatch 240,240,240 the black frame stays, as the swatch marks its own edge.
TEST(Legibility, SwatchFrames)
{
    const TColor darkPage = RGB(30, 30, 32);
    const TFrameCase cases[] = {
        {"black frame, light page", RGB(200, 40, 40), clBlack, clWhite, clBlack},
        {"no frame stays none", RGB(30, 30, 30), clNoFrame, darkPage, clNoFrame},
        {"black frame round a dark swatch on a dark page", RGB(40, 40, 40), clBlack, darkPage, clWhite},
        {"black frame round a light swatch on a dark page: the swatch shows", RGB(240, 240, 240), clBlack, darkPage,
         clBlack},
        {"inverted frame of a dark swatch shows on a dark page", RGB(20, 20, 20), RGB(235, 235, 235), darkPage,
         RGB(235, 235, 235)},
        {"white frame round a white swatch on a white page", clWhite, clWhite, clWhite, clBlack},
        {"inverted frame of black on a white page: the swatch shows", clBlack, clWhite, clWhite, clWhite},
    };
    for (const TFrameCase& c : cases) {
        const TColor drawn = VisibleSwatchFrame(c.Swatch, c.Frame, c.Background);
        EXPECT_EQ(drawn, c.Drawn) << c.Name;
        // clNoFrame stands for the absence of a frame, so it has no contrast to measure, and it is
        // kept even where the swatch blends into the page.
        if (drawn != clNoFrame) {
            EXPECT_TRUE(WcagContrastRatio(drawn, c.Background) >= kVisibleEdgeRatio ||
                        WcagContrastRatio(c.Swatch, c.Background) >= kVisibleEdgeRatio)
                << c.Name;
        }
    }
}

}  // namespace
}  // namespace varnel
