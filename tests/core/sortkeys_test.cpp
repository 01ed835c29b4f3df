// The sort keys against published values, the natural name order, and the orders built on
// them. Reference OKLCH values: Ottosson's OKLab with the CSS Color 4 sRGB matrices (the
// conversions CSS Color 4 publishes for the sRGB primaries); luminance by WCAG 2.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "organise/itemorder.h"
#include "organise/naturalorder.h"
#include "organise/sortkeys.h"
#include "text/casefold.h"

namespace varnel::test {
namespace {

struct TKeyCase {
    const char* Name;
    TColor Color;
    double L, C, H, Luminance;
};

// oklch() of the sRGB primaries and secondaries and of greys, and their WCAG luminance.
constexpr TKeyCase kKeyCases[] = {
    {"red", RGB(255, 0, 0), 0.627955, 0.257683, 29.2339, 0.2126},
    {"lime", RGB(0, 255, 0), 0.866440, 0.294827, 142.4953, 0.7152},
    {"blue", RGB(0, 0, 255), 0.452014, 0.313214, 264.0520, 0.0722},
    {"yellow", RGB(255, 255, 0), 0.967983, 0.211006, 109.7692, 0.9278},
    {"cyan", RGB(0, 255, 255), 0.905399, 0.154550, 194.7689, 0.7874},
    {"magenta", RGB(255, 0, 255), 0.701674, 0.322491, 328.3634, 0.2848},
    {"white", RGB(255, 255, 255), 1.0, 0.0, -1, 1.0},
    {"black", RGB(0, 0, 0), 0.0, 0.0, -1, 0.0},
};

TEST(SortKeys, ColourKeysAreOklchAndWcagLuminance)
{
    for (const TKeyCase& k : kKeyCases) {
        SCOPED_TRACE(k.Name);
        EXPECT_NEAR(ColorSortValue(k.Color, TSortKey::Lightness), k.L, 1e-5);
        EXPECT_NEAR(ColorSortValue(k.Color, TSortKey::Chroma), k.C, 1e-5);
        EXPECT_NEAR(ColorSortValue(k.Color, TSortKey::Luminance), k.Luminance, 1e-4);
    }
}

TEST(SortKeys, HuePutsGreysFirstByLightnessThenHues)
{
    // Ascending hue values: the greys (lightness order), then the hues in degrees.
    const TColor order[] = {RGB(0, 0, 0),   RGB(128, 128, 128), RGB(255, 255, 255), RGB(255, 0, 0),  RGB(255, 255, 0),
                            RGB(0, 255, 0), RGB(0, 255, 255),   RGB(0, 0, 255),     RGB(255, 0, 255)};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(ColorSortValue(order[i - 1], TSortKey::Hue), ColorSortValue(order[i], TSortKey::Hue)) << i;
    // A faint tint (OKLCH chroma 0.0024) is a grey; a stronger one (0.0196) has a hue.
    EXPECT_LT(ColorSortValue(RGB(130, 128, 128), TSortKey::Hue), ColorSortValue(RGB(255, 255, 255), TSortKey::Hue));
    EXPECT_GT(ColorSortValue(RGB(144, 128, 128), TSortKey::Hue), ColorSortValue(RGB(255, 255, 255), TSortKey::Hue));
}

TEST(SortKeys, CommandLineWords)
{
    for (TSortKey key : {TSortKey::Name, TSortKey::Hue, TSortKey::Lightness, TSortKey::Chroma, TSortKey::Luminance})
        EXPECT_EQ(SortKeyByName(SortKeyName(key)), key);
    EXPECT_EQ(SortKeyByName("Hue"), std::nullopt);
    EXPECT_EQ(SortKeyByName(""), std::nullopt);
}

TEST(CaseFold, FoldsEveryScriptOneForOne)
{
    EXPECT_EQ(Folded("ABC xyz 123"), "abc xyz 123");
    EXPECT_EQ(Folded("ÄÖÜ ÀÉ"), "äöü àé");
    EXPECT_EQ(Folded("ΣΟΦΊΑ ς"), "σοφία σ");  // final sigma folds with sigma
    EXPECT_EQ(Folded("ГРУША Ёж"), "груша ёж");
    EXPECT_EQ(Folded("ＡＢＣ"), "ａｂｃ");        // full-width Latin
    EXPECT_EQ(Folded("Straße"), "straße");        // ß has no one-character folding
    EXPECT_EQ(Folded("파랑 青"), "파랑 青");      // scripts without case stay
    EXPECT_EQ(Folded("\xC3x"), "\xEF\xBF\xBDx");  // a broken sequence becomes U+FFFD
    EXPECT_EQ(FoldCase(0x212A), U'k');            // KELVIN SIGN
}

struct TNaturalCase {
    const char* A;
    const char* B;
    int Sign;
};

constexpr TNaturalCase kNaturalCases[] = {
    {"Gray 5%", "Gray 10%", -1},
    {"Gray 10%", "Gray 100%", -1},
    {"gray 5%", "GRAY 5%", 0},
    {"a2", "a10", -1},
    {"a10", "b1", -1},
    {"x01", "x1", 0},      // the same number
    {"x007y", "x7z", -1},  // ... and what follows decides
    {"Color", "Color 2", -1},
    {"", "a", -1},
    {"9", "a", -1},  // digits before letters, as in code point order
    {"Ωmega", "ωMEGA", 0},
    {"apple", "Äpfel", -1},                                // code point order after folding
    {"18446744073709551616", "18446744073709551617", -1},  // longer than any integer type
    {"가나다", "가나라", -1},
};

TEST(NaturalOrder, ComparesWithoutCaseAndNumbersByValue)
{
    for (const TNaturalCase& c : kNaturalCases) {
        const int ab = NaturalCompare(c.A, c.B), ba = NaturalCompare(c.B, c.A);
        EXPECT_EQ((ab > 0) - (ab < 0), c.Sign) << c.A << " vs " << c.B;
        EXPECT_EQ((ba > 0) - (ba < 0), -c.Sign) << c.B << " vs " << c.A;
    }
}

std::vector<TColorItem> Items(std::initializer_list<std::pair<const char*, TColor>> list)
{
    std::vector<TColorItem> items;
    for (const auto& [name, color] : list) items.push_back({name, color});
    return items;
}

TEST(SortOrder, EachKeyOrdersAndTiesKeepTheirOrder)
{
    // #505050 is lighter in luminance than blue but darker in OKLCH lightness
    // (Y 0.0802 against 0.0722; L 0.431 against 0.452): the two keys must differ here.
    const auto items = Items({{"Gray 10%", RGB(0x50, 0x50, 0x50)},
                              {"blue", RGB(0, 0, 255)},
                              {"gray 5%", RGB(255, 0, 0)},
                              {"Blue", RGB(0, 0, 255)},
                              {"yellow", RGB(255, 255, 0)}});
    struct TCase {
        TSortKey Key;
        std::vector<int> Order;
    } cases[] = {
        {TSortKey::Name, {1, 3, 2, 0, 4}},      {TSortKey::Hue, {0, 2, 4, 1, 3}},
        {TSortKey::Lightness, {0, 1, 3, 2, 4}}, {TSortKey::Chroma, {0, 4, 2, 1, 3}},
        {TSortKey::Luminance, {1, 3, 0, 2, 4}},
    };
    for (const TCase& c : cases) EXPECT_EQ(SortOrder(items, c.Key), c.Order) << SortKeyName(c.Key);
}

TEST(SortOrder, ALargePageIsInKeyOrderWithTiesInPageOrder)
{
    // More colours than one slice of the key pass, and each colour many times over, so that
    // ties meet across slices and every digit of the keys decides somewhere; greys among them.
    std::vector<TColorItem> items;
    for (std::uint32_t i = 0; i < 200'000; ++i) {
        const std::uint32_t c = (i * 2654435761u) % 5003;
        items.push_back({"", i % 11 == 0 ? RGB(c % 256, c % 256, c % 256) : static_cast<TColor>(c * 3301 & 0xFFFFFF)});
    }
    for (TSortKey key : {TSortKey::Hue, TSortKey::Lightness, TSortKey::Chroma, TSortKey::Luminance}) {
        const TItemOrder order = SortOrder(items, key);
        ASSERT_TRUE(IsOrderOf(order, static_cast<int>(items.size()))) << SortKeyName(key);
        for (std::size_t i = 1; i < order.size(); ++i) {
            const float before = ColorSortValue(items[static_cast<std::size_t>(order[i - 1])].Color, key);
            const float after = ColorSortValue(items[static_cast<std::size_t>(order[i])].Color, key);
            ASSERT_TRUE(before < after || (before == after && order[i - 1] < order[i]))
                << SortKeyName(key) << " at " << i;
        }
    }
}

TEST(ItemOrders, MoveSelectedToADropPlace)
{
    std::vector<TColorItem> items(6);
    items[1].Selected = items[4].Selected = true;
    struct TCase {
        int Drop;
        std::vector<int> Order;
    } cases[] = {
        {0, {1, 4, 0, 2, 3, 5}},  {1, {0, 1, 4, 2, 3, 5}},                           // onto a selected item: before it
        {3, {0, 2, 1, 4, 3, 5}},  {5, {0, 2, 3, 1, 4, 5}}, {6, {0, 2, 3, 5, 1, 4}},  // past the end
        {99, {0, 2, 3, 5, 1, 4}},
    };
    for (const TCase& c : cases) EXPECT_EQ(MoveSelectedOrder(items, c.Drop), c.Order) << c.Drop;
}

TEST(ItemOrders, InverseComposeReverseAndChecks)
{
    const TItemOrder order{2, 0, 3, 1};
    EXPECT_EQ(InverseOrder(order), (TItemOrder{1, 3, 0, 2}));
    EXPECT_TRUE(IsIdentityOrder(ComposeOrders(order, InverseOrder(order))));
    EXPECT_EQ(ComposeOrders(order, ReversedOrder(4)), (TItemOrder{1, 3, 0, 2}));
    EXPECT_EQ(ReversedOrder(0), TItemOrder{});
    EXPECT_TRUE(IsOrderOf(order, 4));
    EXPECT_FALSE(IsOrderOf(order, 5));
    EXPECT_FALSE(IsOrderOf(TItemOrder{0, 0, 1}, 3));
    EXPECT_FALSE(IsOrderOf(TItemOrder{0, 3, 1}, 3));
    EXPECT_FALSE(IsIdentityOrder(order));
}

}  // namespace
}  // namespace varnel::test
