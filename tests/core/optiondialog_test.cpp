#include <gtest/gtest.h>

#include "app/optiondialogstate.h"
#include "settings/settingsvalues.h"
#include "support/appfixture.h"

namespace varnel {
namespace {

constexpr TColor kOrange = RGB(255, 128, 0);  // not one of the 16 standard colours

TEST(OptionDialogFill, DefaultOptionsOpenTheDialogAsBuilt)
{
    const TOptionDialogState state = FillOptionDialog(TSettingsValues{});
    EXPECT_EQ(state.DefaultNaming, 0);  // "HTML RGB"
    EXPECT_EQ(state.ClipboardCopy, 0);  // "None"
    EXPECT_EQ(state.HotKey, 0);
    EXPECT_FALSE(state.HotKeyChecked);
    EXPECT_FALSE(state.HideWindow);
    // The settings store a zoom index, one less than the factor: the default index 1 shows as
    // "x2".
    EXPECT_EQ(state.ZoomText, "x2");
    EXPECT_EQ(state.Border, TBorderChoice::Invert);
    // The combos hold a colour even while Invert and Default are chosen, so that switching to
    // Custom without touching the combo still has a colour to store.
    EXPECT_EQ(state.BorderColor.Color(), clBlack);
    EXPECT_EQ(state.BorderColor.ItemIndex(), 0);
    EXPECT_EQ(state.Background, TBackgroundChoice::Default);
    EXPECT_EQ(state.BackgroundColor.Color(), clWhite);
    EXPECT_EQ(state.BackgroundColor.ItemIndex(), 15);
}

// One stored number carries both the choice and the colour. For the border -2 is no frame and -1
// is Invert, for the background -1 is Default, and the other values here are custom colours. Black
// is 0, so zero is a colour and must not be taken for unset.
TEST(OptionDialogFill, ColourChoicesByStoredValue)
{
    struct TCase {
        const char* Name;
        int Border, Palette;
        TBorderChoice ExpectBorder;
        TColor ExpectBorderColor;
        int ExpectBorderIndex;
        TBackgroundChoice ExpectBackground;
        TColor ExpectBackgroundColor;
        int ExpectBackgroundIndex;
    };
    // The expected indices are places in kStandardColors: RGB(0, 0, 128) is Navy at 4 and RGB(255,
    // 255, 0) is Yellow at 11. An index of -1 means the combo holds the colour without having an
    // entry for it.
    const TCase cases[] = {
        {"no frame keeps Black", -2, -1, TBorderChoice::None, clBlack, 0, TBackgroundChoice::Default, clWhite, 15},
        {"standard colours", RGB(0, 0, 128), RGB(255, 255, 0), TBorderChoice::Custom, RGB(0, 0, 128), 4,
         TBackgroundChoice::Custom, RGB(255, 255, 0), 11},
        {"black background is custom", -1, clBlack, TBorderChoice::Invert, clBlack, 0, TBackgroundChoice::Custom,
         clBlack, 0},
        {"outside the list shows no entry", kOrange, kOrange, TBorderChoice::Custom, kOrange, -1,
         TBackgroundChoice::Custom, kOrange, -1},
        {"system colour is outside the list", clWindow, clWindow, TBorderChoice::Custom, clWindow, -1,
         TBackgroundChoice::Custom, clWindow, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSettingsValues settings;
        settings.OptionBorderColor = c.Border;
        settings.OptionPaletteColor = c.Palette;
        const TOptionDialogState state = FillOptionDialog(settings);
        EXPECT_EQ(state.Border, c.ExpectBorder);
        EXPECT_EQ(state.BorderColor.Color(), c.ExpectBorderColor);
        EXPECT_EQ(state.BorderColor.ItemIndex(), c.ExpectBorderIndex);
        EXPECT_EQ(state.Background, c.ExpectBackground);
        EXPECT_EQ(state.BackgroundColor.Color(), c.ExpectBackgroundColor);
        EXPECT_EQ(state.BackgroundColor.ItemIndex(), c.ExpectBackgroundIndex);
    }
}

TEST(OptionDialogFill, OutOfRangeStoredValuesSelectNoEntry)
{
    TSettingsValues settings;
    settings.OptionDefaultCaption = 4;  // 3 is the nearest colour name
    settings.OptionClipboard = -1;
    // The ten zoom entries have the indices 0 to 9, so 10 is the first one past the end.
    settings.OptionZoomSize = 10;
    settings.OptionHotkey = 0x1000 | 0x4000 | 'K';  // a bit the shortcut word does not use
    const TOptionDialogState state = FillOptionDialog(settings);
    // No entry is selected, rather than the first one, so that writing back can tell a value the
    // dialog could not show from a choice the user made.
    EXPECT_EQ(state.DefaultNaming, -1);
    EXPECT_EQ(state.ClipboardCopy, -1);
    EXPECT_EQ(state.ZoomText, "");
    // The unused bit 0x1000 is masked away and the rest of the word survives. What remains is not
    // zero, so the box is checked.
    EXPECT_EQ(state.HotKey, 0x4000 | 'K');
    EXPECT_TRUE(state.HotKeyChecked);
}

// Every stored value that the dialog can show comes back unchanged from an untouched OK.
TEST(OptionDialogWrite, UntouchedDialogWritesTheSameValuesBack)
{
    TSettingsValues a;
    TSettingsValues b;
    b.OptionDefaultCaption = 2;
    b.OptionClipboard = 3;
    b.OptionHotkey = 0x8000 | 0x2000 | 0x70;
    b.OptionHideMainform = true;
    b.OptionZoomSize = 9;
    b.OptionBorderColor = kOrange;
    b.OptionPaletteColor = kOrange;
    TSettingsValues c;
    // Index 0 is the valid entry "x1", so it has to survive like any other and not be replaced by
    // the default.
    c.OptionZoomSize = 0;
    c.OptionBorderColor = -2;
    c.OptionPaletteColor = RGB(0, 128, 128);
    TSettingsValues d;  // hand-edited values the dialog has no entry for stay as they were
    d.OptionDefaultCaption = 7;
    d.OptionZoomSize = 42;
    for (const TSettingsValues* stored : {&a, &b, &c, &d}) {
        SCOPED_TRACE(stored - &a);
        // The write goes into a copy of the stored values because two fields of d depend on it: 7
        // and 42 show as no entry, and WriteOptionDialog keeps them by leaving those fields alone.
        TSettingsValues written = *stored;
        written.OptionHotkey ^= 1;  // proves the field is written, not skipped
        WriteOptionDialog(FillOptionDialog(*stored), written);
        EXPECT_EQ(written.OptionDefaultCaption, stored->OptionDefaultCaption);
        EXPECT_EQ(written.OptionClipboard, stored->OptionClipboard);
        EXPECT_EQ(written.OptionHotkey, stored->OptionHotkey);
        EXPECT_EQ(written.OptionHideMainform, stored->OptionHideMainform);
        EXPECT_EQ(written.OptionZoomSize, stored->OptionZoomSize);
        EXPECT_EQ(written.OptionBorderColor, stored->OptionBorderColor);
        EXPECT_EQ(written.OptionPaletteColor, stored->OptionPaletteColor);
    }
}

TEST(OptionDialogWrite, WhatTheUserChangedIsStored)
{
    // Edit changes a freshly filled state and Check looks at the settings after the write. Both
    // are plain function pointers, so the lambdas in the table cannot capture anything.
    struct TCase {
        const char* Name;
        void (*Edit)(TOptionDialogState&);
        void (*Check)(const TSettingsValues&);
    };
    const TCase cases[] = {
        {"checked hot key with an empty field stores 0",
         [](TOptionDialogState& s) {
             // Zero is also what an unchecked box stores, so a checked box with an empty field
             // opens unchecked the next time.
             s.HotKeyChecked = true;
             s.HotKey = 0;
         },
         [](const TSettingsValues& v) { EXPECT_EQ(v.OptionHotkey, 0); }},
        {"unchecked hot key stores 0 whatever the field shows",
         [](TOptionDialogState& s) {
             // The check box wins over the field: the key is still in the state but must not reach
             // the settings.
             s.HotKeyChecked = false;
             s.HotKey = 0x4000 | 'D';
         },
         [](const TSettingsValues& v) { EXPECT_EQ(v.OptionHotkey, 0); }},
        {"checked hot key stores the field",
         [](TOptionDialogState& s) {
             s.HotKeyChecked = true;
             s.HotKey = 0x4000 | 'D';
         },
         [](const TSettingsValues& v) { EXPECT_EQ(v.OptionHotkey, 0x4000 | 'D'); }},
        {"custom border untouched stores Black", [](TOptionDialogState& s) { s.Border = TBorderChoice::Custom; },
         [](const TSettingsValues& v) { EXPECT_EQ(v.OptionBorderColor, 0); }},
        {"custom background untouched stores White",
         [](TOptionDialogState& s) { s.Background = TBackgroundChoice::Custom; },
         [](const TSettingsValues& v) { EXPECT_EQ(v.OptionPaletteColor, 0xFFFFFF); }},
        {"no frame stores -2",
         [](TOptionDialogState& s) {
             // Entry 9 is Red, yet -2 is stored: the combo's colour counts for the border when
             // Custom is chosen, not beside None.
             s.Border = TBorderChoice::None;
             s.BorderColor.SelectIndex(9);
         },
         [](const TSettingsValues& v) { EXPECT_EQ(v.OptionBorderColor, -2); }},
        {"chosen entries store their colours",
         [](TOptionDialogState& s) {
             s.Border = TBorderChoice::Custom;
             s.BorderColor.SelectIndex(9);
             s.Background = TBackgroundChoice::Custom;
             s.BackgroundColor.SelectIndex(6);
         },
         [](const TSettingsValues& v) {
             EXPECT_EQ(v.OptionBorderColor, 0x0000FF);   // Red as 0x00BBGGRR
             // Blue sits in the high byte and red in the low one. Teal has green 128, blue 128 and
             // no red, which gives 0x808000; read in the order red, green, blue the same digits
             // would be Olive.
             EXPECT_EQ(v.OptionPaletteColor, 0x808000);  // Teal
         }},
        {"radio groups store their index",
         [](TOptionDialogState& s) {
             s.DefaultNaming = 2;
             s.ClipboardCopy = 3;
             s.HideWindow = true;
         },
         [](const TSettingsValues& v) {
             EXPECT_EQ(v.OptionDefaultCaption, 2);
             EXPECT_EQ(v.OptionClipboard, 3);
             EXPECT_TRUE(v.OptionHideMainform);
         }},
        {"typed zoom naming an entry", [](TOptionDialogState& s) { s.ZoomText = " X10 "; },
         [](const TSettingsValues& v) { EXPECT_EQ(v.OptionZoomSize, 9); }},
        {"typed zoom naming no entry keeps the stored one", [](TOptionDialogState& s) { s.ZoomText = "x11"; },
         [](const TSettingsValues& v) { EXPECT_EQ(v.OptionZoomSize, 1); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSettingsValues settings;
        // The same settings object is read and then written, so what Edit leaves alone keeps its
        // default. This is how "x11", which names no entry, ends as the stored index 1.
        TOptionDialogState state = FillOptionDialog(settings);
        c.Edit(state);
        WriteOptionDialog(state, settings);
        c.Check(settings);
    }
}

TEST(OptionDialogZoom, OnlyTheTenEntriesAreRecognised)
{
    // The "x" may be missing or a capital, and blanks around the text are ignored, but not a blank
    // inside it. The number has to lie between 1 and 10, and "x003" is refused although it would
    // count as 3.
    const std::pair<const char*, int> cases[] = {
        {"x1", 0}, {"x2", 1}, {"X7", 6},   {"10", 9},  {" x5", 4},  {"x0", -1},   {"x11", -1},
        {"", -1},  {"x", -1}, {"x-1", -1}, {"2x", -1}, {"x 3", -1}, {"x003", -1},
    };
    for (const auto& [text, index] : cases) {
        SCOPED_TRACE(text);
        // The parser returns an optional; -1 stands in for an empty one here, as no entry has that
        // index.
        EXPECT_EQ(ZoomIndexFromText(text).value_or(-1), index);
    }
    // The caption of each entry must read back as its own index, or an untouched OK would lose the
    // stored zoom.
    for (int i = 0; i < kZoomChoiceCount; ++i) EXPECT_EQ(ZoomIndexFromText(ZoomCaption(i)), i);
}

TEST(ColorCombo, HoldsAColourOutsideTheListWithNoEntry)
{
    TColorComboState combo;
    EXPECT_EQ(combo.ItemIndex(), 0);
    combo.SetColor(kOrange);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Color(), kOrange);
    // The entries run from 0 to 15. An index past the end is ignored and leaves the held colour
    // alone, instead of clearing it or reading beyond the list.
    combo.SelectIndex(16);  // no such entry
    EXPECT_EQ(combo.Color(), kOrange);
    combo.SelectIndex(15);
    EXPECT_EQ(combo.Color(), clWhite);
    EXPECT_EQ(combo.ItemIndex(), 15);
}

// The order is part of the contract: code selects colours by index, as the tests here do with 9
// for Red and 11 for Yellow, so a reordered list would change what those numbers mean.
TEST(ColorCombo, StandardColoursInTheirListOrder)
{
    const char* const names[] = {"Black",  "Maroon", "Green", "Olive",  "Navy", "Purple",  "Teal", "Gray",
                                 "Silver", "Red",    "Lime",  "Yellow", "Blue", "Fuchsia", "Aqua", "White"};
    const int rgb[][3] = {{0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
                          {0, 128, 128}, {128, 128, 128}, {192, 192, 192}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
                          {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    // An assertion rather than an expectation: a longer list would make the loop read past the end
    // of names and rgb.
    ASSERT_EQ(kStandardColors.size(), 16u);
    for (std::size_t i = 0; i < kStandardColors.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(kStandardColors[i].Name, names[i]);
        // The channels are compared one by one, so a colour with red and blue swapped fails even
        // though its name is right.
        EXPECT_EQ(GetRValue(kStandardColors[i].Color), rgb[i][0]);
        EXPECT_EQ(GetGValue(kStandardColors[i].Color), rgb[i][1]);
        EXPECT_EQ(GetBValue(kStandardColors[i].Color), rgb[i][2]);
        // The reverse lookup has to find the same place, which works because no two entries share
        // a colour.
        EXPECT_EQ(StandardColorIndex(kStandardColors[i].Color), static_cast<int>(i));
    }
}

// --- the command ----------------------------------------------------------------------

class OptionCommand : public test::TAppFixture {};

// One OK is followed through its whole way: into the stored settings, into the actions that read
// the options, and into the dialog of the next start.
TEST_F(OptionCommand, OkWritesAndSavesAtOnceAndTheOptionsTakeEffect)
{
    View.OptionAnswer = true;
    View.OptionEdit = [](TOptionDialogState& s) {
        s.DefaultNaming = 1;  // Photoshop RGB
        s.ClipboardCopy = 1;  // HTML RGB
        s.HotKeyChecked = true;
        s.HotKey = 0x4000 | 0x2000 | 'P';
        s.HideWindow = true;
        s.ZoomText = "x4";
        s.Border = TBorderChoice::None;
        s.Background = TBackgroundChoice::Custom;
        s.BackgroundColor.SelectIndex(11);  // Yellow
    };
    // Starting the form may already have saved, so the saves are counted from here. The OK must
    // add exactly one, without waiting for the form to close.
    const int savesBefore = Storage->Saves;
    EXPECT_TRUE(Form->Execute(TCommandId::acToolOption));
    ASSERT_EQ(View.OptionRuns, 1);
    // OptionShown is the state as the dialog opened, before OptionEdit changed it: still "x2",
    // although the edit sets "x4".
    EXPECT_EQ(View.OptionShown->ZoomText, "x2");
    EXPECT_EQ(Storage->Saves, savesBefore + 1);

    const TSettingsValues& saved = Storage->Stored;
    EXPECT_EQ(saved.OptionDefaultCaption, 1);
    EXPECT_EQ(saved.OptionClipboard, 1);
    EXPECT_EQ(saved.OptionHotkey, 0x6000 | 'P');
    EXPECT_TRUE(saved.OptionHideMainform);
    EXPECT_EQ(saved.OptionZoomSize, 3);
    EXPECT_EQ(saved.OptionBorderColor, -2);
    EXPECT_EQ(saved.OptionPaletteColor, RGB(255, 255, 0));

    // Read where they are used: a new colour, its selection, a new page.
    Form->AddColorItem("", RGB(0x12, 0x34, 0x56), true);
    const TColorItem& item = Active().Item(Active().Count() - 1);
    // The colour was added with an empty name, so the naming option supplies one. The name has no
    // "#" while the clipboard text below has one, which shows that the two options are read
    // separately.
    EXPECT_EQ(item.Name, "123456");
    EXPECT_EQ(item.Frame, clNoFrame);
    ASSERT_FALSE(Platform.Clipboard.empty());
    EXPECT_EQ(Platform.Clipboard.back(), "#123456");
    Form->Execute(TCommandId::acPaletteAdd);
    // The background is taken from the option when the page is made, so a new page is needed to
    // see it.
    EXPECT_EQ(Active().Background(), RGB(255, 255, 0));
    // The dropper hides the window and magnifies four times.
    Form->Execute(TCommandId::acToolDropper);
    ASSERT_EQ(View.DropperRuns.size(), 1u);
    EXPECT_EQ(View.DropperRuns[0], 4);
    // The hiding is recognised by a recorded sleep, not by asking the view.
    EXPECT_FALSE(Platform.Sleeps.empty());

    // A restart from what was saved opens the dialog with the new values.
    const TSettingsValues stored = Storage->Stored;
    Start(&stored);
    // Cancel is enough, as only the opening values matter. OptionEdit is still set, but it runs
    // after OptionShown is taken, so the values below come from the restored settings.
    View.OptionAnswer = false;
    Form->Execute(TCommandId::acToolOption);
    const TOptionDialogState& reopened = *View.OptionShown;
    EXPECT_EQ(reopened.DefaultNaming, 1);
    EXPECT_TRUE(reopened.HotKeyChecked);
    EXPECT_EQ(reopened.HotKey, 0x6000 | 'P');
    EXPECT_EQ(reopened.ZoomText, "x4");
    EXPECT_EQ(reopened.Border, TBorderChoice::None);
    EXPECT_EQ(reopened.Background, TBackgroundChoice::Custom);
    EXPECT_EQ(reopened.BackgroundColor.ItemIndex(), 11);
}

// The scheme chosen in the options reaches the windows at once, and only when it changed, so
// that a scheme forced for this run stays through an OK that changes something else.
TEST_F(OptionCommand, ColorSchemeIsToldWhenItChanges)
{
    View.OptionAnswer = true;
    // This OK changes a different option. The scheme is written back as the same 0, and the
    // windows must hear nothing of it.
    View.OptionEdit = [](TOptionDialogState& s) { s.HideWindow = true; };
    EXPECT_EQ(View.SchemeAtStart, TSchemeChoice::FollowDesktop);  // told as the settings were read
    Form->Execute(TCommandId::acToolOption);
    EXPECT_EQ(View.OptionShown->ColorScheme, 0);  // as the desktop prefers, by default
    EXPECT_TRUE(View.SchemesChosen.empty());

    View.OptionEdit = [](TOptionDialogState& s) { s.ColorScheme = 2; };
    Form->Execute(TCommandId::acToolOption);
    ASSERT_EQ(View.SchemesChosen.size(), 1u);
    EXPECT_EQ(View.SchemesChosen[0], TSchemeChoice::Dark);
    EXPECT_EQ(Storage->Stored.OptionColorScheme, 2);

    View.OptionEdit = [](TOptionDialogState& s) { s.ColorScheme = -1; };  // nothing chosen: kept
    Form->Execute(TCommandId::acToolOption);
    EXPECT_EQ(Storage->Stored.OptionColorScheme, 2);
    // Still the one entry from the switch to Dark: an OK that keeps the scheme tells the windows
    // nothing.
    EXPECT_EQ(View.SchemesChosen.size(), 1u);

    // The next start tells the windows the stored scheme before they first show.
    const TSettingsValues saved = Storage->Stored;
    Start(&saved);
    // A start reports the scheme through SchemeAtStart, while a change made in the dialog goes to
    // SchemesChosen.
    EXPECT_EQ(View.SchemeAtStart, TSchemeChoice::Dark);

    // A number a later version may store opens as following the desktop.
    TSettingsValues stored = Storage->Stored;
    stored.OptionColorScheme = 9;
    // Naming and zoom answer an unknown number with no entry selected; the scheme falls back to
    // entry 0 instead.
    EXPECT_EQ(FillOptionDialog(stored).ColorScheme, 0);
}

TEST_F(OptionCommand, CancelWritesAndSavesNothing)
{
    View.OptionAnswer = false;
    // The edits still reach the dialog's state. They must stay there, because only an OK carries
    // the state over into the settings.
    View.OptionEdit = [](TOptionDialogState& s) {
        s.DefaultNaming = 2;
        s.ClipboardCopy = 3;
        s.HotKeyChecked = true;
        s.HotKey = 'Q';
        s.HideWindow = true;
        s.ZoomText = "x9";
        s.Border = TBorderChoice::Custom;
        s.BorderColor.SelectIndex(9);
        s.Background = TBackgroundChoice::Custom;
    };
    const int savesBefore = Storage->Saves;
    Form->Execute(TCommandId::acToolOption);
    EXPECT_EQ(View.OptionRuns, 1);
    EXPECT_EQ(Storage->Saves, savesBefore);
    // This refers to the form's live settings, so a change kept in memory but never saved would
    // also be caught.
    const TSettingsValues& now = Form->Settings();
    const TSettingsValues defaults;
    EXPECT_EQ(now.OptionDefaultCaption, defaults.OptionDefaultCaption);
    EXPECT_EQ(now.OptionClipboard, defaults.OptionClipboard);
    EXPECT_EQ(now.OptionHotkey, defaults.OptionHotkey);
    EXPECT_EQ(now.OptionHideMainform, defaults.OptionHideMainform);
    EXPECT_EQ(now.OptionZoomSize, defaults.OptionZoomSize);
    EXPECT_EQ(now.OptionBorderColor, defaults.OptionBorderColor);
    EXPECT_EQ(now.OptionPaletteColor, defaults.OptionPaletteColor);
}

// Frame and background are read from the options when a swatch or page is made and belong to it
// from then on. Changing the options must not repaint existing palettes.
TEST_F(OptionCommand, ExistingSwatchesAndPagesKeepWhatTheyWereMadeWith)
{
    AddColors({RGB(10, 20, 30)});
    // Copied before the command runs, so that there is an old value to compare with.
    const TColor frameBefore = Active().Item(0).Frame;
    const TColor backgroundBefore = Active().Background();
    View.OptionAnswer = true;
    View.OptionEdit = [](TOptionDialogState& s) {
        s.Border = TBorderChoice::Custom;
        s.BorderColor.SelectIndex(9);
        s.Background = TBackgroundChoice::Custom;
        s.BackgroundColor.SelectIndex(0);
    };
    Form->Execute(TCommandId::acToolOption);
    EXPECT_EQ(Active().Item(0).Frame, frameBefore);
    EXPECT_EQ(Active().Background(), backgroundBefore);
    // The same colour on the same page as before, so the frame alone shows the new option: entry
    // 9, Red.
    AddColors({RGB(10, 20, 30)});
    EXPECT_EQ(Active().Item(1).Frame, clRed);
}

}  // namespace
}  // namespace varnel
