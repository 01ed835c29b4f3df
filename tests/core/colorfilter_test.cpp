// The filter rules over a small page, and the filter through the main window's logic: it
// hides colours, changes none, and the commands act on what it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/filtercount.h"
#include "editfixture.h"
#include "organise/colorfilter.h"
#include "organise/filterindex.h"

namespace varnel::test {
namespace {

// Names in several scripts and cases; colours for the hex and nearness rules. Distances
// from red (#FF0000) in OKLab, from its published OKLab (0.627955, 0.224863, 0.125846):
// #FE0000 is 0.002 away and #800000 0.2716 (both lie on red's line through black: sRGB
// scales linear light, and OKLab scales with its cube root, by 0.9970 and 0.6000).
std::vector<TColorItem> Fixture()
{
    return {
        {"Sky Blue", RGB(0x87, 0xCE, 0xEB)},  // 0
        {"Ärger", RGB(0x12, 0x34, 0x56)},     // 1
        {"ГРУША", RGB(0x12, 0xA0, 0x00)},     // 2
        {"#12AB34", RGB(0x12, 0xAB, 0x34)},   // 3
        {"파랑", RGB(0, 0, 255)},             // 4
        {"maroon", RGB(0x80, 0, 0)},          // 5
        {"almost red", RGB(0xFE, 0, 0)},      // 6
        {"Red", RGB(0xFF, 0, 0)},             // 7
        {"near miss", RGB(0, 0, 0)},          // 8
    };
}

struct TRuleCase {
    const char* Text;
    std::vector<int> Rows;
    double Distance = kDefaultNearDistance;
};

const TRuleCase kRuleCases[] = {
    {"", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"  sky  ", {0}},
    {"SKY BLUE", {0}},
    {"ärger", {1}},
    {"ÄRGER", {1}},
    {"груша", {2}},
    {"파랑", {4}},
    {"#12a", {2, 3}},  // by the hex form; #12AB34 is also its name
    {"12A", {2, 3}},
    {"12ab34", {3}},
    {"#123", {1}},
    {"#1234567", {}},  // seven digits are no hex prefix, and no name holds them
    {"12g", {}},
    {"red", {6, 7}},
    {"near #ff0000", {7, 6}},  // nearest first
    {"NEAR red", {7, 6}},      // any colour text
    {"near rgb(255 0 0)", {7, 6, 5}, 0.3},
    {"near color(display-p3 0.9175 0.2003 0.1386)", {7, 6, 5}, 0.3},  // sRGB red in P3
    {"near red", {7, 6, 5}, 0.3},
    {"near red", {7, 6}, 0.25},
    {"near miss", {8}},  // not a colour: searched as a name
    {"near", {8}},
    {"nearred", {}},
};

TEST(ColorFilter, Rules)
{
    const std::vector<TColorItem> items = Fixture();
    // The same rules read item by item and through the index kept between keystrokes.
    TFilterIndex index;
    index.Prepare(items, 1, 0, true, true);
    for (const TRuleCase& c : kRuleCases) {
        const TColorFilter filter = ParseColorFilter(c.Text);
        EXPECT_EQ(FilterRows(items, filter, c.Distance), c.Rows) << '"' << c.Text << "\" " << c.Distance;
        EXPECT_EQ(index.Rows(items, filter, c.Distance), c.Rows) << "indexed: \"" << c.Text << "\" " << c.Distance;
    }
}

TEST(ColorFilter, IndexFindsTheNamesOfDenseAndSparseHits)
{
    // Thousands of names, so that a hit's name is looked for far from the last one and right
    // beside it; some names hold the text twice, and the last name holds it at its end.
    std::vector<TColorItem> items;
    for (int i = 0; i < 3000; ++i)
        items.push_back({"Colour " + std::to_string(i) + (i % 7 == 0 ? " 11" : ""), RGB(i, 0, 0)});
    TFilterIndex index;
    index.Prepare(items, 1, 0, true, false);
    for (const char* text : {"c", "colour", "1", "11", "2999", "0 1", "77", "9 11", "zz"}) {
        const TColorFilter filter = ParseColorFilter(text);
        EXPECT_EQ(index.Rows(items, filter, kDefaultNearDistance), FilterRows(items, filter)) << text;
    }
    EXPECT_EQ(index.Rows(items, ParseColorFilter("2999"), kDefaultNearDistance), std::vector<int>{2999});
    EXPECT_EQ(index.Rows(items, ParseColorFilter("c"), kDefaultNearDistance).size(), items.size());

    // A page large enough to be searched in slices at once: the rows still come in page
    // order, hits on both sides of every slice's edge, and the hex rule merged in.
    std::vector<TColorItem> large;
    for (int i = 0; i < 300'000; ++i) large.push_back({"n" + std::to_string(i), static_cast<TColor>(i * 37)});
    TFilterIndex largeIndex;
    largeIndex.Prepare(large, 2, 0, true, false);
    for (const char* text : {"n", "1", "99", "65535", "n65536", "299999", "a", "#0a"}) {
        const TColorFilter filter = ParseColorFilter(text);
        EXPECT_EQ(largeIndex.Rows(large, filter, kDefaultNearDistance), FilterRows(large, filter)) << text;
    }
}

TEST(ColorFilter, KindsAndTheReasonANearTextIsNoColour)
{
    EXPECT_EQ(ParseColorFilter(" \t").Kind, TFilterKind::All);
    const TColorFilter near = ParseColorFilter("near tomato");
    EXPECT_EQ(near.Kind, TFilterKind::Near);
    EXPECT_EQ(near.NearColor, RGB(255, 99, 71));
    const TColorFilter miss = ParseColorFilter("near #12");
    EXPECT_EQ(miss.Kind, TFilterKind::Text);
    ASSERT_TRUE(miss.NearError.has_value());
    EXPECT_EQ(miss.NearError->Fault, TColorTextFault::BadHex);
}

using PageFilter = TEditFixture;

TEST_F(PageFilter, HidesWithoutChangingAndTakesTheSelectionOffHiddenColours)
{
    AddLetters("abcab");
    Select({0, 1, 3});
    Form->Document().SetChanged(false);
    Form->SetFilter("a", kDefaultNearDistance);
    EXPECT_TRUE(Form->Filter().Shows(Active()));
    EXPECT_EQ(Form->Filter().Rows(), (std::vector<int>{0, 3}));
    EXPECT_EQ(Names(Active()), "abcab");
    EXPECT_EQ(Selected(Active()), (std::vector<int>{0, 3}));
    EXPECT_FALSE(Form->Document().Changed());

    // Delete acts on what shows.
    Platform.BoxAnswers.push_back(TMsgResult::Yes);
    Form->Execute(TCommandId::acEditDelete);
    EXPECT_EQ(Names(Active()), "bcb");
}

TEST_F(PageFilter, TheCountSaysWhenNearWasGivenNoColour)
{
    AddLetters("abc");
    struct TCase {
        const char* Text;
        const char* Count;
        bool NotAColour;
    };
    const TCase cases[] = {{"a", "1 / 3", false},
                           {"near #zz", "0 / 3", true},
                           {"near rgb(1 2", "0 / 3", true},
                           {"near #000000", "", false},
                           {"", "", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Form->SetFilter(c.Text, kDefaultNearDistance);
        const TFilterCount count = FilterCount(Form->Filter(), Active().Count(), Form->Messages());
        if (*c.Count) {
            EXPECT_EQ(count.Text.substr(0, std::string(c.Count).size()), c.Count);
        }
        const bool said = count.Text.find(Form->Messages().msgFilterNotAColor) != std::string::npos;
        EXPECT_EQ(said, c.NotAColour) << count.Text;
        // The parser's reason, for the pointer's hint.
        EXPECT_EQ(count.Reason.empty(), !c.NotAColour);
    }
}

TEST_F(PageFilter, SelectAllSelectsWhatShows)
{
    AddLetters("abcab");
    Form->SetFilter("b", kDefaultNearDistance);
    Form->Execute(TCommandId::acEditSelectAll);
    EXPECT_EQ(Selected(Active()), (std::vector<int>{1, 4}));
    Form->ClearFilter();
    EXPECT_FALSE(Form->Filter().Active());
    Form->Execute(TCommandId::acEditSelectAll);
    EXPECT_EQ(Active().SelectedCount(), 5);
}

TEST_F(PageFilter, SeesRenamedAndRecolouredItemsAtTheNextKeystroke)
{
    // What the filter keeps of the names and colours must not outlive a change to them.
    AddLetters("ab");
    Form->SetFilter("a", kDefaultNearDistance);
    Active().SetItemName(1, "ca");
    Form->SetFilter("a", kDefaultNearDistance * 2);
    EXPECT_EQ(Form->Filter().Rows(), (std::vector<int>{0, 1}));
    Form->SetFilter("near #ff0000", kDefaultNearDistance);
    EXPECT_EQ(Form->Filter().Rows(), std::vector<int>{});
    Form->SetItemColor(Active(), 0, clRed);
    Form->SetFilter("near #ff0000", kDefaultNearDistance);
    EXPECT_EQ(Form->Filter().Rows(), std::vector<int>{0});
}

TEST_F(PageFilter, AnEmptiedFieldStillSeesChangesMadeMeanwhile)
{
    // What the filter read is kept while the text is empty; a change made then must show.
    AddLetters("ab");
    Form->SetFilter("a", kDefaultNearDistance);
    Form->SetFilter("", kDefaultNearDistance);
    Active().SetItemName(1, "ca");
    Form->SetFilter("a", kDefaultNearDistance);
    EXPECT_EQ(Form->Filter().Rows(), (std::vector<int>{0, 1}));
    Form->ClearFilter();
    Active().SetItemName(0, "b");
    Form->SetFilter("a", kDefaultNearDistance);
    EXPECT_EQ(Form->Filter().Rows(), std::vector<int>{1});
}

TEST_F(PageFilter, FollowsTheActivePageAndItsNewColours)
{
    TPalettePage& first = Active();
    AddLetters("ab");
    TPalettePage& second = AddPage("bab");
    Form->SetFilter("a", kDefaultNearDistance);
    EXPECT_TRUE(Form->Filter().Shows(second));
    EXPECT_EQ(Form->Filter().Rows(), std::vector<int>{1});

    Activate(first);
    Form->FilterFollowPage();  // the window does this when the tab changes
    EXPECT_FALSE(Form->Filter().Shows(second));
    EXPECT_EQ(Form->Filter().Rows(), std::vector<int>{0});

    AddLetters("ca");
    Form->FilterFollowPage();  // ... and when the page gains colours
    EXPECT_EQ(Form->Filter().Rows(), (std::vector<int>{0, 3}));
    EXPECT_EQ(Form->Filter().RowOf(3), 1);
    EXPECT_EQ(Form->Filter().RowOf(2), -1);
}

}  // namespace
}  // namespace varnel::test
