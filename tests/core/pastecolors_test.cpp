// Colours from other programs: Paste Colors, dropped colours, and the colour data beside a
// copied colour's text.
#include <gtest/gtest.h>

#include "app/imagepalettepage.h"
#include "language/messages.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

// RGB puts red in the lowest byte, so this is 0x00E7A412 as a number, while its HTML form reads in
// the order written: #12A4E7. The texts below spell the same colour that way.
constexpr TColor kSky = RGB(0x12, 0xA4, 0xE7);
constexpr TColor kRed = RGB(250, 10, 20);

// Each test starts from the same page: black at index 0 and white at index 1, with the first
// selected. Anything a test adds therefore starts at index 2.
class PasteColors : public TAppFixture {
protected:
    void SetUp() override
    {
        TAppFixture::SetUp();
        AddColors({clBlack, clWhite});
        Select({0});
        // Comes last, so that filling the page and selecting in it cannot pass for a change made
        // by the command under test.
        Form->Document().SetChanged(false);
    }
};

// The two lines use different notations, and both colours must land behind the existing pair in
// the order of the text. The second name checks the conversion to hex: 250, 10, 20 becomes FA, 0A,
// 14.
TEST_F(PasteColors, AppendsEveryColourOfTheClipboardSelectedAndNamedByTheOptions)
{
    Platform.ClipboardHolds.Text = "#12a4e7\nrgb(250 10 20)\n";

    ASSERT_TRUE(Form->Execute(TCommandId::acEditPasteColors));

    ASSERT_EQ(Active().Count(), 4);
    EXPECT_EQ(Active().Item(2).Color, kSky);
    EXPECT_EQ(Active().Item(3).Color, kRed);
    EXPECT_EQ(Active().Item(2).Name, "#12A4E7");  // the HTML RGB form: the default naming
    EXPECT_EQ(Active().Item(3).Name, "#FA0A14");
    EXPECT_FALSE(Active().Item(0).Selected);
    EXPECT_TRUE(Active().Item(2).Selected);
    EXPECT_TRUE(Active().Item(3).Selected);
    // Both new items are selected, but the focus and the scrolling go to the first of them, index
    // 2, not to the last.
    EXPECT_EQ(Active().FocusedIndex(), 2);
    EXPECT_EQ(View.Scrolled.back(), 2);
    EXPECT_TRUE(Form->Document().Changed());
    EXPECT_EQ(Platform.Status(), "Total 4 Colors");
    EXPECT_EQ(Platform.BusyDepth, 0);
    // Pasting leaves the clipboard as it was, for the next palette.
    EXPECT_TRUE(Platform.Clipboard.empty());
}

