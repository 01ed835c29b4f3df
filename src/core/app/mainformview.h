#pragma once

#include <string>

#include "app/colorscheme.h"
#include "palette/color.h"
#include "settings/settingsvalues.h"

namespace varnel {

class TTranslatableForm;
struct TOptionDialogState;
struct TImagePaletteDialogState;
struct TBlendDialogState;
struct TAboutBoxContent;

// What the main window's logic asks of the window that shows it. The Qt main window
// implements it; tests record it. Nothing here decides anything.
class TMainFormView {
public:
    virtual ~TMainFormView() = default;

    virtual void SetCaption(const std::string& title) = 0;
    virtual bool IsVisible() = 0;
    virtual void SetVisible(bool visible) = 0;
    // Asks the window to close; closing goes through TMainForm::FormCloseQuery.
    virtual void Close() = 0;

    // The reading-progress panel: shown, updated per palette and per colour, hidden.
    // `text` is the whole label under the bar, e.g. "2/5 팔레트".
    virtual void ShowReadProgress(bool visible) = 0;
    virtual void SetPageProgress(int position, int maximum, const std::string& text) = 0;
    virtual void SetColorProgress(int position, int maximum, const std::string& text) = 0;

    // Brings an item of the active list into view by the list's view style.
    virtual void ScrollToItem(int itemIndex) = 0;
    virtual void FocusActiveList() = 0;
    // Starts in-place editing of an item's name in the active list.
    virtual void EditItemCaption(int itemIndex) = 0;

    virtual void SetToolbarVisible(bool visible) = 0;
    virtual void SetStatusbarVisible(bool visible) = 0;

    // Window placement: taken when settings are saved, applied when they are restored.
    virtual TWindowPlacement GetPlacement() = 0;
    virtual void SetPlacement(const TWindowPlacement& placement) = 0;

    // The colour picker window (created right after the main window).
    virtual bool HasColorPicker() = 0;
    virtual void ShowColorPicker() = 0;
    virtual void DockColorPicker() = 0;
    virtual void LoadPickerColor(TColor color) = 0;

    // The sample-palette submenu was rebuilt; the window shows TMainForm::SampleEntries().
    virtual void SampleMenuChanged() = 0;
    // The report view's optional columns or their captions changed; the window shows
    // TMainForm::ReportColumnShown and ReportColumnCaption.
    virtual void ReportColumnsChanged() = 0;

    // Translatable surfaces of the windows; null when the window does not exist.
    virtual TTranslatableForm* MainFormTarget() = 0;
    virtual TTranslatableForm* ColorPickerTarget() = 0;
    // The language settled, after the windows took its texts: what the toolkit draws itself
    // (standard buttons, its own dialogs) follows it.
    virtual void LanguageSettled(bool korean) { (void)korean; }
    // The colour scheme of the options: as stored, when the settings are read at start
    // (`atStart`), or as the user just chose it; the windows take it at once.
    virtual void ColorSchemeChosen(TSchemeChoice choice, bool atStart)
    {
        (void)choice;
        (void)atStart;
    }

    // Modal tool windows. The dropper returns when its window closes, with the zoom factor
    // the user left it at.
    virtual int RunDropper(int zoomFactor) = 0;
    // Shows the options dialog filled as `state` says. True when it was confirmed with OK;
    // `state` then holds what the dialog showed at that moment. Nothing is written here.
    virtual bool RunOptionDialog(TOptionDialogState& state) = 0;
    // Shows the picture palette dialog over `state`; true on OK, with the palette in `state`.
    virtual bool RunImagePaletteDialog(TImagePaletteDialogState& state) = 0;
    virtual void RunAboutBox(const TAboutBoxContent& content) = 0;

    // Shows the filter field above the active page and puts the keyboard into it.
    virtual void ShowFilter() {}
    // The filter shows other colours now (TMainForm::Filter()).
    virtual void FilterChanged() {}
    // Shows the Blend dialog over `state`; true on OK, with the count and space chosen.
    virtual bool RunBlendDialog(TBlendDialogState& state) = 0;
};

}  // namespace varnel
