// Delete with its question, and undoing it.
#include "editfixture.h"

namespace varnel::test {
namespace {

using C = TCommandId;

class DeleteUndo : public TEditFixture {
protected:
    // Ten colours a..j, with c, f and h (indexes 2, 5, 7) selected, as if just opened.
    TPalettePage& TenWithThreeSelected()
    {
        AddLetters("abcdefghij");
        Select({2, 5, 7});
        // Adding the letters must not count as a step or a change. With both cleared, Undo being
        // enabled and Changed() being true can come only from what the test does next.
        Form->History()->Clear();
        Form->Document().SetChanged(false);
        return Active();
    }
};

TEST_F(DeleteUndo, QuestionIsTheCountFollowedByTheMessage)
{
    struct TCase {
        TMsgResult Answer;
        const char* Names;
        bool Changed;
    };
    // Yes has to stay last: the checks after the loop read the state this case leaves behind.
    const TCase cases[] = {
        {TMsgResult::No, "abcdefghij", false},
        {TMsgResult::Yes, "abdegij", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Names);
        // Each answer gets a fresh start, so the page reference has to be taken again after it.
        Start();
        TPalettePage& page = TenWithThreeSelected();
        Platform.Boxes.clear();
        Platform.BoxAnswers = {c.Answer};
        EXPECT_TRUE(Form->Execute(C::acEditDelete));

        ASSERT_EQ(Platform.Boxes.size(), 1u);
        // The number stands directly before the message, with no space added here; 3 is the count
        // of selected colours, not of the page.
        EXPECT_EQ(Platform.Boxes[0].Text, "3" + Form->Messages().msgDeleteColors);
        EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::YesNo);
        EXPECT_EQ(Names(page), c.Names);
        EXPECT_EQ(Form->Document().Changed(), c.Changed);
        EXPECT_EQ(Enabled(C::acEditUndo), c.Changed);
        // A busy state that was begun has to be ended on both paths, also when the answer is No.
        EXPECT_EQ(Platform.BusyDepth, 0);
    }
    // Ten colours less the three deleted.
    EXPECT_EQ(Platform.Status(), "Total 7 Colors");
    EXPECT_TRUE(Selected(Active()).empty());
}

TEST_F(DeleteUndo, UndoPutsTheColoursBackWhereTheyWere)
{
    TPalettePage& page = TenWithThreeSelected();
    Form->Execute(C::acEditDelete);
    // Drops the calls made by the deletion, so the single call expected below belongs to the undo.
    Platform.BusyCalls = 0;
    EXPECT_TRUE(Form->Execute(C::acEditUndo));
    EXPECT_EQ(Names(page), "abcdefghij");
    EXPECT_EQ(Selected(page), (std::vector<int>{2, 5, 7}));
    // The names alone would not show a colour restored wrongly, so the colour is worked out again
    // from the letter, and the frame from the colour and the border option.
    for (int i : {2, 5, 7}) {
        const TColorItem& item = page.Item(i);
        EXPECT_EQ(item.Color, LetterColor(item.Name[0])) << i;
        EXPECT_EQ(item.Frame, SwatchFrame(item.Color, Form->Settings().OptionBorderColor)) << i;
    }
    EXPECT_EQ(Platform.Status(), "Total 10 Colors");
    EXPECT_FALSE(Form->Document().Changed()) << "back to the colours as opened";
    EXPECT_EQ(Platform.BusyCalls, 1);
    EXPECT_EQ(Platform.BusyDepth, 0);
    EXPECT_FALSE(Enabled(C::acEditUndo));
    EXPECT_TRUE(Enabled(C::acEditRedo));
}

TEST_F(DeleteUndo, TwoDeletionsComeBackOneAfterTheOther)
{
    TPalettePage& page = TenWithThreeSelected();
    Form->Execute(C::acEditDelete);  // abdegij
    Select({0, 1});
    Form->Execute(C::acEditDelete);  // degij
    // Steps come back newest first: a and b return before c, f and h, each at the index it had
    // before its own deletion.
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Names(page), "abdegij");
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Names(page), "abcdefghij");
}

