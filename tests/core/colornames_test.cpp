#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "color/colornameindex.h"
#include "color/colorspace.h"
#include "color/cssnames.h"
#include "color/measures.h"

namespace varnel {
namespace {

// The nearest name by trying every one, in double precision.
double BruteForceDistance(std::span<const TColorName> names, TColor c)
{
    double best = std::numeric_limits<double>::infinity();
    const TColorOklab p = ToOklab(c);
    for (const TColorName& n : names) best = std::min(best, DeltaEOK(ToOklab(n.Color), p));
    return best;
}

std::vector<TColor> RandomColors(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<TColor> colors(count);
    for (TColor& c : colors) c = static_cast<TColor>(random() & 0xFFFFFF);
    return colors;
}

TEST(ColorNames, EveryCssNamedColourIsItsOwnNearestName)
{
    const TColorNameIndex& index = BundledColorNames();
    for (const TNamedColor& css : CssNamedColors()) {
        const auto match = index.Nearest(css.Color);
        ASSERT_TRUE(match) << css.Name;
        EXPECT_EQ(match->Distance, 0.0) << css.Name;
        EXPECT_EQ(match->Color, css.Color) << css.Name;
        // A CSS name, not a list name of the same colour (aqua and cyan share one).
        EXPECT_EQ(FindCssNamedColor(match->Name), css.Color) << css.Name << " found " << match->Name;
    }
}

TEST(ColorNames, BundledListIsReadWhole)
{
    const auto list = BundledListNames();
    EXPECT_EQ(list.size(), 31881u);  // the count the list publishes
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().Name, "100 Mph");
    EXPECT_EQ(list.front().Color, RGB(0xC9, 0x3F, 0x38));
    // Every colour of the list is its own nearest entry.
    const TColorNameIndex& index = BundledColorNames();
    // One entry per colour: the list's own colours, and those of the 139 distinct CSS
    // colours that the list does not hold already.
    EXPECT_GE(index.Size(), 31881u);
    EXPECT_LE(index.Size(), 31881u + 139u);
    for (std::size_t i = 0; i < list.size(); i += 97) EXPECT_EQ(index.Nearest(list[i].Color)->Distance, 0.0);
}

TEST(ColorNames, TreeFindsWhatTryingEveryNameFinds)
{
    const std::vector<TColor> palette = RandomColors(700, 1);
    std::vector<std::string> text;
    for (std::size_t i = 0; i < palette.size(); ++i) text.push_back("n" + std::to_string(i));
    std::vector<TColorName> names;
    for (std::size_t i = 0; i < palette.size(); ++i) names.push_back({text[i], palette[i]});
    const TColorNameIndex small(names);

    for (TColor c : RandomColors(2000, 2)) {
        const auto match = small.Nearest(c);
        ASSERT_TRUE(match);
        EXPECT_NEAR(DeltaEOK(match->Color, c), BruteForceDistance(names, c), 1e-5) << ColorToHtmlRGB(c);
        EXPECT_NEAR(match->Distance, DeltaEOK(match->Color, c), 1e-5) << ColorToHtmlRGB(c);
    }
    std::vector<TColorName> all;
    for (const TNamedColor& n : CssNamedColors()) all.push_back({n.Name, n.Color});
    for (const TColorName& n : BundledListNames()) all.push_back(n);
    for (TColor c : RandomColors(200, 3))
        EXPECT_NEAR(BundledColorNames().Nearest(c)->Distance, BruteForceDistance(all, c), 1e-5) << ColorToHtmlRGB(c);
}

TEST(ColorNames, EdgeCasesOfTheIndex)
{
    EXPECT_FALSE(TColorNameIndex({}).Nearest(clWhite));

    const TColorName one[] = {{"Only", RGB(10, 20, 30)}};
    const auto only = TColorNameIndex(one).Nearest(clWhite);
    ASSERT_TRUE(only);
    EXPECT_EQ(only->Name, "Only");
    EXPECT_NEAR(only->Distance, DeltaEOK(RGB(10, 20, 30), clWhite), 1e-5);

    // Of two names of one colour the first is kept; system-colour bits are not a colour.
    const TColorName twins[] = {{"First", RGB(1, 2, 3)}, {"Second", RGB(1, 2, 3)}, {"Far", clWhite}};
    const TColorNameIndex index(twins);
    EXPECT_EQ(index.Size(), 2u);
    EXPECT_EQ(index.Nearest(RGB(1, 2, 3))->Name, "First");
    EXPECT_EQ(index.Nearest(static_cast<TColor>(0xFF000000u | RGB(1, 2, 3)))->Name, "First");
}

}  // namespace
}  // namespace varnel