// The cases share one page, which grows from 2 items to 4, 5, 6, 8 and then 9. Each case therefore
// measures from the count it found, not from a fixed index.
TEST_F(PasteColors, KeepsTheNamesTheTextGivesAndTakesTheColourData)
{
    struct TCase {
        const char* Name;
        TColorTransfer Holds;
        std::vector<std::pair<TColor, std::string>> Added;
    };
    // Text that holds a colour wins over the colour data: in the fourth case kRed is ignored, and
    // the colour named twice is added twice. Colour data counts where the text is empty or holds
    // no colour. The bytes EF BF BD are U+FFFD in UTF-8, which takes the place of the control
    // character.
    const TCase cases[] = {
        {"colour and name", {std::nullopt, "#12a4e7\tSky\n250 10 20 Warm red"}, {{kSky, "Sky"}, {kRed, "Warm red"}}},
        {"a name with a control character", {std::nullopt, "#12a4e7\tSky\x01"}, {{kSky, "Sky\xEF\xBF\xBD"}}},
        {"colour data alone", {kRed, ""}, {{kRed, "#FA0A14"}}},
        {"text beside colour data", {kRed, "#12a4e7 #12a4e7"}, {{kSky, "#12A4E7"}, {kSky, "#12A4E7"}}},
        {"colour data beside other text", {kRed, "a colour"}, {{kRed, "#FA0A14"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int before = Active().Count();
        Platform.ClipboardHolds = c.Holds;
        Form->Execute(TCommandId::acEditPasteColors);
        // An assertion that ends the test, because the loop below would otherwise ask for items
        // past the end of the page.
        ASSERT_EQ(Active().Count(), before + static_cast<int>(c.Added.size()));
        for (std::size_t i = 0; i < c.Added.size(); ++i) {
            EXPECT_EQ(Active().Item(before + static_cast<int>(i)).Color, c.Added[i].first);
            EXPECT_EQ(Active().Item(before + static_cast<int>(i)).Name, c.Added[i].second);
        }
    }
}

TEST_F(PasteColors, AClipboardWithoutColoursSaysSoAndChangesNothing)
{
    Form->Messages() = EnglishMessages();
    // An empty clipboard and one with plain words must end alike, with a single message.
    for (const TColorTransfer& holds : {TColorTransfer{}, TColorTransfer{std::nullopt, "hello world"}}) {
        Platform.Boxes.clear();
        Platform.ClipboardHolds = holds;
        Form->Execute(TCommandId::acEditPasteColors);
        ASSERT_EQ(Platform.Boxes.size(), 1u);
        EXPECT_EQ(Platform.Boxes[0].Text, "No colors were found on the clipboard!");
        EXPECT_EQ(Platform.Boxes[0].Icon, TMsgIcon::Information);
        EXPECT_EQ(Active().Count(), 2);
        // The old selection has to survive, so the command may not clear it before it knows that
        // there is a colour to add.
        EXPECT_TRUE(Active().Item(0).Selected);
        EXPECT_FALSE(Form->Document().Changed());
    }
}

// A picture on the clipboard with no colours beside it opens the picture dialog on it; any
// colour beside the picture is pasted instead, as before.
TEST_F(PasteColors, APictureWithoutColoursOpensThePictureDialogOnIt)
{
    struct TCase {
        const char* Name;
        TColorTransfer Holds;
        bool Dialog;
        int Added;
    };
    // The third value of Holds tells that a picture is there. Colour text or colour data keeps the
    // dialog shut and adds one item; a file name is no colour, so the second case still opens it.
    const TCase cases[] = {
        {"a picture alone", {std::nullopt, "", true}, true, 0},
        {"a picture with text of no colour", {std::nullopt, "screenshot.png", true}, true, 0},
        {"a picture with colour text", {std::nullopt, "#12a4e7", true}, false, 1},
        {"a picture with colour data", {kRed, "", true}, false, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        View.ImageDialogShown.clear();
        Platform.Boxes.clear();
        const int pages = Form->Document().PageCount();
        // Taken anew for each case, since the last two cases each leave one more item on the page.
        const int before = Active().Count();
        Platform.ClipboardHolds = c.Holds;
        Form->Execute(TCommandId::acEditPasteColors);
        ASSERT_EQ(View.ImageDialogShown.size(), c.Dialog ? 1u : 0u);
        if (c.Dialog) {
            EXPECT_TRUE(View.ImageDialogShown[0].FromClipboard);
            // The name is Korean because this test leaves the form's messages as they are; the
            // next test switches them to English and gets the English name.
            EXPECT_EQ(View.ImageDialogShown[0].PictureName, "클립보드 이미지");
            EXPECT_TRUE(View.ImageDialogShown[0].FileName.empty());
        }
        EXPECT_TRUE(Platform.Boxes.empty());             // never "no colours found"
        EXPECT_EQ(Form->Document().PageCount(), pages);  // the dialog was cancelled
        EXPECT_EQ(Active().Count(), before + c.Added);
    }
}

TEST_F(PasteColors, APastedPictureTakenInTheDialogBecomesAPageNamedInTheLanguage)
{
    Form->Messages() = EnglishMessages();
    Platform.ClipboardHolds = {std::nullopt, "", true};
    // The view answers for the user: true accepts the dialog, and the function set next fills in
    // its state as the dialog would.
    View.ImageDialogAnswer = true;
    View.ImageDialogEdit = [](TImagePaletteDialogState& state) {
        state.Palette.Colors = {{kSky, 0.6}, {kRed, 0.4}};
        state.PageName = state.PictureName;  // what the dialog gives back for a pasted picture
    };
    // Read before the command, so that one added page can be told from the pages already there.
    const int pages = Form->Document().PageCount();

    Form->Execute(TCommandId::acEditPasteColors);

    ASSERT_EQ(Form->Document().PageCount(), pages + 1);
    EXPECT_EQ(Active().Caption(), "Clipboard image");
    ASSERT_EQ(Active().Count(), 2);
    // The old page also held two items, so the count alone proves little. Sky at index 0, where
    // the old page has black, shows that the new page is the active one.
    EXPECT_EQ(Active().Item(0).Color, kSky);
    // A later File > Import > From Image asks for a file again, not the clipboard.
    View.ImageDialogAnswer = false;
    Form->Execute(TCommandId::acImportImage);
    // The first entry is the paste above, the second is this import. The picture is still on the
    // clipboard here, so the false below shows that the import does not pick it up.
    ASSERT_EQ(View.ImageDialogShown.size(), 2u);
    EXPECT_FALSE(View.ImageDialogShown[1].FromClipboard);
    EXPECT_TRUE(View.ImageDialogShown[1].FileName.empty());
}

// Colour text from elsewhere enables Paste Colors but not Paste, as no item was copied in this
// test. Executing the disabled command returns false and leaves both items alone.
TEST_F(PasteColors, ThePasteOfCopiedItemsStillFollowsItsOwnRecordOnly)
{
    Platform.ClipboardHolds.Text = "#12a4e7";
    EXPECT_FALSE(Form->IsEnabled(TCommandId::acEditPaste));
    EXPECT_FALSE(Form->Execute(TCommandId::acEditPaste));
    EXPECT_EQ(Active().Count(), 2);
    EXPECT_TRUE(Form->IsEnabled(TCommandId::acEditPasteColors));
}

TEST_F(PasteColors, DroppedColoursJoinTheActivePageAsPastedOnesDo)
{
    // The result tells whether the drop added anything: true here, false for the text without a
    // colour further down.
    EXPECT_TRUE(Form->DropColors({kRed, ""}));
    ASSERT_EQ(Active().Count(), 3);
    EXPECT_EQ(Active().Item(2).Color, kRed);
    EXPECT_TRUE(Active().Item(2).Selected);
    EXPECT_FALSE(Active().Item(0).Selected);
    // A drag that holds no colour adds nothing and says nothing.
    EXPECT_FALSE(Form->DropColors({std::nullopt, "no colours here"}));
    EXPECT_EQ(Active().Count(), 3);
    // Here dropping differs from the menu command, which shows a message when it finds no colour.
    EXPECT_TRUE(Platform.Boxes.empty());
}

TEST_F(PasteColors, ACopiedColourPutsItsColourDataBesideTheText)
{
    Form->Settings().OptionClipboard = 2;  // the Photoshop RGB form
    // Selecting the item is what copies it. Index 1 is white, so the text is FFFFFF without a hash
    // sign, and the colour itself goes out beside it.
    Form->ListViewSelectItem(Active(), 1);
    ASSERT_EQ(Platform.Clipboard.size(), 1u);
    EXPECT_EQ(Platform.Clipboard[0], "FFFFFF");
    ASSERT_EQ(Platform.ClipboardColorData.size(), 1u);
    EXPECT_EQ(Platform.ClipboardColorData[0], clWhite);
    // Nothing copied stays nothing copied.
    Form->Settings().OptionClipboard = 0;
    Form->ListViewSelectItem(Active(), 0);
    // The list keeps earlier copies, so a size still at 1 means that selecting with option 0 added
    // no colour data.
    EXPECT_EQ(Platform.ClipboardColorData.size(), 1u);
}

}  // namespace
}  // namespace varnel::test
