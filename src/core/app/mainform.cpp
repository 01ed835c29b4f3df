#include "app/mainform.h"

#include <bitset>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "app/copyas.h"
#include "app/mainformview.h"
#include "app/programlinks.h"
#include "color/defaultcolorname.h"
#include "history/history.h"
#include "language/vlanguage.h"
#include "platform/platform.h"
#include "settings/settingsstore.h"
#include "text/xmltext.h"

namespace varnel {

constexpr int kMaxPagesByCommand = 99;
constexpr int kAutomaticNameLimit = 100;

TMainForm::TMainForm(TPlatform& platform, TMainFormView& view)
    : FPlatform(platform), FView(view), FContrast(std::make_unique<TContrastPanelLogic>(*this)),
      FLanguage(std::make_unique<TVLanguage>(platform.ProgramFolder()))
{
    // There from the start, so that every edit is a step whoever makes it (the command line
    // and the pick session add colours before any activation).
    FHistory = std::make_unique<THistory>(FDocument, static_cast<THistoryHost&>(*this));
}

TMainForm::~TMainForm()
{
    // The platform outlives the form: it must not call a form that is gone.
    if (FHotKeyRegistered) FPlatform.RegisterHotKey(0, {});
}

// --- life cycle -------------------------------------------------------------------------

void TMainForm::FormCreate(std::unique_ptr<TSettingsStorage> storage)
{
    FStorage = storage ? std::move(storage) : ChooseSettingsStorage(FPlatform.ProgramFolder());
    FView.SetCaption(std::string(kApplicationTitle));
}

void TMainForm::FormShow()
{
    if (FStorage) FStorage->Restore(FSettings);
    // Before the window first paints, so it never shows in the other scheme.
    FView.ColorSchemeChosen(SchemeChoiceFromStored(FSettings.OptionColorScheme), true);
    if (FSettings.Placement.Valid) FView.SetPlacement(FSettings.Placement);
    // Before anything shows: a box may come before the first activation, or without one.
    StartupLanguage();  // language, messages, the picker's texts
}

void TMainForm::FormActivate()
{
    if (FActivated) return;
    FActivated = true;

    BuildSampleMenu();
    FView.DockColorPicker();

    // A palette file given at start takes the last file's place: reading that one only to
    // close it would cost time, and an error box about a file nobody asked for. One that is
    // not there is reported when the files open, and the last file stays the document.
    std::error_code missing;
    const bool documentGiven = !FStartupFiles.empty() && FStartupFiles.front().Role == TFileRole::Document &&
                               std::filesystem::exists(FStartupFiles.front().Path, missing);
    if (!documentGiven && !FSettings.LastFile.empty() && !LoadPaletteFile(FSettings.LastFile)) {
        // The file is there but damaged: the user has been told why. Start from one empty
        // palette that is not bound to the damaged file, so no save can overwrite it.
        while (FDocument.PageCount() > 0) {
            FHistory->Forget(FDocument.Page(FDocument.PageCount() - 1).Id());
            FDocument.RemovePage(FDocument.PageCount() - 1);
        }
        FSettings.LastFile.clear();
        FView.SetCaption(std::string(kApplicationTitle));
    }

    if (FDocument.PageCount() > 0) {
        if (FSettings.LastPage >= 0 && FSettings.LastPage < FDocument.PageCount())
            FDocument.SetActivePage(FSettings.LastPage);
        else
            FDocument.SetActivePage(0);
    } else {
        acPaletteAddExecute();
        MarkPlaceholderPage();
    }
    if (TPalettePage* page = ActivePage()) ShowColorCount(page->Count());
    // The palettes read and the first empty one are where editing starts, not steps of it.
    FHistory->Clear();
    // A whole copy opened for a torn file is not on disk yet under the file's name.
    FDocument.SetChanged(FReadFromWholeCopy && !FSettings.LastFile.empty());
    // Quietly: a box at every start would nag; the options dialog tells why it failed.
    RegisterHotKey(false);
}

bool TMainForm::FormCloseQuery()
{
    // Events let through while a palette file is read may ask to close; a save then would
    // write the half-read document, at start-up over the very file being read.
    if (FReading) return false;
    if (!FDocument.Changed()) return true;
    switch (FPlatform.MessageBox(FMessages.msgSaveSure, TMsgIcon::Question, TMsgButtons::YesNoCancel)) {
    case TMsgResult::Yes:
        // Only a save that happened lets the window close: a failed save or a cancelled
        // Save As keeps it, so the unsaved palettes are not lost with it.
        return SaveDocument() == TSaveResult::Saved;
    case TMsgResult::No: return true;
    default: return false;
    }
}

void TMainForm::FormClose()
{
    SaveSettings();
}

bool TMainForm::SaveSettings()
{
    if (!FStorage) return false;
    JvFormStorage1SavePlacement();
    FSettings.Placement = FView.GetPlacement();
    std::string error;
    if (FStorage->Save(FSettings, error)) return true;
    FPlatform.ShowError(error);
    return false;
}

void TMainForm::JvFormStorage1SavePlacement()
{
    FSettings.LastPage = FDocument.ActivePageIndex();
}

// --- pages ------------------------------------------------------------------------------

std::string TMainForm::AutomaticPageName() const
{
    // One pass over the captions marks the numbers in use: trying each number against every
    // page made a file of thousands of unnamed palettes slow to read.
    const std::string prefix = FMessages.msgPalette + " ";
    std::bitset<kAutomaticNameLimit + 1> taken;
    for (int i = 0; i < FDocument.PageCount(); ++i) {
        const std::string_view caption = FDocument.Page(i).Caption();
        if (!caption.starts_with(prefix)) continue;
        const std::string_view digits = caption.substr(prefix.size());
        // Only the exact text a number gives counts: no sign, no leading zero.
        if (digits.empty() || digits.front() < '1' || digits.front() > '9') continue;
        int n = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (error == std::errc{} && end == digits.data() + digits.size() && n <= kAutomaticNameLimit) taken.set(n);
    }
    for (int n = 1; n <= kAutomaticNameLimit; ++n)
        if (!taken.test(n)) return prefix + std::to_string(n);
    return prefix + "1";
}

void TMainForm::MarkPlaceholderPage()
{
    const TPalettePage* page = ActivePage();
    FPlaceholderPage = page ? std::optional(page->Id()) : std::nullopt;
    FPlaceholderCaption = page ? page->Caption() : std::string();
}

bool TMainForm::PlaceholderUntouched() const
{
    if (!FPlaceholderPage || FDocument.PageCount() != 1 || !FSettings.LastFile.empty()) return false;
    const TPalettePage& page = FDocument.Page(0);
    return page.Id() == *FPlaceholderPage && page.Count() == 0 && page.Caption() == FPlaceholderCaption &&
           !FHistory->CanUndo() && !FHistory->CanRedo();
}

void TMainForm::AddPalettePage(const std::string& name, TColor background)
{
    AppendPalettePage(name, background);
    FDocument.SetActivePage(FDocument.PageCount() - 1);
}

TPalettePage& TMainForm::AppendPalettePage(const std::string& name, TColor background)
{
    if (background == clNone)
        background = FSettings.OptionPaletteColor == clNone ? clWindow : FSettings.OptionPaletteColor;
    // Page names come from files and file names of every kind; the document holds only text
    // that its own file can hold.
    return FDocument.AppendPage(name.empty() ? AutomaticPageName() : ToXmlText(name), background);
}

void TMainForm::acPaletteAddExecute()
{
    if (FDocument.PageCount() >= kMaxPagesByCommand) {
        FPlatform.MessageBox(FMessages.msgPaletteMax, TMsgIcon::Information, TMsgButtons::OK);
        return;
    }
    AddPalettePage("", clNone);
    FHistory->PageAdded({TStepKind::AddPalette, 0}, FDocument.Page(FDocument.PageCount() - 1).Id());
}

void TMainForm::acPaletteDelExecute()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    if (FDocument.PageCount() == 1) {
        FPlatform.MessageBox(FMessages.msgDontDelete, TMsgIcon::Information, TMsgButtons::OK);
        return;
    }
    if (!page->Empty() &&
        FPlatform.MessageBox(FMessages.msgDeletePalete, TMsgIcon::Question, TMsgButtons::YesNo) != TMsgResult::Yes)
        return;
    FHistory->RemovePage({TStepKind::DeletePalette, 0}, FDocument.ActivePageIndex());
    if (TPalettePage* active = ActivePage()) ShowColorCount(active->Count());
}

