// The enable rules of the edit commands and the view-style group.
#include <functional>

#include "editfixture.h"

namespace varnel::test {
namespace {

using C = TCommandId;

using EnableRules = TEditFixture;

// The flags of a case stand in the same order as commands, so the two arrays must be changed
// together. Delete duplicates goes by the number of colours, not by real duplicates: "ab" has
// none, yet enables it, while "a" alone does not.
TEST_F(EnableRules, EditCommandsFollowTheActiveList)
{
    struct TCase {
        const char* Name;
        std::function<void()> Prepare;
        // cut, copy, delete, delete duplicates, select all, undo, paste, web colour
        std::array<bool, 8> Enabled;
    };
    const C commands[] = {C::acEditCut,       C::acEditCopy, C::acEditDelete, C::acEditDeleteDuplicate,
                          C::acEditSelectAll, C::acEditUndo, C::acEditPaste,  C::acToolWebColor};
    const TCase cases[] = {
        {"empty palette", [] {}, {false, false, false, false, false, false, false, true}},
        {"one colour, none selected",
         [this] { AddLetters("a"); },
         {false, false, false, false, true, true, false, true}},
        {"one colour selected",
         [this] {
             AddLetters("a");
             Select({0});
         },
         {true, true, true, false, true, true, false, true}},
        {"two colours, none selected",
         [this] { AddLetters("ab"); },
         {false, false, false, true, true, true, false, true}},
        {"after a deletion",
         [this] {
             // Deleting one of two colours leaves one, unselected, so delete duplicates goes off
             // again while select all and undo stay on.
             AddLetters("ab");
             Select({0});
             Form->Execute(C::acEditDelete);
         },
         {false, false, false, false, true, true, false, true}},
        {"after a copy",
         [this] {
             AddLetters("ab");
             Select({0});
             Form->Execute(C::acEditCopy);
             // With the selection left in place cut, copy and delete would be on as well; cleared,
             // the row differs from "two colours, none selected" by paste alone.
             Active().ClearSelection();
         },
         {false, false, false, true, true, true, true, true}},
        {"after a cut, on another page",
         [this] {
             AddLetters("ab");
             Select({1});
             Form->Execute(C::acEditCut);
             // The new page is active and empty, which turns off the commands that need colours,
             // but undo and paste stay on.
             Form->acPaletteAddExecute();
         },
         {false, false, false, false, false, true, true, true}},
        {"no page at all",
         [this] {
             AddLetters("ab");
             Select({0});
             Form->Execute(C::acEditCopy);
             // As closing the palettes does.
             Form->History()->Forget(Active().Id());
             // Forget above reads the id from the active page, so the page may be removed only
             // after that call.
             Form->Document().RemovePage(0);
             Form->History()->Clear();
         },
         {false, false, false, false, false, false, false, true}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The Prepare functions look up Form when they are called and not when the table is built,
        // so they act on what Start() has just set up.
        Start();
        c.Prepare();
        for (std::size_t i = 0; i < std::size(commands); ++i)
            EXPECT_EQ(Enabled(commands[i]), c.Enabled[i]) << CommandInfo(commands[i]).Name;
    }
}

TEST_F(EnableRules, DisabledCommandsDoNothing)
{
    AddLetters("ab");
    Form->History()->Clear();  // as if read from a file
    Form->Document().SetChanged(false);
    Platform.Boxes.clear();
    // Nothing is selected, the history is empty and nothing was copied, so these six are off.
    // Execute must then return false and leave no box, cut mark or changed flag behind.
    for (C id : {C::acEditCut, C::acEditCopy, C::acEditDelete, C::acEditUndo, C::acEditRedo, C::acEditPaste})
        EXPECT_FALSE(Form->Execute(id)) << CommandInfo(id).Name;
    EXPECT_TRUE(Platform.Boxes.empty());
    EXPECT_EQ(Names(Active()), "ab");
    EXPECT_TRUE(CutMarks(Active()).empty());
    EXPECT_FALSE(Form->Document().Changed());
}

// With one page, index 0 is both the first and the last, so neither move is possible. With two,
// index 1 can only go left and index 0 only right.
TEST_F(EnableRules, MovingPagesStopsAtTheEnds)
{
    EXPECT_FALSE(Enabled(C::acPaletteMoveLeft));
    EXPECT_FALSE(Enabled(C::acPaletteMoveRight));
    Form->acPaletteAddExecute();
    EXPECT_TRUE(Enabled(C::acPaletteMoveLeft));
    EXPECT_FALSE(Enabled(C::acPaletteMoveRight));
    Form->PageControl1Change(0);
    EXPECT_FALSE(Enabled(C::acPaletteMoveLeft));
    EXPECT_TRUE(Enabled(C::acPaletteMoveRight));
}

// Reads the style back from the check marks alone. Icon is also what comes back when nothing is
// checked, so it is the count that tells a real Icon from an empty group.
TViewStyle CheckedStyle(TMainForm& form)
{
    const std::pair<C, TViewStyle> group[] = {{C::acViewIcon, TViewStyle::Icon},
                                              {C::acViewSmallIcon, TViewStyle::SmallIcon},
                                              {C::acViewList, TViewStyle::List},
                                              {C::acViewReport, TViewStyle::Report}};
    int checked = 0;
    TViewStyle style = TViewStyle::Icon;
    for (const auto& [id, s] : group)
        if (form.IsChecked(id)) {
            ++checked;
            style = s;
        }
    EXPECT_EQ(checked, 1) << "exactly one view style is checked";
    return style;
}

// The steps name where each click lands, starting from Icon: the fourth click wraps round to Icon
// again.
TEST_F(EnableRules, ViewButtonStepsThroughTheFourStyles)
{
    const TViewStyle steps[] = {TViewStyle::SmallIcon, TViewStyle::List, TViewStyle::Report, TViewStyle::Icon};
    EXPECT_EQ(CheckedStyle(*Form), TViewStyle::Icon);
    for (TViewStyle expected : steps) {
        Form->ToolButton19Click();
        EXPECT_EQ(Active().ViewStyle(), expected);
        EXPECT_EQ(CheckedStyle(*Form), expected);
    }
}

TEST_F(EnableRules, ViewCheckFollowsTheActivePage)
{
    // This reference is used again after AddPage, so the test relies on pages staying where they
    // are when another is added.
    TPalettePage& first = Active();
    EXPECT_TRUE(Form->Execute(C::acViewReport));
    TPalettePage& second = AddPage("");
    EXPECT_EQ(second.ViewStyle(), TViewStyle::Icon);  // every page starts in large icons
    EXPECT_EQ(CheckedStyle(*Form), TViewStyle::Icon);
    Activate(first);
    EXPECT_EQ(CheckedStyle(*Form), TViewStyle::Report);
    // The first page goes from Report, the last style, round to Icon; the second was Icon before
    // and must not have moved.
    Form->ToolButton19Click();
    EXPECT_EQ(first.ViewStyle(), TViewStyle::Icon);
    EXPECT_EQ(second.ViewStyle(), TViewStyle::Icon);

    // With no page the group keeps its state and the styles do nothing.
    Form->Execute(C::acViewList);
    // Removed from the back, so that index 0 still means the first page on the next line.
    Form->Document().RemovePage(1);
    Form->Document().RemovePage(0);
    // The command still counts as run without a page, but the check stays on List, set just before
    // the pages went.
    EXPECT_TRUE(Form->Execute(C::acViewReport));
    Form->ToolButton19Click();
    EXPECT_EQ(CheckedStyle(*Form), TViewStyle::List);
}

// The window asks for the enabled and checked states whenever it is idle, which may be often
// or not at all between two edits: what it is told, and what the edits do afterwards, must
// not depend on how often it asked.
TEST_F(EnableRules, AskingOftenOrNeverGivesTheSameAnswers)
{
    struct TOutcome {
        TViewStyle Checked;
        bool Paste;
        TCopyCutMode RecordMode;
        bool PasteRan;
        // The defaulted comparison also supplies the == used at the end, over all four members.
        auto operator<=>(const TOutcome&) const = default;
    };
    // Plays one fixed script and asks for the states polls times at three points in it; 0 means
    // that nothing is asked before the outcome is taken.
    const auto run = [this](int polls) {
        const auto ask = [this, polls] {
            for (int i = 0; i < polls; ++i) {
                CheckedStyle(*Form);
                Enabled(C::acEditUndo);
                Enabled(C::acEditPaste);
            }
        };
        Start();
        TPalettePage& first = Active();
        EXPECT_TRUE(Form->Execute(C::acViewReport));
        AddLetters("abc");
        Select({0});
        Form->Execute(C::acEditCopy);
        // The copied page loses an item, so the copy can no longer be pasted.
        Select({2});
        Platform.BoxAnswers = {TMsgResult::Yes};
        Form->Execute(C::acEditDelete);
        ask();
        AddPage("");
        Form->Execute(C::acViewList);
        Activate(first);
        ask();
        TOutcome outcome;
        outcome.Paste = Enabled(C::acEditPaste);
        outcome.PasteRan = Form->Execute(C::acEditPaste);
        // Read after the paste attempt, so that a copy record changed by either the questions or
        // the refused paste shows up as a difference.
        outcome.RecordMode = Form->History()->CopyCutItems().Mode();
        // With no page left the view group shows the style of the page that was active.
        Form->Document().RemovePage(1);
        ask();
        Form->History()->Forget(first.Id());
        Form->Document().RemovePage(0);
        outcome.Checked = CheckedStyle(*Form);
        return outcome;
    };
    // The run without questions is held against fixed values first, since the later runs are only
    // compared with it and could otherwise agree on a wrong answer.
    const TOutcome never = run(0);
    EXPECT_EQ(never.Checked, TViewStyle::Report);
    EXPECT_FALSE(never.Paste);
    EXPECT_FALSE(never.PasteRan);
    for (int polls : {1, 2}) {
        const TOutcome asked = run(polls);
        EXPECT_TRUE(asked == never) << polls << " polls";
    }
}

}  // namespace
}  // namespace varnel::test
