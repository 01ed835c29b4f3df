// Undo and redo of every kind of edit: each puts the document back exactly as it was and
// makes the edit again exactly as it was made.
#include <functional>
#include <tuple>

#include "app/stepcaption.h"
#include "editfixture.h"
#include "language/messages.h"

namespace varnel::test {
namespace {

using C = TCommandId;

// What a document holds: its pages in order and each page's items. Which page is active
// after an undo is the page the step changed, tested on its own.
struct TPageShot {
    // The id takes part in the comparison, so a palette that undo brings back must return under
    // its old id and not merely with the same contents.
    TPalettePage::TId Id;
    std::string Caption;
    TColor Background;
    // An item's place in the vector is its place on the page, so a wrong order fails the
    // comparison just as a wrong colour does. Selection is not recorded here; other tests check
    // it.
    std::vector<std::tuple<std::string, TColor, TColor>> Items;  // name, colour, frame
    bool operator==(const TPageShot&) const = default;
};
// Equal only when the pages agree in number, order and content, so a palette restored at the wrong
// tab is noticed.
struct TDocumentShot {
    std::vector<TPageShot> Pages;
    bool operator==(const TDocumentShot&) const = default;
};

// Copies the values out instead of keeping references, so a shot taken before an edit stays as it
// was while the document changes.
TDocumentShot Shoot(const TPaletteDocument& document)
{
    TDocumentShot shot;
    for (int i = 0; i < document.PageCount(); ++i) {
        const TPalettePage& page = document.Page(i);
        TPageShot p{page.Id(), page.Caption(), page.Background(), {}};
        for (const TColorItem& item : page.Items()) p.Items.emplace_back(item.Name, item.Color, item.Frame);
        shot.Pages.push_back(std::move(p));
    }
    return shot;
}

class UndoRedo : public TEditFixture {
protected:
    // Set by TwoPalettes to pages that the document holds. They serve only while those pages
    // exist; the test that deletes palette A goes by its id afterwards.
    TPalettePage* FA = nullptr;
    TPalettePage* FB = nullptr;
    TTempDir FTemp;