TEST_F(DeleteUndo, UndoReturnsToThePageDeletedFrom)
{
    TPalettePage& second = AddPage("xy");
    // The page added last is the active one, so the first has to be activated before it is filled.
    Activate(Form->Document().Page(0));
    TPalettePage& first = TenWithThreeSelected();
    Form->Execute(C::acEditDelete);
    Activate(second);

    Form->Execute(C::acEditUndo);
    // Undo has to switch pages by itself; restoring the colours while the other page stays in view
    // would hide the result from the user.
    EXPECT_EQ(Form->ActivePage(), &first);
    EXPECT_EQ(Names(first), "abcdefghij");
    EXPECT_EQ(Names(second), "xy");
    EXPECT_EQ(Platform.Status(), "Total 10 Colors");
    EXPECT_GT(View.Focused, 0);
}

TEST_F(DeleteUndo, DeletingThePageForgetsItsCopyButNotItsSteps)
{
    TPalettePage& first = TenWithThreeSelected();
    Form->Execute(C::acEditDelete);
    Select({0});
    Form->Execute(C::acEditCopy);
    // Deleting the page ends the life of the object behind first, so from then on the page is
    // looked up by its id. Undo has to restore it under the same id for the lookups below to work.
    const TPalettePage::TId firstId = first.Id();
    TPalettePage& other = AddPage("xy");

    // Deleting another page leaves the copy alone.
    Form->Execute(C::acPaletteAdd);
    Form->Execute(C::acPaletteDel);
    EXPECT_TRUE(Enabled(C::acEditPaste));

    Activate(*Form->Document().FindPage(firstId));
    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->acPaletteDelExecute();
    ASSERT_EQ(Form->Document().FindPage(firstId), nullptr);
    EXPECT_FALSE(Enabled(C::acEditPaste));
    Form->acEditPasteExecute();  // even run directly, it reaches no page
    EXPECT_EQ(Names(other), "xy");

    Form->Execute(C::acEditUndo);
    ASSERT_NE(Form->Document().FindPage(firstId), nullptr);
    // The page returns as it was when deleted, still without c, f and h, because their deletion is
    // an earlier step.
    EXPECT_EQ(Names(*Form->Document().FindPage(firstId)), "abdegij");
    // The copy was dropped with the page, and undo does not bring it back.
    EXPECT_FALSE(Enabled(C::acEditPaste));
}

TEST_F(DeleteUndo, DeleteAndUndoClearCutMarksOfTheirPage)
{
    TPalettePage& other = AddPage("xy");
    Form->Execute(C::acEditSelectAll);
    Form->Execute(C::acEditCut);
    TPalettePage& page = AddPage("abcdef");
    // Marks a, c and e, then deletes a and b. The deletion takes a away with its mark and has to
    // clear those of c and e, which stay on the page.
    Select({0, 2, 4});
    Form->Execute(C::acEditCut);
    Select({0, 1});
    Form->Execute(C::acEditDelete);
    // c and e were cut but not selected: their marks go; the other page keeps its own.
    EXPECT_EQ(Names(page), "cdef");
    EXPECT_TRUE(CutMarks(page).empty());
    EXPECT_EQ(CutMarks(other), (std::vector<int>{0, 1}));

    // Cut again; undo clears every mark of the restored page.
    Select({0});
    Form->acEditCutExecute();
    ASSERT_EQ(CutMarks(page), (std::vector<int>{0}));
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Names(page), "abcdef");
    EXPECT_TRUE(CutMarks(page).empty());
    // Undo selects the colours it restored, a and b, in place of the c selected for the second
    // cut.
    EXPECT_EQ(Selected(page), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace varnel::test
