// Palette pages through the main window: automatic names, adding, deleting, renaming,
// recolouring and moving, watched through the pages, boxes and the changed flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/appfixture.h"

namespace varnel {
namespace {

using test::TAppFixture;

class PagesTest : public TAppFixture {
protected:
    // Replaces the document by pages with these captions; the last one is active.
    void MakePages(const std::vector<std::string>& captions)
    {
        // Index 0 is removed until none is left, because the later pages move down after each
        // removal. An empty list therefore leaves a document with no page at all. An empty caption
        // in the list would ask for an automatic name.
        TPaletteDocument& doc = Form->Document();
        while (doc.PageCount() > 0) doc.RemovePage(0);
        for (const std::string& caption : captions) Form->AddPalettePage(caption, clNone);
        // Clears what the setup may have marked, so that a test sees only its own change.
        doc.SetChanged(false);
    }
    std::vector<std::string> Captions()
    {
        std::vector<std::string> out;
        for (int i = 0; i < Form->Document().PageCount(); ++i) out.push_back(Form->Document().Page(i).Caption());
        return out;
    }
    int ActiveIndex() { return Form->Document().ActivePageIndex(); }
    bool Changed() { return Form->Document().Changed(); }
};

TEST_F(PagesTest, AutomaticNameIsTheFirstFreeNumber)
{
    std::vector<std::string> hundred;
    for (int n = 1; n <= 100; ++n) hundred.push_back("팔레트 " + std::to_string(n));
    // A number is blocked only by a caption that equals the word, one blank and the plain number;
    // "팔레트 01" or "팔레트 1 " leaves 1 free. With 1 to 100 all taken the search gives up and answers
    // 1 again, so a duplicate caption is possible.
    const struct {
        const char* Label;
        std::vector<std::string> Existing;
        std::string Expected;
    } cases[] = {
        {"no pages", {}, "팔레트 1"},
        {"gap at 2", {"팔레트 1", "팔레트 3"}, "팔레트 2"},
        {"gap at 1", {"팔레트 2"}, "팔레트 1"},
        {"trailing blank does not block", {"팔레트 1 "}, "팔레트 1"},
        {"leading zero does not block", {"팔레트 01"}, "팔레트 1"},
        {"sign does not block", {"팔레트 +1", "팔레트 -2"}, "팔레트 1"},
        {"more after the number does not block", {"팔레트 1x", "팔레트 1 1"}, "팔레트 1"},
        {"beyond the hundred does not count", {"팔레트 1", "팔레트 101"}, "팔레트 2"},
        {"names the user gave are passed over", {"Reds", "팔레트 1", "Blues"}, "팔레트 2"},
        {"all hundred taken", hundred, "팔레트 1"},
    };
    for (const auto& c : cases) {
        MakePages(c.Existing);
        // The empty caption is what asks for an automatic name; the new page goes to the end and
        // becomes the active one.
        Form->AddPalettePage("", clNone);
        EXPECT_EQ(Form->Document().Page(Form->Document().PageCount() - 1).Caption(), c.Expected) << c.Label;
        EXPECT_EQ(ActiveIndex(), Form->Document().PageCount() - 1) << c.Label;
        EXPECT_FALSE(Changed()) << c.Label << ": adding a page directly does not mark the document";
    }
}

TEST_F(PagesTest, AutomaticNamesCompareWithLetterCase)
{
    // The word comes from the messages, so it is replaced before any page is named. Neither
    // existing caption equals "Palette 1" letter for letter, and the number stays free.
    Form->Messages().msgPalette = "Palette";
    MakePages({"palette 1", "PALETTE 2"});
    Form->AddPalettePage("", clNone);
    EXPECT_EQ(Active().Caption(), "Palette 1");
}

TEST_F(PagesTest, NewPageBackgroundFollowsTheOption)
{
    // clNone asks for the default background: the option when one is set, otherwise the system
    // window colour. A colour passed in wins over the option, as the last case shows with the
    // option still set.
    Form->AddPalettePage("default", clNone);
    EXPECT_EQ(Active().Background(), clWindow);
    Form->Settings().OptionPaletteColor = 0x123456;
    Form->AddPalettePage("option", clNone);
    EXPECT_EQ(Active().Background(), 0x123456);
    Form->AddPalettePage("given", 0x00FF00);
    EXPECT_EQ(Active().Background(), 0x00FF00);
}

TEST_F(PagesTest, AddCommandStopsAtNinetyNinePages)
{
    // The fixture starts with one page, so the command makes the second. Unlike a direct
    // AddPalettePage it marks the document as changed.
    Form->acPaletteAddExecute();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"팔레트 1", "팔레트 2"}));
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_TRUE(Changed());
    EXPECT_TRUE(Platform.Boxes.empty());

    while (Form->Document().PageCount() < 99) Form->AddPalettePage("", clNone);
    Form->Document().SetChanged(false);
    // A page in the middle is made active, so that a refused command which still moved to the last
    // page would be noticed.
    Form->Document().SetActivePage(3);
    Form->acPaletteAddExecute();
    EXPECT_EQ(Form->Document().PageCount(), 99);
    EXPECT_EQ(ActiveIndex(), 3);
    EXPECT_FALSE(Changed());
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Platform.Boxes[0].Text, "팔레트 추가는 최대 99 개 까지 가능합니다!");
    EXPECT_EQ(Platform.Boxes[0].Icon, TMsgIcon::Information);
    EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::OK);

    // Only the command is limited: readers and imports add pages directly.
    Form->AddPalettePage("", clNone);
    EXPECT_EQ(Form->Document().PageCount(), 100);
}

