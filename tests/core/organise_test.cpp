// Sorting a page, turning it round and moving its colours by drag, through the commands.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editfixture.h"

namespace varnel::test {
namespace {

using C = TCommandId;

class Organise : public TEditFixture {
protected:
    // Names and colours whose orders by each key differ: "b" is light, "c" red, "a" dark.
    void AddMixed()
    {
        // Two names differ only in letter case, so a name sort that ignores case finds them equal
        // and must leave them as they were added, "Item 9" before "ITEM 9". The numbers in the
        // names are 9, 10 and 100, which plain text order would place as 10, 100, 9.
        Form->AddColorItem("item 10", RGB(250, 250, 250), false);  // 0: light grey
        Form->AddColorItem("Item 9", RGB(255, 0, 0), false);       // 1: red
        Form->AddColorItem("item 100", RGB(0, 0, 255), false);     // 2: blue
        Form->AddColorItem("ITEM 9", RGB(20, 20, 20), false);      // 3: dark grey
    }
};

TEST_F(Organise, SortCommandsOrderThePageAndMarkItChanged)
{
    // Hue puts the greys first, dark before light, then red and blue. Under HSL lightness pure red
    // and pure blue would tie and a stable sort would leave red first; blue before red needs a
    // measure that ranks blue darker.
    struct TCase {
        C Command;
        std::vector<std::string> Names;
    } cases[] = {
        {C::acEditSortName, {"Item 9", "ITEM 9", "item 10", "item 100"}},
        {C::acEditSortHue, {"ITEM 9", "item 10", "Item 9", "item 100"}},
        {C::acEditSortLightness, {"ITEM 9", "item 100", "Item 9", "item 10"}},
        {C::acEditSortLuminance, {"ITEM 9", "item 100", "Item 9", "item 10"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(CommandInfo(c.Command).Name);
        Form->Document().SetChanged(false);
        Form->acFileNewExecute();
        AddMixed();
        // Cleared again after filling the page, so that the flag checked below can only come from
        // the sort.
        Form->Document().SetChanged(false);
        EXPECT_TRUE(Form->Execute(c.Command));
        std::vector<std::string> names;
        for (const TColorItem& item : Active().Items()) names.push_back(item.Name);
        EXPECT_EQ(names, c.Names);
        EXPECT_TRUE(Form->Document().Changed());
        // A busy state entered during the sort must be left again by its end.
        EXPECT_EQ(Platform.BusyDepth, 0);
    }
}

TEST_F(Organise, SelectionAndFocusTravelWithTheirColours)
{
    AddMixed();
    Select({1});  // red
    Active().SetFocusedIndex(1);
    // By lightness the order is dark grey, blue, red, light grey, so red goes from position 1 to
    // 2, and its selection and focus must go with it.
    Form->Execute(C::acEditSortLightness);
    EXPECT_EQ(Active().Item(2).Name, "Item 9");
    EXPECT_EQ(Selected(Active()), std::vector<int>{2});
    EXPECT_EQ(Active().FocusedIndex(), 2);
}

TEST_F(Organise, AnOrderThatMovesNothingLeavesThePageUnchanged)
{
    AddLetters("abc");  // already in name order
    Form->Document().SetChanged(false);
    // The generation is compared as well as the flag: a sort that yields the order already there
    // must not count as colours leaving the page.
    const auto generation = Active().RemovalGeneration();
    Form->Execute(C::acEditSortName);
    EXPECT_FALSE(Form->Document().Changed());
    EXPECT_EQ(Active().RemovalGeneration(), generation);
}

TEST_F(Organise, ReverseTurnsTheCurrentOrderRound)
{
    // The letters are out of name order on purpose: turning positions round gives "bca", where a
    // descending name sort would give "cba".
    AddLetters("acb");
    Form->Execute(C::acEditSortReverse);
    EXPECT_EQ(Names(Active()), "bca");
    Form->Execute(C::acEditSortReverse);
    EXPECT_EQ(Names(Active()), "acb");
}

TEST_F(Organise, SortWithReverseIsTheSortTurnedRound)
{
    // The command line's --reverse: equal names come out in the opposite order too, as
    // Sort and then Reverse in the window give.
    for (const char* name : {"b", "A", "a", "c"}) Form->AddColorItem(name, clBlack, false);
    // The stable sort gives A, a, b, c, and turning that round gives c, b, a, A. A descending sort
    // that kept equal names as added would end in "Aa" instead.
    Form->SortPage(Active(), TSortKey::Name, true);
    EXPECT_EQ(Names(Active()), "cbaA");
}

TEST_F(Organise, SortNeedsTwoColours)
{
    for (C id : {C::acEditSortName, C::acEditSortHue, C::acEditSortReverse}) EXPECT_FALSE(Enabled(id));
    // AddLetters appends, so the second call brings the page to two colours, the least that can
    // change places.
    AddLetters("a");
    EXPECT_FALSE(Enabled(C::acEditSortChroma));
    AddLetters("b");
    EXPECT_TRUE(Enabled(C::acEditSortChroma));
}

TEST_F(Organise, DragMovesTheSelectionBeforeTheDropItem)
{
    AddLetters("abcdef");
    Select({1, 4});
    Form->Document().SetChanged(false);
    // The drop index counts positions before anything is lifted out. With b and e selected and d
    // at 3, both land before d in their own order: a c b e d f.
    Form->ListViewDragReorder(Active(), 3);
    EXPECT_EQ(Names(Active()), "acbedf");
    EXPECT_EQ(Selected(Active()), (std::vector<int>{2, 3}));
    EXPECT_TRUE(Form->Document().Changed());

    // The item count as drop index means the end of the page. The selection is still b and e, now
    // at 2 and 3.
    Form->ListViewDragReorder(Active(), Active().Count());
    EXPECT_EQ(Names(Active()), "acdfbe");
}

TEST_F(Organise, AReorderMakesAnEarlierCutUnpastable)
{
    // The cut record names positions; once the colours have changed places they would paste
    // the wrong colours, so the cut ends as it does when colours leave the page.
    AddLetters("abc");
    Select({0});
    Form->Execute(C::acEditCut);
    // Checked first, since without a cut mark the expectations after the reverse would hold for
    // nothing.
    ASSERT_EQ(CutMarks(Active()), std::vector<int>{0});
    Form->Execute(C::acEditSortReverse);
    EXPECT_EQ(CutMarks(Active()), std::vector<int>{});
    EXPECT_FALSE(Enabled(C::acEditPaste));
}

TEST_F(Organise, SortsAndDragsAreStepsOfTheHistory)
{
    // Set before the captions are read, as they are compared with English text.
    Form->Messages() = EnglishMessages();
    AddLetters("cab");
    Form->Execute(C::acEditSortName);
    EXPECT_EQ(Names(Active()), "abc");
    EXPECT_EQ(Form->CommandCaption(C::acEditUndo).value_or(""), "&Undo Sort");
    Select({0});
    Form->ListViewDragReorder(Active(), Active().Count());
    EXPECT_EQ(Names(Active()), "bca");
    EXPECT_EQ(Form->CommandCaption(C::acEditUndo).value_or(""), "&Undo Reorder");

    // Steps come off last first: the drag, then the sort. The redo then brings back the sort
    // alone.
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Names(Active()), "abc");
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Names(Active()), "cab");
    Form->Execute(C::acEditRedo);
    EXPECT_EQ(Names(Active()), "abc");
}

TEST(PageOrder, ApplyOrderRefusesWhatIsNoOrderOfTheItems)
{
    TPalettePage page(1, "p", clWhite);
    for (const char* name : {"a", "b", "c"}) page.Append({name, clBlack});
    // Each is refused for its own reason: too short, 1 given twice, 3 past the last index, and a
    // negative index.
    for (const TItemOrder& bad : {TItemOrder{0, 1}, TItemOrder{0, 1, 1}, TItemOrder{0, 1, 3}, TItemOrder{-1, 0, 1}})
        EXPECT_FALSE(page.ApplyOrder(bad));
    EXPECT_EQ(page.Item(0).Name + page.Item(1).Name + page.Item(2).Name, "abc");
    // Entry i names the old index of the item that comes to position i, so {2, 0, 1} gives c, a,
    // b. Read the other way round it would give "bca", which is why this order tells the two
    // meanings apart.
    EXPECT_TRUE(page.ApplyOrder(TItemOrder{2, 0, 1}));
    EXPECT_EQ(page.Item(0).Name + page.Item(1).Name + page.Item(2).Name, "cab");
}

TEST(PageOrder, ALargePageMovesEveryItemWithItsSelectionAndFocus)
{
    // Large enough that the items are gathered in slices at once.
    constexpr int kCount = 300'000;
    TPalettePage page(1, "p", clWhite);
    std::vector<TColorItem> items;
    for (int i = 0; i < kCount; ++i) items.push_back({"colour number " + std::to_string(i), static_cast<TColor>(i)});
    page.AppendMany(std::move(items));
    page.SetSelected(7, true);
    page.SetSelected(kCount - 1, true);
    page.SetFocusedIndex(kCount - 1);
    TItemOrder order(kCount);
    // 7919 is prime and does not divide 300000, so multiplying by it modulo the count reaches each
    // index exactly once. The product goes up to about 2.4 billion, beyond a 32-bit int, hence the
    // 64-bit step.
    for (int i = 0; i < kCount; ++i)
        order[static_cast<std::size_t>(i)] = static_cast<int>((static_cast<std::int64_t>(i) * 7919) % kCount);
    ASSERT_TRUE(page.ApplyOrder(order));
    for (int i = 0; i < kCount; ++i) {
        const int from = order[static_cast<std::size_t>(i)];
        ASSERT_EQ(page.Item(i).Name, "colour number " + std::to_string(from)) << i;
        ASSERT_EQ(page.Item(i).Color, static_cast<TColor>(from)) << i;
    }
    // The order maps new positions to old ones; its inverse tells where old items 7 and kCount - 1
    // have gone.
    const TItemOrder back = InverseOrder(order);
    std::vector<int> selected{back[7], back[kCount - 1]};
    // The selected indexes are expected in ascending order, whichever of the two items now comes
    // first.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(page.SelectedIndexes(), selected);
    EXPECT_EQ(page.FocusedIndex(), back[kCount - 1]);
}

}  // namespace
}  // namespace varnel::test
