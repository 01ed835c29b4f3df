// Delete with its question, and the one level of undo.
#include "editfixture.h"

namespace varnel::test {
namespace {

using C = TCommandId;

class DeleteUndo : public TEditFixture {
protected:
    // Ten colours a..j, with c, f and h (indexes 2, 5, 7) selected.
    TPalettePage& TenWithThreeSelected()
    {
        AddLetters("abcdefghij");
        Select({2, 5, 7});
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
    const TCase cases[] = {
        {TMsgResult::No, "abcdefghij", false},
        {TMsgResult::Yes, "abdegij", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Names);
        Start();
        TPalettePage& page = TenWithThreeSelected();
        Platform.Boxes.clear();
        Platform.BoxAnswers = {c.Answer};
        EXPECT_TRUE(Form->Execute(C::acEditDelete));

        ASSERT_EQ(Platform.Boxes.size(), 1u);
        EXPECT_EQ(Platform.Boxes[0].Text, "3" + Form->Messages().msgDeleteColors);
        EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::YesNo);
        EXPECT_EQ(Names(page), c.Names);
        EXPECT_EQ(Form->Document().Changed(), c.Changed);
        EXPECT_EQ(Enabled(C::acEditUndo), c.Changed);
        EXPECT_EQ(Platform.BusyDepth, 0);
    }
    EXPECT_EQ(Platform.Status(), "Total 7 Colors");
    EXPECT_TRUE(Selected(Active()).empty());
}

TEST_F(DeleteUndo, UndoAppendsInRecordingOrderSelected)
{
    TPalettePage& page = TenWithThreeSelected();
    Form->Execute(C::acEditDelete);
    const TDeleteItems& record = Form->History()->DeleteItems();
    ASSERT_EQ(record.Count(), 3);
    EXPECT_EQ(record.Names(), (std::vector<std::string>{"h", "f", "c"}));

    Form->Document().SetChanged(false);
    Platform.BusyCalls = 0;
    EXPECT_TRUE(Form->Execute(C::acEditUndo));
    EXPECT_EQ(Names(page), "abdegijhfc");
    EXPECT_EQ(Selected(page), (std::vector<int>{7, 8, 9}));
    for (int i = 7; i < 10; ++i) {
        const TColorItem& item = page.Item(i);
        EXPECT_EQ(item.Color, LetterColor(item.Name[0])) << i;
        EXPECT_EQ(item.Frame, SwatchFrame(item.Color, Form->Settings().OptionBorderColor)) << i;
    }
    EXPECT_EQ(Platform.Status(), "Total 10 Colors");
    EXPECT_TRUE(Form->Document().Changed());
    EXPECT_EQ(Platform.BusyCalls, 1);
    EXPECT_EQ(Platform.BusyDepth, 0);
    // One level only: the record is gone.
    EXPECT_FALSE(Enabled(C::acEditUndo));
    EXPECT_EQ(Form->History()->DeleteItems().Count(), 0);
}

TEST_F(DeleteUndo, RestoredNamesGoThroughTheAddPath)
{
    // Added while no default naming applied, the first colour keeps the placeholder name.
    Form->Settings().OptionDefaultCaption = 7;
    Form->AddColorItem("", RGB(255, 0, 0), false);
    Form->AddColorItem("x", RGB(0, 255, 0), false);
    Form->ListViewEdited(Active(), 1, "");  // an empty name is a name of its own
    ASSERT_EQ(Active().Item(0).Name, " ");
    Form->Execute(C::acEditSelectAll);
    Form->Execute(C::acEditDelete);

    Form->Settings().OptionDefaultCaption = 0;
    Form->Settings().OptionBorderColor = -2;
    Form->Execute(C::acEditUndo);
    ASSERT_EQ(Active().Count(), 2);
    EXPECT_EQ(Active().Item(0).Name, "");
    EXPECT_EQ(Active().Item(1).Name, "#FF0000");
    EXPECT_EQ(Active().Item(1).Frame, clNoFrame);
}

TEST_F(DeleteUndo, OnlyTheSecondOfTwoDeletionsComesBack)
{
    TPalettePage& page = TenWithThreeSelected();
    Form->Execute(C::acEditDelete);   // abdegij
    Select({0, 1});
    Form->Execute(C::acEditDelete);   // degij
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Names(page), "degijba");
    EXPECT_FALSE(Enabled(C::acEditUndo));
    EXPECT_FALSE(Form->Execute(C::acEditUndo));
    EXPECT_EQ(Names(page), "degijba");
}

TEST_F(DeleteUndo, UndoReturnsToThePageDeletedFrom)
{
    TPalettePage& first = TenWithThreeSelected();
    Form->Execute(C::acEditDelete);
    TPalettePage& second = AddPage("xy");
    ASSERT_EQ(Form->ActivePage(), &second);

    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Form->ActivePage(), &first);
    EXPECT_EQ(Names(first), "abdegijhfc");
    EXPECT_EQ(Names(second), "xy");
    EXPECT_EQ(Platform.Status(), "Total 10 Colors");
    EXPECT_GT(View.Focused, 0);
}

TEST_F(DeleteUndo, DeletingThePageForgetsItsRecords)
{
    TPalettePage& first = TenWithThreeSelected();
    Form->Execute(C::acEditDelete);
    Select({0});
    Form->Execute(C::acEditCopy);
    const TPalettePage::TId firstId = first.Id();
    TPalettePage& other = AddPage("xy");

    // Deleting another page leaves both records alone.
    Form->Execute(C::acPaletteAdd);
    Form->Execute(C::acPaletteDel);
    EXPECT_TRUE(Enabled(C::acEditUndo));
    EXPECT_TRUE(Enabled(C::acEditPaste));

    Activate(*Form->Document().FindPage(firstId));
    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->acPaletteDelExecute();
    ASSERT_EQ(Form->Document().FindPage(firstId), nullptr);
    EXPECT_FALSE(Enabled(C::acEditUndo));
    EXPECT_FALSE(Enabled(C::acEditPaste));
    Form->acEditUndoExecute();  // even run directly, it reaches no page
    Form->acEditPasteExecute();
    EXPECT_EQ(Names(other), "xy");
}

TEST_F(DeleteUndo, DeleteAndUndoClearCutMarksOfTheirPage)
{
    TPalettePage& other = AddPage("xy");
    Form->Execute(C::acEditSelectAll);
    Form->Execute(C::acEditCut);
    TPalettePage& page = AddPage("abcdef");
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
    EXPECT_EQ(Names(page), "cdefba");
    EXPECT_TRUE(CutMarks(page).empty());
    EXPECT_EQ(Selected(page), (std::vector<int>{4, 5}));
}

}  // namespace
}  // namespace varnel::test
