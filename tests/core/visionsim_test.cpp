// Colour-vision simulation against Machado, Oliveira and Fernandes (2009): the expected colours
// are their published severity-1 (and 0.5) matrices applied to linear-light sRGB, worked out
// outside this code base, and the page check on a palette whose confusions are known.
#include <gtest/gtest.h>

#include "access/visionsim.h"
#include "color/colortext.h"

namespace varnel {
namespace {

TColor C(std::string_view text)
{
    // std::get throws when the text did not parse as a colour, so a typing error in a table fails
    // the test instead of comparing a wrong colour.
    return std::get<TColor>(ParseColorText(text));
}

TEST(VisionSimulation, MatchesThePublishedMatrices)
{
    struct TCase {
        const char* Color;
        const char* Protan;
        const char* Deutan;
        const char* Tritan;
        const char* Achroma;
        const char* ProtanHalf;  // severity 0.5
    };
    // The grey row is the same in every column, because a simulation must leave neutral colours
    // alone. The Achroma column holds only greys.
    const TCase cases[] = {
        {"#FF0000", "#6D5F00", "#A39000", "#FF000F", "#7F7F7F", "#B45600"},
        {"#00FF00", "#FFE500", "#EFD63A", "#00F7D9", "#DCDCDC", "#D7ED00"},
        {"#0000FF", "#0059FF", "#003DFB", "#006B96", "#4C4C4C", "#0046FF"},
        {"#FFA500", "#C3AC00", "#D9C10E", "#FF8E8D", "#B8B8B8", "#DCAC00"},
        {"#2E8B57", "#8B8054", "#7F775A", "#008A7E", "#7B7B7B", "#748356"},
        {"#808080", "#808080", "#808080", "#808080", "#808080", "#808080"},
    };
    // Without a second argument the severity is 1, which is what the first four result columns
    // expect.
    const TVisionSimulation protan(TVisionDeficiency::Protan), deutan(TVisionDeficiency::Deutan),
        tritan(TVisionDeficiency::Tritan), achroma(TVisionDeficiency::Achroma),
        protanHalf(TVisionDeficiency::Protan, 0.5);
    for (const TCase& c : cases) {
        const TColor color = C(c.Color);
        EXPECT_EQ(protan.Apply(color), C(c.Protan)) << c.Color;
        EXPECT_EQ(deutan.Apply(color), C(c.Deutan)) << c.Color;
        EXPECT_EQ(tritan.Apply(color), C(c.Tritan)) << c.Color;
        EXPECT_EQ(achroma.Apply(color), C(c.Achroma)) << c.Color;
        EXPECT_EQ(protanHalf.Apply(color), C(c.ProtanHalf)) << c.Color;
    }
}

TEST(VisionSimulation, SeverityEndsAndKeys)
{
    const TColor tomato = C("tomato");
    // Severity 0 and the deficiency None must both give the colour back exactly, with no rounding
    // loss on the way through linear light.
    EXPECT_EQ(TVisionSimulation(TVisionDeficiency::Deutan, 0).Apply(tomato), tomato);
    EXPECT_EQ(TVisionSimulation(TVisionDeficiency::None).Apply(tomato), tomato);
    // A severity above 1 is held at 1, so 7 gives the same colour as 1.
    EXPECT_EQ(TVisionSimulation(TVisionDeficiency::Deutan, 7).Apply(tomato),
              TVisionSimulation(TVisionDeficiency::Deutan, 1).Apply(tomato));
    EXPECT_EQ(VisionDeficiencyFromKey("tritan"), TVisionDeficiency::Tritan);
    // The key has to match whole: "tritanopia" begins with a valid key and is still refused.
    EXPECT_FALSE(VisionDeficiencyFromKey("tritanopia").has_value());
}

TEST(VisionSimulation, SeverityTypedAsNumberOrPercent)
{
    struct TCase {
        const char* Text;
        std::optional<double> Severity;
    };
    // A plain number must lie in 0 to 1 and a percentage in 0 to 100, so "1.5" and "101%" give
    // nothing. Spaces are accepted, even before the percent sign, but a decimal comma is not.
    const TCase cases[] = {
        {"0.6", 0.6},           {" 1 ", 1.0},           {"0", 0.0},
        {"60%", 0.6},           {"60 %", 0.6},          {"100%", 1.0},
        {"", std::nullopt},     {"%", std::nullopt},    {"1.5", std::nullopt},
        {"-0.1", std::nullopt}, {"101%", std::nullopt}, {"0,6", std::nullopt},
        {"nan", std::nullopt},  {"60%%", std::nullopt},
    };
    for (const TCase& c : cases) {
        const std::optional<double> got = ParseSeverity(c.Text);
        // Must stop the test on a mismatch, because the value is read from both sides below.
        ASSERT_EQ(got.has_value(), c.Severity.has_value()) << '"' << c.Text << '"';
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.Severity) << c.Text;
        }
    }
}

TEST(ConfusedPairs, RedAndGreenMergeForADeutanButNotForATritan)
{
    // Red and a green of about the same lightness fall together for red-green deficiencies;
    // the two blues are close already and so are no new confusion; white stands apart.
    const std::vector<TColor> colors = {C("#d62728"), C("#7f7f00"), C("#0000ff"), C("#0000fa"), C("#ffffff")};
    // A pair counts only if its difference is below 0.08 when simulated but was at least 0.08
    // before. The two blues fail the second condition.
    const auto deutan = FindConfusedPairs(colors, TVisionSimulation(TVisionDeficiency::Deutan), 0.08);
    ASSERT_EQ(deutan.size(), 1u);
    // First and Second are positions in the colour list: 0 is the red and 1 the green.
    EXPECT_EQ(deutan[0].First, 0);
    EXPECT_EQ(deutan[0].Second, 1);
    EXPECT_LT(deutan[0].DeltaE, 0.08);
    EXPECT_GE(deutan[0].OriginalDeltaE, 0.08);
    // Other pairs may be reported for a tritan; the test only requires that red and green are not
    // among them.
    for (const TConfusedPair& pair : FindConfusedPairs(colors, TVisionSimulation(TVisionDeficiency::Tritan), 0.08))
        EXPECT_FALSE(pair.First == 0 && pair.Second == 1);
    // With no deficiency both differences are the same, so no pair can start above the limit and
    // end below it.
    EXPECT_TRUE(FindConfusedPairs(colors, TVisionSimulation(TVisionDeficiency::None), 0.08).empty());
}

}  // namespace
}  // namespace varnel
