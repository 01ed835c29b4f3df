#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/blenddialog.h"
#include "app/imagepalettepage.h"
#include "app/mainformview.h"
#include "app/aboutbox.h"
#include "app/optiondialogstate.h"

namespace varnel::test {

// A main-window view that records what the logic asked of it.
class TRecordingView : public TMainFormView {
public:
    std::string Caption;
    bool Visible = true;
    // Counts requests only; Visible keeps its value when Close is called.
    int CloseRequests = 0;
    bool ProgressVisible = false;
    int ProgressShown = 0;
    std::vector<std::string> PageProgress;  // the label texts, as given
    int ColorProgressCalls = 0;
    std::vector<std::string> ColorProgress;  // the label texts, as given
    // Filled together with PageProgress, so equal indexes belong to the same call; position 2 of 5
    // is kept as "2/5".
    std::vector<std::string> PageBars;       // "pos/max" of the bar
    std::vector<std::string> ColorBars;
    std::vector<int> Scrolled;
    int Focused = 0;
    std::vector<int> Edited;
    bool ToolbarVisible = true;
    bool StatusbarVisible = true;
    TWindowPlacement Placement;
    // Tells a placement set by the logic from one the test put into Placement itself.
    bool PlacementApplied = false;
    bool PickerExists = true;
    int PickerShown = 0;
    int PickerDocked = 0;
    std::vector<TColor> PickerColors;
    int SampleMenuBuilds = 0;
    int ReportColumnChanges = 0;
    // Null unless a test supplies a form; the pointer is not owned, so that form must outlive its
    // use through the view.
    TTranslatableForm* MainTarget = nullptr;
    TTranslatableForm* PickerTarget = nullptr;
    std::vector<int> DropperRuns;
    // When none, the dropper hands back the zoom it was started with.
    std::optional<int> DropperZoomLeft;  // the zoom the user leaves the dropper at
    // False is the answer of a cancelled dialog, so a test that wants changes accepted must set
    // it.
    bool OptionAnswer = false;
    // The picture dialog: what it was opened with, and what it answers (edit, then OK or not).
    std::vector<TImagePaletteDialogState> ImageDialogShown;
    std::function<void(TImagePaletteDialogState&)> ImageDialogEdit;
    bool ImageDialogAnswer = false;
    int OptionRuns = 0;
    // Holds only the latest run, while ImageDialogShown and BlendShown keep one entry for each
    // run.
    std::optional<TOptionDialogState> OptionShown;        // as the dialog was filled
    // May stay empty; the state then goes back as it came.
    std::function<void(TOptionDialogState&)> OptionEdit;  // what the user does in it
    std::vector<TSchemeChoice> SchemesChosen;             // chosen in the options, in order
    std::optional<TSchemeChoice> SchemeAtStart;           // as stored, when the settings were read
    // The Blend dialog: what it was opened with, what the user does in it, OK or not.
    std::vector<TBlendDialogState> BlendShown;
    std::function<void(TBlendDialogState&)> BlendEdit;
    bool BlendAnswer = false;
    int AboutRuns = 0;
    std::optional<TAboutBoxContent> AboutShown;

    void SetCaption(const std::string& title) override { Caption = title; }
    bool IsVisible() override { return Visible; }
    void SetVisible(bool visible) override { Visible = visible; }
    void Close() override { ++CloseRequests; }
    void ShowReadProgress(bool visible) override
    {
        ProgressVisible = visible;
        // Only showing is counted, so ProgressShown still tells that progress appeared after it
        // has been hidden again.
        if (visible) ++ProgressShown;
    }
    void SetPageProgress(int position, int maximum, const std::string& text) override
    {
        PageProgress.push_back(text);
        PageBars.push_back(std::to_string(position) + "/" + std::to_string(maximum));
    }
    void SetColorProgress(int position, int maximum, const std::string& text) override
    {
        ++ColorProgressCalls;
        ColorProgress.push_back(text);
        ColorBars.push_back(std::to_string(position) + "/" + std::to_string(maximum));
    }
    void ScrollToItem(int itemIndex) override { Scrolled.push_back(itemIndex); }
    void FocusActiveList() override { ++Focused; }
    void EditItemCaption(int itemIndex) override { Edited.push_back(itemIndex); }
    void SetToolbarVisible(bool visible) override { ToolbarVisible = visible; }
    void SetStatusbarVisible(bool visible) override { StatusbarVisible = visible; }
    TWindowPlacement GetPlacement() override { return Placement; }
    void SetPlacement(const TWindowPlacement& placement) override
    {
        // GetPlacement returns this same field, so a placement set here is what the logic reads
        // back later.
        Placement = placement;
        PlacementApplied = true;
    }
    bool HasColorPicker() override { return PickerExists; }
    void ShowColorPicker() override { ++PickerShown; }
    void DockColorPicker() override { ++PickerDocked; }
    void LoadPickerColor(TColor color) override { PickerColors.push_back(color); }
    void SampleMenuChanged() override { ++SampleMenuBuilds; }
    void ReportColumnsChanged() override { ++ReportColumnChanges; }
    TTranslatableForm* MainFormTarget() override { return MainTarget; }
    TTranslatableForm* ColorPickerTarget() override { return PickerTarget; }
    int RunDropper(int zoomFactor) override
    {
        // Records the zoom asked for, not the one returned: called with 4 while DropperZoomLeft is
        // 8, it stores 4 and returns 8.
        DropperRuns.push_back(zoomFactor);
        return DropperZoomLeft.value_or(zoomFactor);
    }
    void ColorSchemeChosen(TSchemeChoice choice, bool atStart) override
    {
        // The choice made at start is kept apart, so SchemesChosen holds only later ones.
        if (atStart)
            SchemeAtStart = choice;
        else
            SchemesChosen.push_back(choice);
    }
    bool RunOptionDialog(TOptionDialogState& state) override
    {
        ++OptionRuns;
        // Copied before the edit runs, so OptionShown keeps what the dialog was opened with.
        OptionShown = state;
        if (OptionEdit) OptionEdit(state);
        // The edits stay in `state` whatever the answer, so a test can check that the logic
        // ignores them after a false.
        return OptionAnswer;
    }
    void RunAboutBox(const TAboutBoxContent& content) override
    {
        ++AboutRuns;
        AboutShown = content;
    }
    bool RunBlendDialog(TBlendDialogState& state) override
    {
        // A copy taken before the edit, as in RunOptionDialog.
        BlendShown.push_back(state);
        if (BlendEdit) BlendEdit(state);
        return BlendAnswer;
    }
    bool RunImagePaletteDialog(TImagePaletteDialogState& state) override
    {
        // Copied first here too, so the list shows the state as the logic passed it.
        ImageDialogShown.push_back(state);
        if (ImageDialogEdit) ImageDialogEdit(state);
        return ImageDialogAnswer;
    }
};

}  // namespace varnel::test
