// Select all, delete duplicates and the web-safe snap.
#include "editfixture.h"
#include "palette/websafe.h"

namespace varnel::test {
namespace {

using C = TCommandId;

using WholePalette = TEditFixture;

TEST_F(WholePalette, SelectAllSelectsEveryItem)
{
    // Select all runs on a page of one item and again after two more are added, so the expected
    // indices go from {0} to {0, 1, 2}.
    AddLetters("a");
    Form->Execute(C::acEditSelectAll);
    EXPECT_EQ(Selected(Active()), std::vector<int>{0});
    AddLetters("bc");
    Form->Execute(C::acEditSelectAll);
    EXPECT_EQ(Selected(Active()), (std::vector<int>{0, 1, 2}));
}

TEST_F(WholePalette, DeleteDuplicatesKeepsTheFirstOfEachColour)
{
    // The five items stand as A1, B1, A2, C1, B2, so indices 2 and 4 hold the repeated colours.
    // These two are also the selected ones, which is why the selected count must fall to 0 and not
    // pass to a survivor.
    const TColor a = RGB(1, 1, 1), b = RGB(2, 2, 2), c = RGB(3, 3, 3);
    const std::pair<const char*, TColor> items[] = {{"A1", a}, {"B1", b}, {"A2", a}, {"C1", c}, {"B2", b}};
    for (const auto& [name, color] : items) Form->AddColorItem(name, color, false);
    Select({2, 4});
    // Adding items can mark the document too, so the flag is cleared here and Changed() below
    // speaks for the command alone.
    Form->Document().SetChanged(false);

    EXPECT_TRUE(Form->Execute(C::acEditDeleteDuplicate));
    EXPECT_EQ(Names(Active()), "A1B1C1");
    // C1 stood at index 3 and moves to 2 once A2 is gone. Its colour must move along with its
    // name.
    EXPECT_EQ(Active().Item(2).Color, c);
    EXPECT_EQ(Active().SelectedCount(), 0);
    EXPECT_EQ(Platform.Status(), "Total 3 Colors");
    EXPECT_TRUE(Form->Document().Changed());
    EXPECT_EQ(Platform.BusyDepth, 0);
}

TEST_F(WholePalette, DeleteDuplicatesWithoutDuplicatesChangesNothing)
{
    AddLetters("abc");
    Select({1});
    Form->Document().SetChanged(false);
    // Taken before the command, because a removal pass that removes nothing must not advance the
    // generation either.
    const auto generation = Active().RemovalGeneration();
    Form->Execute(C::acEditDeleteDuplicate);
    EXPECT_EQ(Names(Active()), "abc");
    EXPECT_EQ(Selected(Active()), std::vector<int>{1});
    EXPECT_FALSE(Form->Document().Changed());
    EXPECT_EQ(Active().RemovalGeneration(), generation);
}

// The rule as a plain search: the lowest level wins unless another is strictly nearer.
int NearestLevelBySearch(int value)
{
    // Levels lie 51 apart, an odd distance, so no whole value is midway and the strict comparison
    // has no tie to settle: 25 is 25 away from 0 and 26 away from 51, so it stays at 0.
    int best = 0;
    for (int level = 51; level <= 255; level += 51)
        if (std::abs(level - value) < std::abs(best - value)) best = level;
    return best;
}

TEST(WebSafe, ChannelsSnapToTheNearestLevel)
{
    // Apart from the two ends, the values come in neighbours on both sides of each switch, such as
    // 25 and 26, where the result jumps from 0 to 51.
    const std::pair<int, int> boundaries[] = {
        {0, 0},     {25, 0},    {26, 51},   {76, 51},   {77, 102},  {127, 102},
        {128, 153}, {178, 153}, {179, 204}, {229, 204}, {230, 255}, {255, 255},
    };
    for (const auto& [value, level] : boundaries) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ToWebSafeChannel(value), level);
        EXPECT_EQ(ToWebSafeColor(RGB(value, value, value)), RGB(level, level, level));
    }
    for (int v = 0; v < 256; ++v) EXPECT_EQ(ToWebSafeChannel(v), NearestLevelBySearch(v)) << v;