void TMainForm::acPaletteRenameExecute()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    // Like an input box, a cancelled prompt answers the name it was given.
    const std::string name =
        FPlatform.InputQuery(FMessages.msgRenameTitle, FMessages.msgNewName, page->Caption()).value_or(page->Caption());
    if (name.empty()) return;
    FHistory->SetPageCaption({TStepKind::RenamePalette, 0}, *page, ToXmlText(name));
}

void TMainForm::acPaletteBackgroundExecute()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    FLastDialogColor = ColorToRGB(FPlatform, page->Background());
    const std::optional<TColor> color = FPlatform.ColorDialog(FLastDialogColor);
    if (!color) return;
    FLastDialogColor = *color;
    // The dialog answers a plain colour, so a page on the system colour always changes.
    FHistory->SetPageBackground({TStepKind::PaletteBackground, 0}, *page, *color);
}

void TMainForm::acPaletteMoveLeftExecute()
{
    const int i = FDocument.ActivePageIndex();
    if (i <= 0) return;
    FHistory->MovePage({TStepKind::MovePalette, 0}, i, i - 1);
}

void TMainForm::acPaletteMoveRightExecute()
{
    const int i = FDocument.ActivePageIndex();
    if (i < 0 || i >= FDocument.PageCount() - 1) return;
    FHistory->MovePage({TStepKind::MovePalette, 0}, i, i + 1);
}