    // Palette A holds a..f with b and d selected; palette B holds x, y. A is active. The
    // history starts empty, as after opening a file, and the captions are English.
    void TwoPalettes()
    {
        Form->Messages() = EnglishMessages();
        FA = &Active();
        AddLetters("abcdef");
        FB = &AddPage("xy");
        Activate(*FA);
        Select({1, 3});
        // Filling the pages is itself editing, so the steps and the flag are cleared last. This
        // makes the finished setup the unchanged state that undo has to return to.
        Form->History()->Clear();
        Form->Document().SetChanged(false);
    }
    // A command without a caption of its own gives no value; "(none)" lets a test compare that
    // case as text too.
    std::string Caption(C id) { return Form->CommandCaption(id).value_or("(none)"); }
};

// Takes each case through edit, undo, redo and undo again, comparing pictures of the whole
// document, so a side effect on the other palette is caught as well.
TEST_F(UndoRedo, EveryEditIsAStepThatUndoAndRedoRepeatExactly)
{
    struct TCase {
        const char* Name;
        std::function<void()> Prepare;  // not an edit: runs before the "before" picture
        std::function<void()> Edit;
        const char* Undo;  // the caption of Undo after the edit
    };
    // An ASSERT inside a lambda leaves only the lambda. A refused command is therefore recorded as
    // a failure here, and the case runs on to the check that the edit changed something.
    const auto run = [this](C id) { return [this, id] { ASSERT_TRUE(Form->Execute(id)); }; };
    const auto nothing = [] {};
    const TCase cases[] = {
        {"add colour", nothing, [this] { Form->AddColorItem("n", RGB(9, 9, 9), true); }, "&Undo Add 1 color"},
        {"add colour by dialog", [this] { Platform.ColorAnswers = {RGB(1, 2, 3)}; }, run(C::acToolAddColor),
         "&Undo Add 1 color"},
        {"delete in the middle", [this] { Platform.BoxAnswers = {TMsgResult::Yes}; }, run(C::acEditDelete),
         "&Undo Delete 2 colors"},
        {"delete duplicates",
         [this] {
             // Gives b and a a second item of the same colour, since the six letters alone have no
             // duplicates to delete.
             Form->AddColorItem("b2", LetterColor('b'), false);
             Form->AddColorItem("a2", LetterColor('a'), false);
             // These additions are setup. Their steps have to go, or Undo would still be enabled
             // after the one undo that the test allows.
             Form->History()->Clear();
         },
         run(C::acEditDeleteDuplicate), "&Undo Delete Duplicate Colors"},
        {"web colours", [this] { Platform.BoxAnswers = {TMsgResult::Yes}; }, run(C::acToolWebColor),
         "&Undo Convert to Web Colors"},
        {"rename", nothing, [this] { Form->ListViewEdited(*FA, 2, "renamed"); }, "&Undo Rename"},
        {"recolour", [this] { Platform.ColorAnswers = {RGB(200, 100, 50)}; }, [this] { Form->ListViewDblClick(); },
         "&Undo Change Color"},
        {"paste a copy",
         [this] {
             // The copy is taken from palette A, where b and d are selected, before B becomes the
             // page that receives the paste.
             Form->Execute(C::acEditCopy);
             Activate(*FB);
         },
         run(C::acEditPaste), "&Undo Paste 2 colors"},
        {"paste a cut",
         [this] {
             // The cut may leave no step of its own: the paste must be the only thing to undo, and
             // the check after the first undo expects an empty history.
             Form->Execute(C::acEditCut);
             Activate(*FB);
         },
         run(C::acEditPaste), "&Undo Paste 2 colors"},
        {"paste colours from the clipboard", [this] { Platform.ClipboardHolds.Text = "#12a4e7\nrgb(250 10 20)\n"; },
         run(C::acEditPasteColors), "&Undo Paste 2 colors"},
        {"drag onto another tab", nothing, [this] { Form->PageControl1DragDrop(1); }, "&Undo Move 2 colors"},
        {"add palette", nothing, run(C::acPaletteAdd), "&Undo Add Palette"},
        {"delete palette", [this] { Platform.BoxAnswers = {TMsgResult::Yes}; }, run(C::acPaletteDel),
         "&Undo Delete Palette"},
        {"rename palette", [this] { Platform.InputAnswers = {std::string("Named")}; }, run(C::acPaletteRename),
         "&Undo Rename Palette"},
        {"palette background", [this] { Platform.ColorAnswers = {RGB(10, 20, 30)}; }, run(C::acPaletteBackground),
         "&Undo Palette Background Color"},
        {"move palette right", nothing, run(C::acPaletteMoveRight), "&Undo Move Palette"},
        {"move palette left", [this] { Activate(*FB); }, run(C::acPaletteMoveLeft), "&Undo Move Palette"},
        {"reorder", nothing,
         [this] {
             // Holds every index from 0 to 5 once, as a reorder needs. A list that repeats an
             // index makes no step, as EditsThatChangeNothingAreNoSteps shows.
             Form->History()->ReorderItems({TStepKind::Reorder, 0}, *FA, {5, 0, 4, 1, 3, 2});
         },
         "&Undo Reorder"},
        {"import into a new palette",
         [this] {
             // The second colour has no name in the file, so the step must also bring back
             // whatever name the import gave it.
             const std::string file = FTemp.File("two.gpl");
             WriteFileBytes(file, "GIMP Palette\nName: Two\n#\n255 0 0 Red\n0 0 255\n");
             Platform.OpenAnswers = {file};
         },
         run(C::acImportGPL), "&Undo Import"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Start();
        TwoPalettes();
        c.Prepare();
        // Taken after Prepare, so what that changed, such as the added duplicates, belongs to the
        // state that undo must restore.
        const TDocumentShot before = Shoot(Form->Document());

        c.Edit();
        const TDocumentShot after = Shoot(Form->Document());
        // Undo of an edit that did nothing would pass the comparisons below without testing
        // anything, so the test stops here.
        ASSERT_NE(after, before) << "the edit changed nothing";
        EXPECT_TRUE(Form->Document().Changed());
        EXPECT_EQ(Caption(C::acEditUndo), c.Undo);
        EXPECT_FALSE(Enabled(C::acEditRedo));

        ASSERT_TRUE(Form->Execute(C::acEditUndo));
        EXPECT_EQ(Shoot(Form->Document()), before);
        EXPECT_FALSE(Form->Document().Changed()) << "back where the history began";
        EXPECT_FALSE(Enabled(C::acEditUndo)) << "one edit, one step";
        // The first five characters are "&Undo", and the rest keeps its leading space: "&Undo
        // Rename" becomes " Rename" and then "&Redo Rename".
        EXPECT_EQ(Caption(C::acEditRedo), "&Redo" + std::string(c.Undo).substr(5));

        ASSERT_TRUE(Form->Execute(C::acEditRedo));
        EXPECT_EQ(Shoot(Form->Document()), after);
        EXPECT_TRUE(Form->Document().Changed());
        EXPECT_FALSE(Enabled(C::acEditRedo));

        // The second undo checks that the step still holds what it needs after it has gone both
        // ways once.
        ASSERT_TRUE(Form->Execute(C::acEditUndo));
        EXPECT_EQ(Shoot(Form->Document()), before);
        EXPECT_EQ(Platform.BusyDepth, 0);
    }
}

TEST_F(UndoRedo, DeletedColoursComeBackInTheirPlacesSelected)
{
    TwoPalettes();
    TPalettePage& page = *FA;
    // A copy, because the delete below takes this item out of the page and a reference would no
    // longer stand for d.
    const TColorItem former = page.Item(3);
    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->Execute(C::acEditDelete);
    ASSERT_EQ(Names(page), "acef");

    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Names(page), "abcdef");
    EXPECT_EQ(Selected(page), (std::vector<int>{1, 3}));
    EXPECT_EQ(page.Item(3).Color, former.Color);
    EXPECT_EQ(page.Item(3).Frame, former.Frame);
    EXPECT_EQ(Platform.Status(), "Total 6 Colors");

    Form->Execute(C::acEditRedo);
    EXPECT_EQ(Names(page), "acef");
    // Undo selects what it brought back, but redo removes those items again, so nothing is left
    // selected.
    EXPECT_TRUE(Selected(page).empty());
    EXPECT_EQ(Platform.Status(), "Total 4 Colors");
}

TEST_F(UndoRedo, ItemsComeBackAsTheyWereNotAsTheOptionsWouldMakeThemNow)
{
    TwoPalettes();
    Form->Settings().OptionDefaultCaption = 7;  // no default name: the placeholder stays
    Form->AddColorItem("", RGB(255, 0, 0), false);
    // The six letters take 0 to 5, so the new item is number 6. Its name is a single space, not
    // empty.
    ASSERT_EQ(FA->Item(6).Name, " ");
    const TColor frame = FA->Item(6).Frame;
    Select({6});
    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->Execute(C::acEditDelete);

    // The options change between the delete and the undo. If undo made the item anew, it would go
    // through these values; the stored name and frame have to return instead.
    Form->Settings().OptionDefaultCaption = 0;
    Form->Settings().OptionBorderColor = -2;
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(FA->Item(6).Name, " ");
    EXPECT_EQ(FA->Item(6).Frame, frame);
}

TEST_F(UndoRedo, StepsUndoInTurnAndANewEditDropsTheRedoSteps)
{
    TwoPalettes();
    TPalettePage& page = *FA;
    // One answer for each of the two deletes below, which both ask first.
    Platform.BoxAnswers = {TMsgResult::Yes, TMsgResult::Yes};
    Form->Execute(C::acEditDelete);  // acef
    // After the first delete the page holds a, c, e and f, so these positions are a and c, not a
    // and b.
    Select({0, 1});
    Form->Execute(C::acEditDelete);  // ef
    Form->ListViewEdited(page, 0, "E");
    ASSERT_EQ(Names(page), "Ef");

    // The first undo takes the rename back and the second returns a and c, selected as they were
    // when they were deleted.
    Form->Execute(C::acEditUndo);
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Names(page), "acef");
    EXPECT_EQ(Selected(page), (std::vector<int>{0, 1}));
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Names(page), "abcdef");
    EXPECT_FALSE(Enabled(C::acEditUndo));