    // 130 is 28 above 102 and 23 below 153, so green goes up; 10 falls to 0 and 240 rises to 255.
    EXPECT_EQ(ToWebSafeColor(RGB(10, 130, 240)), RGB(0, 153, 255));
    // Each channel on its own, and the top byte of a system colour does not survive.
    EXPECT_EQ(ToWebSafeColor(RGB(230, 0, 26)), RGB(255, 0, 51));
    // The low byte is red, and its 5 snaps to 0. The result equals plain black only if the 0xFF at
    // the top is dropped.
    EXPECT_EQ(ToWebSafeColor(static_cast<TColor>(0xFF000005u)), RGB(0, 0, 0));
}

TEST_F(WholePalette, WebSafeSnapRecoloursAndRenamesEveryItem)
{
    Form->AddColorItem("mine", RGB(51, 102, 153), false);  // web-safe already
    Form->AddColorItem("other", RGB(10, 130, 240), false);
    // Both options are set after the items exist, so they can affect the snap but not the adding.
    Form->Settings().OptionDefaultCaption = 1;
    Form->Settings().OptionBorderColor = -2;

    struct TCase {
        TMsgResult Answer;
        const char* Name0;
        const char* Name1;
        TColor Color1;
    };
    // The No row has to come first: it expects the names and colours as added, and the Yes row
    // overwrites them. The new names are the snapped channels in hex, so 51, 102, 153 gives
    // 336699.
    const TCase cases[] = {
        {TMsgResult::No, "mine", "other", RGB(10, 130, 240)},
        {TMsgResult::Yes, "336699", "0099FF", RGB(0, 153, 255)},
    };
    for (const TCase& c : cases) {
        Form->Document().SetChanged(false);
        Platform.Boxes.clear();
        Platform.BoxAnswers = {c.Answer};
        // Execute returns true for the No answer as well; a refusal shows only in the unchanged
        // items and document flag.
        EXPECT_TRUE(Form->Execute(C::acToolWebColor));
        ASSERT_EQ(Platform.Boxes.size(), 1u);
        EXPECT_EQ(Platform.Boxes[0].Text, Form->Messages().msgWebColor);
        EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::YesNo);
        EXPECT_EQ(Active().Item(0).Name, c.Name0);
        EXPECT_EQ(Active().Item(1).Name, c.Name1);
        EXPECT_EQ(Active().Item(1).Color, c.Color1);
        EXPECT_EQ(Form->Document().Changed(), c.Answer == TMsgResult::Yes);
        EXPECT_EQ(Platform.BusyDepth, 0);
    }
    EXPECT_EQ(Active().Item(1).Frame, clNoFrame);
}

// Counts what the views would hear.
struct TCountingObserver : TPageObserver {
    int Appended = 0, Changed = 0, Reset = 0;
    void ItemsAppended(const TPalettePage&, int, int) override { ++Appended; }
    void ItemsChanged(const TPalettePage&, int, int) override { ++Changed; }
    void ItemsReset(const TPalettePage&) override { ++Reset; }
    // Not counted, so a PageChanged call does not use up a command's allowance.
    void PageChanged(const TPalettePage&) override {}
};

TEST_F(WholePalette, EditsOfManyItemsReachTheViewsInFewNotifications)
{
    struct TCase {
        const char* Name;
        C Command;
        int MaxNotifications;
    };
    const TCase cases[] = {
        {"web-safe snap", C::acToolWebColor, 1}, {"delete duplicates", C::acEditDeleteDuplicate, 1},
        {"select all", C::acEditSelectAll, 1},   {"cut", C::acEditCut, 1},
        {"delete", C::acEditDelete, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The commands change the items or their selection, so each case calls Start() and fills
        // the page again.
        Start();
        // i % 100 makes each colour appear twice, which gives delete duplicates 100 items to
        // remove.
        for (int i = 0; i < 200; ++i) Form->AddColorItem("", RGB(i % 100, 7, 9), false);
        // Selecting the even indices leaves 100 separate runs of one item, so a notification for
        // each item or run would go far over the limit.
        for (int i = 0; i < 200; i += 2) Active().SetSelected(i, true);
        TCountingObserver observer;
        // Attached only after the page is filled, so the 200 additions are not counted.
        Form->Document().SetPageObserver(&observer);
        ASSERT_TRUE(Form->Execute(c.Command));
        EXPECT_GT(observer.Appended + observer.Changed + observer.Reset, 0);
        EXPECT_LE(observer.Appended + observer.Changed + observer.Reset, c.MaxNotifications);
        // The observer is local to this pass of the loop, so the document must let go of it before
        // it is destroyed.
        Form->Document().SetPageObserver(nullptr);
    }
}

}  // namespace
}  // namespace varnel::test