TEST_F(PagesTest, OnlyPageIsNotDeleted)
{
    // The page holds a colour, so a deletion would also show in the count. The refusal is a plain
    // notice with an OK button, not the question asked about colours.
    AddColors({clRed});
    Form->Document().SetChanged(false);
    Form->acPaletteDelExecute();
    EXPECT_EQ(Form->Document().PageCount(), 1);
    EXPECT_EQ(Active().Count(), 1);
    EXPECT_FALSE(Changed());
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Platform.Boxes[0].Text, "마지막 한개는 삭제 할 수 없습니다!");
    EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::OK);
}

TEST_F(PagesTest, DeletingAPageWithColoursAsksFirst)
{
    MakePages({"A", "B", "C"});
    // MakePages leaves C active; B is chosen so that there is a page on either side when it goes.
    Form->PageControl1Change(1);
    AddColors({clRed, clBlue});

    Form->Document().SetChanged(false);
    // Answering No must leave captions, active page, colours and the changed flag as they were.
    Platform.BoxAnswers = {TMsgResult::No};
    Form->acPaletteDelExecute();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_EQ(Active().Count(), 2);
    EXPECT_FALSE(Changed());
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Platform.Boxes[0].Text, "팔레트 안의 모든 색상도 삭제 됩니다!\r\n삭제 하시겠습니까?");
    EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::YesNo);

    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->acPaletteDelExecute();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Active().Caption(), "C") << "the page to the right takes over";
    EXPECT_TRUE(Changed());
    // The status counts the colours of the page that took over, and C has none.
    EXPECT_EQ(Platform.Status(), "Total 0 Colors");
}

