// The main window's start and close: the first activation, the last active page, the save
// question and the settings written when the window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/appfixture.h"

namespace varnel {
namespace {

using test::TAppFixture;

// Tests use Form without starting it, so the base fixture has already done a first start; a test
// that needs stored settings or a clean form calls Start again.
class StartupTest : public TAppFixture {
protected:
    bool Changed() { return Form->Document().Changed(); }
    // Adds pages so there are three, changes the document, and picks the active page.
    void ThreeChangedPages(int active)
    {
        // The first start has already made one page, so two additions give three.
        Form->acPaletteAddExecute();
        Form->acPaletteAddExecute();
        Form->PageControl1Change(active);
        AddColors({clRed});
        // A failed ASSERT returns from this helper only, and the calling test goes on running. It
        // has to stay in a void function to compile.
        ASSERT_TRUE(Changed());
    }
};

TEST_F(StartupTest, FirstStartGivesOneEmptyUnchangedPalette)
{
    ASSERT_EQ(Form->Document().PageCount(), 1);
    EXPECT_EQ(Active().Caption(), "팔레트 1");
    EXPECT_EQ(Active().Count(), 0);
    EXPECT_EQ(Active().Background(), clWindow);
    EXPECT_FALSE(Changed());
    EXPECT_FALSE(Form->IsEnabled(TCommandId::acFileSave));
    EXPECT_EQ(View.Caption, "Varnel Palette");
    EXPECT_EQ(Platform.Status(), "Total 0 Colors");
    EXPECT_EQ(View.PickerDocked, 1);
    EXPECT_NE(Form->History(), nullptr);
    EXPECT_FALSE(View.PlacementApplied) << "no stored placement on a first run";
    EXPECT_TRUE(Platform.Boxes.empty());
}

TEST_F(StartupTest, LaterActivationsRepeatNothing)
{
    AddColors({clRed});
    // Sets up state that a repeated first start would disturb: one colour on the page and a raised
    // changed flag.
    Form->Document().SetChanged(true);
    Form->FormActivate();
    EXPECT_EQ(Form->Document().PageCount(), 1);
    EXPECT_EQ(Active().Count(), 1);
    EXPECT_TRUE(Changed());
    EXPECT_EQ(View.PickerDocked, 1);
}

TEST_F(StartupTest, StoredValuesAndPlacementAreRestoredAtFirstShow)
{
    TSettingsValues stored;
    stored.OptionPaletteColor = 0x00FF00;
    stored.LastPage = 0;
    // The values are positional: the first is ShowCmd and the tenth is Right, the two checked
    // below.
    stored.Placement = {3, 0, 96, -1, -1, -8, -8, 10, 20, 700, 580, true};
    Start(&stored);
    EXPECT_TRUE(View.PlacementApplied);
    EXPECT_EQ(View.Placement.Right, 700);
    EXPECT_EQ(View.Placement.ShowCmd, 3);
    EXPECT_EQ(Active().Background(), 0x00FF00) << "the first page already follows the stored option";
}

TEST_F(StartupTest, LastPageOutsideTheRangeLeavesTheFirstPageActive)
{
    // With one page only index 0 exists: -1 lies below it, 1 is the first index past the end and 5
    // is well past it. -1 is also what closing records when no page is left.
    for (int lastPage : {-1, 1, 5}) {
        TSettingsValues stored;
        stored.LastPage = lastPage;
        Start(&stored);
        ASSERT_EQ(Form->Document().PageCount(), 1) << lastPage;
        EXPECT_EQ(Form->Document().ActivePageIndex(), 0) << lastPage;
        EXPECT_FALSE(Changed()) << lastPage;
    }
}

TEST_F(StartupTest, UnchangedDocumentClosesWithoutAQuestion)
{
    EXPECT_TRUE(Form->FormCloseQuery());
    EXPECT_TRUE(Platform.Boxes.empty());
}

TEST_F(StartupTest, SaveQuestionAtClose)
{
    const struct {
        TMsgResult Answer;
        bool Closes;
        std::size_t SaveDialogs;
    } cases[] = {
        {TMsgResult::Cancel, false, 0},
        {TMsgResult::No, true, 0},
        // Yes runs Save; with no file yet that is Save As, and cancelling that is a Cancel.
        {TMsgResult::Yes, false, 1},
    };
    for (const auto& c : cases) {
        // Each answer gets its own start; without it the helper would add two pages to the three
        // left by the case before, and the page count below would be 5.
        Start();
        ThreeChangedPages(1);
        // Both records are emptied so that the counts below cover the close query alone.
        Platform.Boxes.clear();
        Platform.SaveDialogs.clear();
        Platform.BoxAnswers = {c.Answer};
        EXPECT_EQ(Form->FormCloseQuery(), c.Closes) << static_cast<int>(c.Answer);
        ASSERT_EQ(Platform.Boxes.size(), 1u);
        EXPECT_EQ(Platform.Boxes[0].Text, "현재 팔레트들이 저장되지 않았습니다!\r\n저장 하시겠습니까?");
        EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::YesNoCancel);
        EXPECT_EQ(Platform.SaveDialogs.size(), c.SaveDialogs) << static_cast<int>(c.Answer);
        EXPECT_EQ(Form->Document().PageCount(), 3) << "nothing is taken away by the question";
        // FormCloseQuery only asks and perhaps saves the palettes; the settings are written by
        // FormClose, which is not called here.
        EXPECT_EQ(Storage->Saves, 0) << "settings are written only once closing is allowed";
    }
}

TEST_F(StartupTest, YesSavesToTheBoundFileAndAFailedSaveKeepsTheWindow)
{
    test::TTempDir dir;
    ThreeChangedPages(0);
    // With a file bound, Save writes straight to it, so no save dialog appears.
    Form->Settings().LastFile = dir.File("palettes.xml");
    Platform.BoxAnswers = {TMsgResult::Yes};
    EXPECT_TRUE(Form->FormCloseQuery());
    EXPECT_TRUE(Platform.SaveDialogs.empty());
    EXPECT_NE(test::ReadFileBytes(dir.File("palettes.xml")).find("<Palette_Data>"), std::string::npos);
    EXPECT_FALSE(Changed());

    // A save that cannot be written must not close the window over unsaved palettes.
    AddColors({clBlue});
    // The folder does not exist, so the file cannot be created. The colour added just before is
    // needed too: the successful save cleared the changed flag, and an unchanged document closes
    // without a question.
    Form->Settings().LastFile = dir.File("no such folder/palettes.xml");
    Platform.BoxAnswers = {TMsgResult::Yes};
    EXPECT_FALSE(Form->FormCloseQuery());
    EXPECT_EQ(Platform.Errors.size(), 1u);
    EXPECT_EQ(Form->Document().PageCount(), 3);
    EXPECT_TRUE(Changed());
}

TEST_F(StartupTest, ClosingWritesTheSettingsWithTheActivePage)
{
    ThreeChangedPages(2);
    Form->Settings().OptionZoomSize = 4;
    View.Placement = {1, 0, 96, -1, -1, -1, -1, 1, 2, 3, 4, true};
    // The pages are changed, so the query asks; No lets the window close without saving them.
    Platform.BoxAnswers = {TMsgResult::No};
    ASSERT_TRUE(Form->FormCloseQuery());
    Form->FormClose();
    EXPECT_EQ(Storage->Saves, 1);
    EXPECT_EQ(Storage->Stored.LastPage, 2);
    EXPECT_EQ(Storage->Stored.OptionZoomSize, 4);
    EXPECT_EQ(Storage->Stored.Placement.Bottom, 4);

    // With no page left the active index recorded is -1.
    while (Form->Document().PageCount() > 0) Form->Document().RemovePage(0);
    // Called without a new query, since only the recorded page index matters here; it overwrites
    // the 2 stored by the first close.
    Form->FormClose();
    EXPECT_EQ(Storage->Stored.LastPage, -1);
}

TEST_F(StartupTest, FailedSettingsSaveIsShown)
{
    Storage->FailSave = true;
    EXPECT_FALSE(Form->SaveSettings());
    // Comparing the whole list also proves that the message is shown once and nothing else with
    // it.
    EXPECT_EQ(Platform.Errors, (std::vector<std::string>{"disk full"}));
}

}  // namespace
}  // namespace varnel