    // Redoes one of the three steps, so two are still ahead. The add that follows must drop both.
    Form->Execute(C::acEditRedo);
    EXPECT_EQ(Names(page), "acef");
    EXPECT_TRUE(Enabled(C::acEditRedo));
    Form->AddColorItem("g", LetterColor('g'), false);
    EXPECT_FALSE(Enabled(C::acEditRedo));
    EXPECT_EQ(Names(page), "acefg");
}

TEST_F(UndoRedo, UndoShowsThePageTheStepChanged)
{
    TwoPalettes();
    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->Execute(C::acEditDelete);
    Activate(*FB);
    // Reset so that the check after the undo sees only focus requests made from here on.
    View.Focused = 0;

    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Form->ActivePage(), FA);
    EXPECT_EQ(Names(*FB), "xy");
    EXPECT_EQ(Platform.Status(), "Total 6 Colors");
    // Position 1 is b, the first of the two colours that came back.
    EXPECT_EQ(View.Scrolled.back(), 1);
    EXPECT_GT(View.Focused, 0);

    // A rename taken back selects the item renamed, and only that one.
    Form->ListViewEdited(*FB, 1, "Y");
    // Leaves the page that was renamed on, so the undo has to switch back to it by itself.
    Activate(*FA);
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Form->ActivePage(), FB);
    EXPECT_EQ(Names(*FB), "xy");
    EXPECT_EQ(Selected(*FB), std::vector<int>{1});
}