TEST_F(PagesTest, EmptyPageGoesWithoutAQuestion)
{
    MakePages({"A", "B", "C"});
    Form->PageControl1Change(0);
    // The colours are put on A while the empty C is deleted: the question depends on the page
    // being deleted, not on the rest of the document. They also let the status show that A, not
    // the neighbour B, became active.
    AddColors({clRed, clRed, clRed});
    Form->PageControl1Change(2);
    Form->acPaletteDelExecute();
    EXPECT_TRUE(Platform.Boxes.empty());
    EXPECT_EQ(Captions(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Active().Caption(), "A") << "after the last page the first takes over";
    EXPECT_TRUE(Changed());
    EXPECT_EQ(Platform.Status(), "Total 3 Colors");
}

TEST_F(PagesTest, Rename)
{
    const struct {
        const char* Label;
        std::optional<std::string> Answer;  // none: the box is cancelled
        std::string Caption;
        bool Changed;
    } cases[] = {
        {"new name", std::string("Reds"), "Reds", true},
        {"blank name is a name", std::string(" "), " ", true},
        {"empty answer changes nothing", std::string(""), "팔레트 1", false},
        // A cancelled box answers the name it showed: nothing changes, so there is nothing
        // to save or to undo.
        {"cancelled", std::nullopt, "팔레트 1", false},
        {"the same name", std::string("팔레트 1"), "팔레트 1", false},
    };
    for (const auto& c : cases) {
        MakePages({"팔레트 1"});
        // The platform object serves all the cases, so the record of shown boxes is emptied for
        // each; the comparison below expects exactly one.
        Platform.Inputs.clear();
        Platform.InputAnswers = {c.Answer};
        Form->acPaletteRenameExecute();
        EXPECT_EQ(Active().Caption(), c.Caption) << c.Label;
        EXPECT_EQ(Changed(), c.Changed) << c.Label;
        // The record joins title, prompt and the name offered, which must be the current caption.
        EXPECT_EQ(Platform.Inputs, (std::vector<std::string>{"팔레트 이름 변경|새 이름|팔레트 1"})) << c.Label;
    }
}

TEST_F(PagesTest, Background)
{
    // The page still has clWindow as background, so the dialog needs a value to resolve it to.
    Platform.WindowColor = 0xF0F0F0;
    Form->Document().SetChanged(false);

    Platform.ColorAnswers = {std::nullopt};
    Form->acPaletteBackgroundExecute();
    EXPECT_EQ(Platform.ColorDialogs, (std::vector<TColor>{0xF0F0F0})) << "the dialog opens on the resolved colour";
    EXPECT_EQ(Active().Background(), clWindow);
    EXPECT_FALSE(Changed());

    // The same plain colour as the system colour stands for still replaces it.
    Platform.ColorAnswers = {0xF0F0F0};
    // The answer is compared with the stored value, not with the resolved one: clWindow and
    // 0xF0F0F0 look alike here but are different backgrounds, and the page stops following the
    // system colour.
    Form->acPaletteBackgroundExecute();
    EXPECT_EQ(Active().Background(), 0xF0F0F0);
    EXPECT_TRUE(Changed());

    // Without this the flag left by the previous answer would hide whether the same colour marks
    // the document again.
    Form->Document().SetChanged(false);
    Platform.ColorAnswers = {0xF0F0F0};
    Form->acPaletteBackgroundExecute();
    EXPECT_FALSE(Changed()) << "an unchanged colour is no change";

    Platform.ColorAnswers = {0x00FF00};
    Form->acPaletteBackgroundExecute();
    EXPECT_EQ(Active().Background(), 0x00FF00);
    EXPECT_TRUE(Changed());
}

TEST_F(PagesTest, MovingRightThenLeftRestoresTheOrder)
{
    MakePages({"A", "B", "C"});
    Form->PageControl1Change(0);

    // The moved page stays active, so the second command moves A back without choosing it again.
    EXPECT_TRUE(Form->Execute(TCommandId::acPaletteMoveRight));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(Active().Caption(), "A");
    EXPECT_TRUE(Changed());

    EXPECT_TRUE(Form->Execute(TCommandId::acPaletteMoveLeft));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Active().Caption(), "A");
    EXPECT_TRUE(Changed());

    // At the ends the commands are refused before they run.
    Form->Document().SetChanged(false);
    // A is first and active here, so it cannot go further left; page 2 is then chosen to try the
    // right end.
    EXPECT_FALSE(Form->Execute(TCommandId::acPaletteMoveLeft));
    Form->PageControl1Change(2);
    EXPECT_FALSE(Form->Execute(TCommandId::acPaletteMoveRight));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(Changed());
}

TEST_F(PagesTest, PageCommandsWithNoPageDoNothing)
{
    MakePages({});
    // Answers are laid ready so that a dialog opened by mistake would get a name or colour to
    // apply, and would also be found in the records checked below.
    Platform.InputAnswers = {std::string("x")};
    Platform.ColorAnswers = {clRed};
    // The handlers are called directly, not through Execute, which refuses disabled commands. Each
    // handler has to cope by itself with there being no active page.
    Form->acPaletteDelExecute();
    Form->acPaletteRenameExecute();
    Form->acPaletteBackgroundExecute();
    Form->acPaletteMoveLeftExecute();
    Form->acPaletteMoveRightExecute();
    EXPECT_FALSE(Form->IsEnabled(TCommandId::acPaletteMoveLeft));
    EXPECT_FALSE(Form->IsEnabled(TCommandId::acPaletteMoveRight));
    EXPECT_EQ(Form->Document().PageCount(), 0);
    EXPECT_FALSE(Changed());
    EXPECT_TRUE(Platform.Boxes.empty());
    EXPECT_TRUE(Platform.Inputs.empty());
    EXPECT_TRUE(Platform.ColorDialogs.empty());
}

}  // namespace
}  // namespace varnel