void TMainForm::PageControl1Change(int index)
{
    FDocument.SetActivePage(index);
    if (TPalettePage* page = ActivePage()) ShowColorCount(page->Count());
}

// --- colour items -----------------------------------------------------------------------

void TMainForm::SettleNewItem(TColorItem& item, TColor color) const
{
    item.Color = color;
    item.Frame = SwatchFrame(color, FSettings.OptionBorderColor);
    if (item.Name == " ") {
        if (std::optional<std::string> def = DefaultColorName(color, FSettings.OptionDefaultCaption))
            item.Name = std::move(*def);
    }
    MakeXmlText(item.Name);
}

TColorItem TMainForm::MakeNewItem(std::string name, TColor color) const
{
    TColorItem item;
    item.Name = std::move(name);
    SettleNewItem(item, color);
    return item;
}

void TMainForm::SettleItemInPlace(TColorItem& item, std::string_view name, TColor color) const
{
    item.Name.assign(name);
    SettleNewItem(item, color);
}

void TMainForm::AppendNewItem(TPalettePage& page, std::string name, TColor color, bool selected)
{
    TColorItem item = MakeNewItem(std::move(name), ColorToRGB(FPlatform, color));
    item.Selected = selected;
    std::vector<TColorItem> items;
    items.push_back(std::move(item));
    FHistory->AppendItems({TStepKind::AddColors, 1}, page, std::move(items));
}

void TMainForm::AddColorItem(const std::string& name, TColor color, bool select)
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    page->ClearSelection();
    AppendNewItem(*page, name.empty() ? std::string(" ") : name, color);
    const int index = page->Count() - 1;
    if (select) {
        // The focus first: views learn of it with the selection's change, which is the
        // one notice they get, so the keyboard goes on from the new colour.
        page->SetFocusedIndex(index);
        page->SetSelected(index, true);
        FView.ScrollToItem(index);
        if (FView.IsVisible()) FView.FocusActiveList();
        ListViewSelectItem(*page, index);
    }
    ShowColorCount(page->Count());
}

