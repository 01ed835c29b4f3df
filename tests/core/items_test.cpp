// Colour items through the main window: default names, swatch frames, what selecting a new
// colour does, recolouring, the list's keys, in-place renames and the Add Colour command.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/appfixture.h"

namespace varnel {
namespace {

using test::TAppFixture;

// Its three channels all differ, so swapping red and blue by mistake would show up as #0080FF.
constexpr TColor kOrange = RGB(255, 128, 0);

// Shortcuts to the document's changed flag and to items of the active page.
class ItemsTest : public TAppFixture {
protected:
    bool Changed() { return Form->Document().Changed(); }
    const TColorItem& Item(int i) { return Active().Item(i); }
};

TEST_F(ItemsTest, UnnamedColoursGetTheDefaultName)
{
    // Options 0, 1 and 2 choose a format. Numbers without a format, here 7 and -1, give a single
    // blank and not an empty name.
    const struct {
        int Option;
        std::string Expected;
    } cases[] = {
        {0, "#FF0000"}, {1, "FF0000"}, {2, "(255,0,0)"}, {7, " "}, {-1, " "},
    };
    // Items pile up over the cases, so each check looks at the last one.
    for (const auto& c : cases) {
        Form->Settings().OptionDefaultCaption = c.Option;
        Form->AddColorItem("", clRed, false);
        EXPECT_EQ(Item(Active().Count() - 1).Name, c.Expected) << "option " << c.Option;
        // A given name is kept under every option.
        Form->AddColorItem("Mine", clRed, false);
        EXPECT_EQ(Item(Active().Count() - 1).Name, "Mine") << "option " << c.Option;
    }
}

TEST_F(ItemsTest, SystemColoursAreResolvedBeforeTheyAreStoredOrNamed)
{
    // clWindow stands for a colour that the platform supplies. The item stores the resolved value,
    // and its name is made from that value too.
    Platform.WindowColor = RGB(0x12, 0x34, 0x56);
    Form->AddColorItem("", clWindow, false);
    EXPECT_EQ(Item(0).Color, RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(Item(0).Name, "#123456");
}

TEST_F(ItemsTest, SwatchFrameIsChosenWhenTheSwatchIsDrawn)
{
    // Option -1 frames with the inverse colour, so 123456 gets EDCBA9; -2 and -3 draw no frame.
    // Values from 0 up are the frame colour itself, which makes 0 black.
    const struct {
        int Option;
        TColor Color;
        TColor Frame;
    } cases[] = {
        {-1, clWhite, clBlack},   {-1, clBlack, clWhite},   {-1, RGB(0x12, 0x34, 0x56), RGB(0xED, 0xCB, 0xA9)},
        {-2, clWhite, clNoFrame}, {-3, clWhite, clNoFrame}, {0x00FF00, clWhite, 0x00FF00},
        {0, clWhite, clBlack},
    };
    for (const auto& c : cases) {
        Form->Settings().OptionBorderColor = c.Option;
        Form->AddColorItem("", c.Color, false);
        EXPECT_EQ(Item(Active().Count() - 1).Frame, c.Frame) << "option " << c.Option << " colour " << c.Color;
    }

    // Later option changes leave drawn swatches alone; a recoloured item is drawn anew.
    Form->Settings().OptionBorderColor = -2;
    // Items 0 and 1 come from the first two cases, drawn under option -1 with black and white
    // frames. Reordering the table would break these checks.
    EXPECT_EQ(Item(0).Frame, clBlack);
    Form->SetItemColor(Active(), 0, clBlack);
    EXPECT_EQ(Item(0).Frame, clNoFrame);
    EXPECT_EQ(Item(1).Frame, clWhite);
}

TEST_F(ItemsTest, SelectingANewColourShowsAndCopiesIt)
{
    AddColors({clRed, clBlue});
    Select({0, 1});
    // Drops the texts left by the setup, so that the single status text checked below belongs to
    // this one addition.
    Platform.StatusTexts.clear();
    Form->Settings().OptionClipboard = 3;

    Form->AddColorItem("", kOrange, true);
    // The earlier selection of items 0 and 1 is replaced, not extended.
    EXPECT_EQ(Active().SelectedIndexes(), (std::vector<int>{2}));
    EXPECT_EQ(Active().FocusedIndex(), 2);
    EXPECT_EQ(View.Scrolled, (std::vector<int>{2}));
    // Focused counts the requests for focus, which is why it must still be 1 after the addition to
    // the hidden window.
    EXPECT_EQ(View.Focused, 1);
    EXPECT_EQ(Platform.Clipboard, (std::vector<std::string>{"(255,128,0)"}));
    EXPECT_EQ(View.PickerColors, (std::vector<TColor>{kOrange}));
    EXPECT_EQ(Platform.StatusTexts, (std::vector<std::string>{"Total 3 Colors"}));
    EXPECT_TRUE(Changed());

    // A hidden window (the dropper may hide it) is not given the focus.
    View.Visible = false;
    Form->AddColorItem("", clRed, true);
    EXPECT_EQ(View.Focused, 1);
    EXPECT_EQ(Active().SelectedIndexes(), (std::vector<int>{3}));
}

TEST_F(ItemsTest, AddingWithoutSelectingStillClearsTheSelection)
{
    AddColors({clRed, clBlue});
    Select({0});
    // This option would copy "#FF8000", but copying is tied to selecting the new item, so the
    // clipboard stays empty.
    Form->Settings().OptionClipboard = 1;
    Form->AddColorItem("", kOrange, false);
    EXPECT_EQ(Active().SelectedCount(), 0);
    EXPECT_TRUE(View.Scrolled.empty());
    EXPECT_EQ(View.Focused, 0);
    EXPECT_TRUE(Platform.Clipboard.empty());
    EXPECT_TRUE(View.PickerColors.empty());
    EXPECT_EQ(Platform.Status(), "Total 3 Colors");
}

TEST_F(ItemsTest, ClipboardTextFollowsTheOption)
{
    // The numbers are one higher than those of the default names: "#FF8000" is option 1 here but
    // option 0 there. Zero and numbers without a format copy nothing.
    const struct {
        int Option;
        std::optional<std::string> Text;
    } cases[] = {
        {0, std::nullopt}, {1, "#FF8000"}, {2, "FF8000"}, {3, "(255,128,0)"}, {4, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& c : cases) {
        // Copied texts are collected in a list, so it is emptied before each case.
        Platform.Clipboard.clear();
        Form->Settings().OptionClipboard = c.Option;
        Form->AddColorItem("", kOrange, true);
        EXPECT_EQ(Platform.Clipboard, c.Text ? std::vector<std::string>{*c.Text} : std::vector<std::string>{})
            << "option " << c.Option;
    }
}

TEST_F(ItemsTest, RecolouringGivesTheDefaultNameOfTheNewColour)
{
    Form->AddColorItem("Sky", clBlue, false);
    Form->Document().SetChanged(false);
    // Even a name given by hand is replaced, because it described the old colour.
    Form->SetItemColor(Active(), 0, kOrange);
    EXPECT_EQ(Item(0).Color, kOrange);
    EXPECT_EQ(Item(0).Name, "#FF8000");
    EXPECT_TRUE(Changed());

    // Without a default-name rule the item keeps the name it had.
    Form->Settings().OptionDefaultCaption = 9;
    // This differs from adding a colour, where an option without a format gives a blank name.
    Form->SetItemColor(Active(), 0, clRed);
    EXPECT_EQ(Item(0).Name, "#FF8000");
    EXPECT_EQ(Item(0).Color, clRed);
}

TEST_F(ItemsTest, DoubleClickRecoloursTheSelectedItem)
{
    Form->AddColorItem("Sky", clBlue, false);
    Form->AddColorItem("Grass", 0x00FF00, false);
    Form->Document().SetChanged(false);

    // The dialog is opened for a selected item only, so a double click on empty space does
    // nothing.
    Form->ListViewDblClick();
    EXPECT_TRUE(Platform.ColorDialogs.empty()) << "nothing selected, no dialog";

    Select({1});
    // An empty answer stands for a cancelled dialog. It opened on the item's own colour, and
    // neither the name nor the changed flag may move.
    Platform.ColorAnswers = {std::nullopt};
    Form->ListViewDblClick();
    EXPECT_EQ(Platform.ColorDialogs, (std::vector<TColor>{0x00FF00}));
    EXPECT_EQ(Item(1).Name, "Grass");
    EXPECT_FALSE(Changed());

    Platform.ColorAnswers = {kOrange};
    Form->ListViewDblClick();
    EXPECT_EQ(Item(1).Color, kOrange);
    EXPECT_EQ(Item(1).Name, "#FF8000");
    EXPECT_EQ(Item(0).Name, "Sky");
    EXPECT_TRUE(Changed());
}

TEST_F(ItemsTest, DeleteAndF2KeysNeedASelectionAndNoEditing)
{
    using K = TMainForm::TListKey;
    AddColors({clRed, clBlue, kOrange});

    // The second argument tells whether a name is being edited in place. Here it is false, so it
    // is the missing selection that stops both keys.
    Form->ListViewKeyDown(K::Delete, false);
    Form->ListViewKeyDown(K::F2, false);
    EXPECT_EQ(Active().Count(), 3);
    EXPECT_TRUE(View.Edited.empty());
    EXPECT_TRUE(Platform.Boxes.empty());

    Select({1});
    // During an edit both keys belong to the text field: Delete must not remove the colour while
    // the user is correcting its name.
    Form->ListViewKeyDown(K::Delete, true);
    Form->ListViewKeyDown(K::F2, true);
    Form->ListViewKeyDown(K::Other, false);
    EXPECT_EQ(Active().Count(), 3);
    EXPECT_TRUE(View.Edited.empty());

    Form->ListViewKeyDown(K::F2, false);
    EXPECT_EQ(View.Edited, (std::vector<int>{1}));

    // Deleting asks first, so an answer has to be ready before the key is sent.
    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->ListViewKeyDown(K::Delete, false);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    // The question asks whether to delete one colour, with the number taken from the selection.
    EXPECT_EQ(Platform.Boxes[0].Text, "1개의 색상을 삭제 하시겠습니까?");
    ASSERT_EQ(Active().Count(), 2);
    EXPECT_EQ(Item(1).Color, kOrange);
}

TEST_F(ItemsTest, FocusFollowsItsItemWhenOthersAreDeleted)
{
    using K = TMainForm::TListKey;
    AddColors({clRed, clBlue, kOrange, clWhite});
    // Focus and selection are separate: the focus stays on item 2 while item 0 is the one selected
    // for deletion.
    Active().SetFocusedIndex(2);  // the orange item
    Select({0});
    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->Execute(TCommandId::acEditDelete);
    // Removing item 0 moves the orange item from index 2 to 1, and the focus index has to move
    // down with it.
    EXPECT_EQ(Active().FocusedIndex(), 1);

    // F2 renames the focused orange item, not the one that moved into its old place.
    Select({1, 2});
    // Items 1 and 2 are now orange and white. With two selected, F2 goes by the focus.
    Form->ListViewKeyDown(K::F2, false);
    EXPECT_EQ(View.Edited, (std::vector<int>{1}));

    // A focused item that is deleted leaves no focus behind.
    Platform.BoxAnswers = {TMsgResult::Yes};
    Form->Execute(TCommandId::acEditDelete);
    EXPECT_EQ(Active().FocusedIndex(), -1);
}

TEST_F(ItemsTest, InPlaceRenameKeepsWhatWasTyped)
{
    AddColors({clRed});
    Form->Document().SetChanged(false);
    // A blank or empty name is taken as typed. This differs from AddColorItem, where an empty name
    // asks for the default one.
    Form->ListViewEdited(Active(), 0, " ");
    EXPECT_EQ(Item(0).Name, " ") << "a renamed item has its texts: no default name";
    EXPECT_TRUE(Changed());

    Form->ListViewEdited(Active(), 0, "");
    EXPECT_EQ(Item(0).Name, "");
}

TEST_F(ItemsTest, AddColourCommandStartsFromTheSelectionOrTheLastColour)
{
    Form->Settings().OptionClipboard = 3;
    Platform.ColorAnswers = {std::nullopt};
    Form->acToolAddColorExecute();
    // With nothing selected and no earlier choice the dialog starts on white, and cancelling adds
    // no item.
    EXPECT_EQ(Platform.ColorDialogs, (std::vector<TColor>{clWhite}));
    EXPECT_EQ(Active().Count(), 0);

    Platform.ColorAnswers = {kOrange};
    Form->acToolAddColorExecute();
    ASSERT_EQ(Active().Count(), 1);
    EXPECT_EQ(Item(0).Name, "#FF8000");
    EXPECT_EQ(Active().SelectedIndexes(), (std::vector<int>{0}));
    // A colour added by this command is also selected, and so it is copied under option 3.
    EXPECT_EQ(Platform.Clipboard, (std::vector<std::string>{"(255,128,0)"}));

    // With no selection the dialog keeps its last colour; a selected item's colour takes over.
    Form->AddColorItem("", clBlue, false);
    Platform.ColorAnswers = {std::nullopt};
    Form->acToolAddColorExecute();
    Select({1});
    Platform.ColorAnswers = {std::nullopt};
    Form->acToolAddColorExecute();
    Active().ClearSelection();
    Platform.ColorAnswers = {std::nullopt};
    Form->acToolAddColorExecute();
    // The first cancel leaves white for the second opening. The third shows orange, the last
    // colour picked in the dialog, and not the blue added since. The fourth takes blue from the
    // selected item, and although it is cancelled, blue is kept for the fifth.
    EXPECT_EQ(Platform.ColorDialogs, (std::vector<TColor>{clWhite, clWhite, kOrange, clBlue, clBlue}));
    EXPECT_EQ(Active().Count(), 2);
}

TEST_F(ItemsTest, ScrollToLastItem)
{
    // On an empty page there is no last item, and no scroll request may be sent.
    Form->ScrollToLastItem();
    EXPECT_TRUE(View.Scrolled.empty());
    AddColors({clRed, clBlue});
    Form->ScrollToLastItem();
    // The index is the item count less one, so two colours scroll to 1.
    EXPECT_EQ(View.Scrolled, (std::vector<int>{1}));
}

}  // namespace
}  // namespace varnel
