// The command that makes a palette from a picture: what the dialog gives back becomes a page.
#include <gtest/gtest.h>

#include "color/defaultcolorname.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

// Adds nothing to the fixture; the class gives these tests a suite name of their own.
class ImageImport : public TAppFixture {};

TEST_F(ImageImport, OkAddsAPageNamedAfterThePictureWithTheColoursByShare)
{
    // Cleared first, so that the flag checked at the end can only come from the import.
    Form->Document().SetChanged(false);
    const int pages = Form->Document().PageCount();
    View.ImageDialogAnswer = true;
    // Stands in for the user: it fills in the state that the dialog hands back when it is
    // accepted.
    View.ImageDialogEdit = [](TImagePaletteDialogState& state) {
        state.FileName = "/home/me/Pictures/beach.jpg";
        state.Palette.Colors = {{RGB(0x20, 0x60, 0xA0), 0.5}, {RGB(0xF0, 0xE0, 0xB0), 0.3}, {clBlack, 0.2}};
    };
    Form->Execute(TCommandId::acImportImage);

    // An ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(View.ImageDialogShown.size(), 1u);
    EXPECT_EQ(View.ImageDialogShown[0].FileName, "");  // the dialog asks for the picture
    ASSERT_EQ(Form->Document().PageCount(), pages + 1);
    EXPECT_EQ(Active().Caption(), "beach.jpg");
    ASSERT_EQ(Active().Count(), 3);
    const TColor expected[] = {RGB(0x20, 0x60, 0xA0), RGB(0xF0, 0xE0, 0xB0), clBlack};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Active().Item(i).Color, expected[i]) << i;
        // Named as every colour added without a name is, by the options' default naming.
        EXPECT_EQ(Active().Item(i).Name, *DefaultColorName(expected[i], Form->Settings().OptionDefaultCaption)) << i;
    }
    EXPECT_TRUE(Form->Document().Changed());
    EXPECT_EQ(Platform.Status(), "Total 3 Colors");
}

TEST_F(ImageImport, CancelAddsNothingAndTheNextDialogKeepsTheChoices)
{
    Form->Document().SetChanged(false);
    const int pages = Form->Document().PageCount();
    View.ImageDialogAnswer = false;
    // The choices are edited and the dialog is then cancelled, so the test can tell what outlives
    // a cancel: the request does, the palette and the page do not.
    View.ImageDialogEdit = [](TImagePaletteDialogState& state) {
        state.Request = {24, TPaletteMethod::Frequent, {true, false, false}};
        state.Palette.Colors = {{clWhite, 1.0}};
    };
    Form->ImportImage("/tmp/shot.png");
    EXPECT_EQ(Form->Document().PageCount(), pages);
    EXPECT_FALSE(Form->Document().Changed());

    // With no edit in the second dialog, the values it shows must come from what was kept after
    // the first.
    View.ImageDialogEdit = nullptr;
    Form->Execute(TCommandId::acImportImage);
    ASSERT_EQ(View.ImageDialogShown.size(), 2u);
    EXPECT_EQ(View.ImageDialogShown[0].FileName, "/tmp/shot.png");
    // Still the default although the edit asked for 24: the recorded state is the one the dialog
    // opened with, before the user's changes.
    EXPECT_EQ(View.ImageDialogShown[0].Request.Count, kDefaultPaletteColors);
    const TImagePaletteDialogState& second = View.ImageDialogShown[1];
    EXPECT_EQ(second.Request.Count, 24);
    EXPECT_EQ(second.Request.Method, TPaletteMethod::Frequent);
    EXPECT_TRUE(second.Request.Filter.IgnoreNearWhite);
    // Off here because the first dialog switched it off; together with the near-white flag it
    // shows that the filter is carried over along with the count and method.
    EXPECT_FALSE(second.Request.Filter.IgnoreTransparent);
    EXPECT_TRUE(second.Palette.Colors.empty());  // nothing of the last result is offered again
}

}  // namespace
}  // namespace varnel::test