void TMainForm::AddPickedColors(std::span<const TColor> colors, bool select)
{
    // One step however many: one Undo takes a row of shades back whole.
    THistory::TStep step(*FHistory, {TStepKind::AddColors, static_cast<int>(colors.size())});
    for (TColor color : colors) AddColorItem("", color, select);
    // A selected colour was brought into view as it was selected.
    if (!select) ScrollToLastItem();
}

void TMainForm::ScrollToLastItem()
{
    TPalettePage* page = ActivePage();
    if (!page || page->Empty()) return;
    FView.ScrollToItem(page->Count() - 1);
}

TColorItem TMainForm::RecoloredItem(const TColorItem& item, TColor color) const
{
    TColorItem recolored;
    recolored.Color = color;
    recolored.Frame = SwatchFrame(color, FSettings.OptionBorderColor);
    std::optional<std::string> name = DefaultColorName(color, FSettings.OptionDefaultCaption);
    recolored.Name = name ? std::move(*name) : item.Name;
    return recolored;
}

void TMainForm::SetItemColor(TPalettePage& page, int index, TColor color)
{
    FHistory->ChangeItems({TStepKind::Recolor, 1}, page, {index}, {RecoloredItem(page.Item(index), color)});
}

void TMainForm::ShowColorCount(int count)
{
    FPlatform.SetStatusText("Total " + std::to_string(count) + " Colors");
}

void TMainForm::FocusActiveList()
{
    FView.FocusActiveList();
}

void TMainForm::ScrollToItem(int itemIndex)
{
    FView.ScrollToItem(itemIndex);
}

void TMainForm::ListViewSelectItem(TPalettePage& page, int index)
{
    const TColor color = page.Item(index).Color;
    if (std::optional<std::string> text = ClipboardText(FSettings, page.Item(index)))
        FPlatform.SetClipboardColor(*text, color);
    FView.LoadPickerColor(color);
    FContrast->SelectionChanged();
}

void TMainForm::ListViewDblClick()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    const int index = page->FirstSelected();
    if (index < 0) return;
    FLastDialogColor = page->Item(index).Color;
    const std::optional<TColor> color = FPlatform.ColorDialog(FLastDialogColor);
    if (!color) return;
    FLastDialogColor = *color;
    SetItemColor(*page, index, ColorToRGB(FPlatform, *color));
}

void TMainForm::ListViewKeyDown(TListKey key, bool editing)
{
    TPalettePage* page = ActivePage();
    if (!page || page->SelectedCount() == 0 || editing) return;
    if (key == TListKey::Delete) {
        Execute(TCommandId::acEditDelete);
    } else if (key == TListKey::F2) {
        const int focused = page->FocusedIndex();
        FView.EditItemCaption(focused >= 0 && page->Item(focused).Selected ? focused : page->FirstSelected());
    }
}

void TMainForm::ListViewEdited(TPalettePage& page, int index, const std::string& name)
{
    if (index < 0 || index >= page.Count()) return;
    TColorItem renamed = page.Item(index);
    renamed.Name = ToXmlText(name);
    if (renamed.Name == page.Item(index).Name) return;  // no change, no step
    FHistory->ChangeItems({TStepKind::Rename, 1}, page, {index}, {std::move(renamed)});
}

void TMainForm::acToolAddColorExecute()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    if (const int index = page->FirstSelected(); index >= 0) FLastDialogColor = page->Item(index).Color;
    const std::optional<TColor> color = FPlatform.ColorDialog(FLastDialogColor);
    if (!color) return;
    FLastDialogColor = *color;
    AddColorItem("", *color, true);
}

}  // namespace varnel
