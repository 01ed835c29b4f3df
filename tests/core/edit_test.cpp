// Copy, cut and paste between palettes, and the drag move onto a tab.
#include <functional>

#include "editfixture.h"

namespace varnel::test {
namespace {

using C = TCommandId;

class CopyCutPaste : public TEditFixture {
protected:
    TPalettePage* FA = nullptr;
    TPalettePage* FB = nullptr;

    // Palette A holds a..f with b, d and e selected; palette B holds x, y. A is active.
    void TwoPalettes()
    {
        FA = &Active();
        AddLetters("abcdef");
        FB = &AddPage("xy");
        Activate(*FA);
        Select({1, 3, 4});
    }
};

TEST_F(CopyCutPaste, PasteTable)
{
    struct TCase {
        const char* Name;
        C Command;
        bool IntoOwn;  // paste into A itself instead of B
        const char* NamesA;
        const char* NamesB;
        bool PasteAfter;  // paste still enabled afterwards
    };
    const TCase cases[] = {
        {"copy to B", C::acEditCopy, false, "abcdef", "xybde", true},
        {"copy to A", C::acEditCopy, true, "abcdefbde", "xy", true},
        {"cut to B", C::acEditCut, false, "acf", "xybde", false},
        {"cut to A", C::acEditCut, true, "abcdef", "xy", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Start();
        TwoPalettes();
        Form->Document().SetChanged(false);
        ASSERT_TRUE(Form->Execute(c.Command));
        EXPECT_TRUE(Enabled(C::acEditPaste));
        TPalettePage& target = c.IntoOwn ? *FA : *FB;
        Activate(target);
        const int before = target.Count();
        View.Scrolled.clear();
        View.Focused = 0;

        ASSERT_TRUE(Form->Execute(C::acEditPaste));
        EXPECT_EQ(Names(*FA), c.NamesA);
        EXPECT_EQ(Names(*FB), c.NamesB);
        EXPECT_TRUE(CutMarks(*FA).empty());
        EXPECT_EQ(Enabled(C::acEditPaste), c.PasteAfter);
        EXPECT_EQ(Platform.Status(), "Total " + std::to_string(target.Count()) + " Colors");
        EXPECT_EQ(Platform.BusyDepth, 0);
        const bool moved = target.Count() > before;
        EXPECT_EQ(View.Focused, moved ? 1 : 0);
        EXPECT_EQ(Form->Document().Changed(), moved);
        if (moved) {
            EXPECT_EQ(Selected(target), (std::vector<int>{before, before + 1, before + 2}));
            EXPECT_EQ(View.Scrolled, std::vector<int>{before});
            for (int i = before; i < target.Count(); ++i)
                EXPECT_EQ(target.Item(i).Color, LetterColor(target.Item(i).Name[0])) << i;
        } else {
            EXPECT_TRUE(View.Scrolled.empty());
        }
    }
}

TEST_F(CopyCutPaste, CopyPastesAgainAndAgain)
{
    TwoPalettes();
    Form->Execute(C::acEditCopy);
    Activate(*FB);
    Form->Execute(C::acEditPaste);
    Form->Execute(C::acEditPaste);
    EXPECT_EQ(Names(*FB), "xybdebde");
    EXPECT_EQ(Selected(*FB), (std::vector<int>{5, 6, 7}));
}

TEST_F(CopyCutPaste, CutMarksFollowTheLastCopyOrCutOfTheirPage)
{
    TwoPalettes();
    Form->Execute(C::acEditCut);
    EXPECT_EQ(CutMarks(*FA), (std::vector<int>{1, 3, 4}));
    // A copy of part of the cut items takes the marks of all of them.
    Select({3, 5});
    Form->Execute(C::acEditCopy);
    EXPECT_TRUE(CutMarks(*FA).empty());
    Form->Execute(C::acEditCut);
    EXPECT_EQ(CutMarks(*FA), (std::vector<int>{3, 5}));

    // Copy in B: A stays dimmed, and a paste pastes B's items and leaves A alone.
    Activate(*FB);
    Select({0});
    Form->Execute(C::acEditCopy);
    EXPECT_EQ(CutMarks(*FA), (std::vector<int>{3, 5}));
    Activate(*FA);
    Form->Execute(C::acEditPaste);
    EXPECT_EQ(Names(*FA), "abcdefx");
    EXPECT_EQ(Names(*FB), "xy");
}

TEST_F(CopyCutPaste, PasteReadsTheSourceAtPasteTime)
{
    TwoPalettes();
    Form->Execute(C::acEditCopy);
    Form->SetItemColor(*FA, 1, RGB(1, 2, 3));  // recolouring renames by the default naming
    Form->ListViewEdited(*FA, 3, "");          // an empty name pastes as an empty name
    Activate(*FB);
    Form->Execute(C::acEditPaste);
    ASSERT_EQ(FB->Count(), 5);
    EXPECT_EQ(FB->Item(2).Color, RGB(1, 2, 3));
    EXPECT_EQ(FB->Item(2).Name, "#010203");
    EXPECT_EQ(FB->Item(3).Name, "");
    EXPECT_EQ(FB->Item(3).Color, LetterColor('d'));
}

TEST_F(CopyCutPaste, RecordGoesStaleWhenItsSourceLosesItems)
{
    struct TCase {
        const char* Name;
        std::function<void()> Edit;  // runs on A, which is active
        bool PasteAfter;
    };
    const TCase cases[] = {
        {"append", [this] { Form->AddColorItem("z", clWhite, false); }, true},
        {"recolour", [this] { Form->SetItemColor(*FA, 0, clWhite); }, true},
        {"delete and undo in the other page",
         [this] {
             Activate(*FB);
             Select({0});
             Form->Execute(C::acEditDelete);
             Form->Execute(C::acEditUndo);
         },
         true},
        {"delete",
         [this] {
             Select({0});
             Form->Execute(C::acEditDelete);
         },
         false},
        {"delete duplicates",
         [this] {
             Form->AddColorItem("dup", LetterColor('a'), false);
             Form->Execute(C::acEditDeleteDuplicate);
         },
         false},
    };
    for (const TCase& c : cases) {
        for (const C record : {C::acEditCopy, C::acEditCut}) {
            SCOPED_TRACE(std::string(c.Name) + (record == C::acEditCut ? ", cut" : ", copy"));
            Start();
            TwoPalettes();
            Form->Execute(record);
            c.Edit();
            EXPECT_EQ(Enabled(C::acEditPaste), c.PasteAfter);
            // The dimming lasts exactly as long as the cut can still be pasted.
            const bool dimmed = record == C::acEditCut && c.PasteAfter;
            EXPECT_EQ(CutMarks(*FA), (dimmed ? std::vector<int>{1, 3, 4} : std::vector<int>{}));
            const std::string expected = c.PasteAfter ? Names(*FB) + "bde" : Names(*FB);
            Activate(*FB);
            Form->acEditPasteExecute();  // run directly, past the enable rule
            EXPECT_EQ(Names(*FB), expected);
        }
    }
}

TEST_F(CopyCutPaste, DragMovesOntoAnotherTab)
{
    TwoPalettes();
    Select({0, 2});
    Form->Execute(C::acEditCopy);  // lost when the drag cuts
    Form->PageControl1DragDrop(Form->Document().IndexOf(FB->Id()));
    EXPECT_EQ(Form->ActivePage(), FB);
    EXPECT_EQ(Names(*FA), "bdef");
    EXPECT_EQ(Names(*FB), "xyac");
    EXPECT_EQ(Platform.Status(), "Total 4 Colors");
    EXPECT_FALSE(Enabled(C::acEditPaste));
}

TEST_F(CopyCutPaste, DragOntoOwnTabOrBesideTheTabsMovesNothing)
{
    TwoPalettes();
    Form->PageControl1DragDrop(Form->Document().IndexOf(FA->Id()));
    EXPECT_EQ(Names(*FA), "abcdef");
    EXPECT_TRUE(CutMarks(*FA).empty());
    EXPECT_FALSE(Enabled(C::acEditPaste));
    EXPECT_EQ(Selected(*FA), (std::vector<int>{1, 3, 4}));

    // No tab under the drop point: not even the cut runs, the former copy stays.
    Form->Execute(C::acEditCopy);
    for (int tab : {-1, Form->Document().PageCount()}) {
        Form->PageControl1DragDrop(tab);
        EXPECT_EQ(Form->ActivePage(), FA);
        EXPECT_TRUE(CutMarks(*FA).empty());
        EXPECT_EQ(Form->History()->CopyCutItems().Mode(), TCopyCutMode::Copy);
        EXPECT_EQ(Names(*FA), "abcdef");
        EXPECT_EQ(Names(*FB), "xy");
    }
}

}  // namespace
}  // namespace varnel::test