TEST_F(UndoRedo, ADeletedPaletteComesBackWithItsOwnHistory)
{
    TwoPalettes();
    // Kept because FA cannot be used once the palette is deleted; from then on the page is found
    // by this id.
    const TPalettePage::TId id = FA->Id();
    Platform.BoxAnswers = {TMsgResult::Yes, TMsgResult::Yes};
    Form->Execute(C::acEditDelete);
    Form->Execute(C::acEditCopy);
    Form->Execute(C::acPaletteDel);
    ASSERT_EQ(Form->Document().FindPage(id), nullptr);
    EXPECT_FALSE(Enabled(C::acEditPaste));

    Form->Execute(C::acEditUndo);
    // The palette must be back at its old index and under its old id, because the undo after this
    // one takes back an earlier delete on that same page.
    ASSERT_EQ(Form->Document().IndexOf(id), 0);
    EXPECT_EQ(Form->ActivePage()->Id(), id);
    EXPECT_EQ(Names(*Form->ActivePage()), "acef");
    EXPECT_FALSE(Enabled(C::acEditPaste)) << "the copy went with the palette";
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Names(*Form->ActivePage()), "abcdef");
}

TEST_F(UndoRedo, EditsThatChangeNothingAreNoSteps)
{
    TwoPalettes();
    Form->ListViewEdited(*FA, 0, "a");
    Form->Execute(C::acEditDeleteDuplicate);
    Platform.InputAnswers = {FA->Caption()};
    Form->Execute(C::acPaletteRename);
    Form->PageControl1DragDrop(0);  // onto its own tab
    Form->History()->ReorderItems({TStepKind::Sort, 0}, *FA, {0, 1, 2, 3, 4, 5});
    // 0 comes twice and 5 is missing, so applying this order would lose an item. The whole request
    // must be refused.
    Form->History()->ReorderItems({TStepKind::Sort, 0}, *FA, {0, 0, 1, 2, 3, 4});  // no permutation
    // One check serves for all the calls above, since a step from any of them would enable Undo.
    EXPECT_FALSE(Enabled(C::acEditUndo));
    EXPECT_FALSE(Form->Document().Changed());
    EXPECT_EQ(Names(*FA), "abcdef");
}

TEST_F(UndoRedo, CaptionsInBothLanguages)
{
    struct TCase {
        TStepLabel Label;
        const char* English;
        const char* Korean;
    };
    // A default TMessages holds the Korean texts. English changes between "color" and "colors"
    // with the count, Korean does not, and Rename shows no count at all.
    const TCase cases[] = {
        {{TStepKind::DeleteColors, 3}, "Delete 3 colors", "색상 3개 삭제"},
        {{TStepKind::DeleteColors, 1}, "Delete 1 color", "색상 1개 삭제"},
        {{TStepKind::Rename, 1}, "Rename", "이름 변경"},
        {{TStepKind::MoveColors, 2}, "Move 2 colors", "색상 2개 이동"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(StepCaption(EnglishMessages(), c.Label), c.English);
        EXPECT_EQ(StepCaption(TMessages{}, c.Label), c.Korean);
    }

    TwoPalettes();
    EXPECT_EQ(Caption(C::acEditUndo), "&Undo");
    EXPECT_EQ(Caption(C::acEditRedo), "&Redo");
    EXPECT_EQ(Caption(C::acEditCut), "(none)");
    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->Execute(C::acEditDelete);
    // The language changes after the step was made, and the caption must follow. A step therefore
    // has to keep its kind and count, not a finished text.
    Form->Messages() = TMessages{};
    // Korean puts the word for undo after the name of the step, so a caption cannot be built by
    // joining a fixed prefix to it.
    EXPECT_EQ(Caption(C::acEditUndo), "색상 2개 삭제 취소");
    Form->Execute(C::acEditUndo);
    EXPECT_EQ(Caption(C::acEditRedo), "색상 2개 삭제 다시 실행");
    EXPECT_EQ(Caption(C::acEditUndo), "실행 취소");
}

}  // namespace
}  // namespace varnel::test
