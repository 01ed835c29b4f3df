#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/mainformview.h"
#include "platform/platform.h"
#include "settings/settingsstorage.h"

namespace varnel::cli {

// The platform of a program without windows: no box is ever answered with a choice that
// changes anything, no dialog is confirmed, and what would be shown to the user is kept
// for the command line to print.
class TCliPlatform : public TPlatform {
public:
    std::vector<std::string> Messages;  // error and message box texts, in order

    TMsgResult MessageBox(const std::string& text, TMsgIcon icon, TMsgButtons buttons) override;
    void ShowError(const std::string& text) override { Messages.push_back(text); }
    std::optional<std::string> OpenFileDialog(const TFileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> SaveFileDialog(const TFileDialogOptions&) override { return std::nullopt; }
    std::optional<TColor> ColorDialog(TColor) override { return std::nullopt; }
    std::optional<std::string> InputQuery(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void SetClipboardText(const std::string&) override {}
    bool OpenDocument(const std::string&) override { return false; }
    void SetBusyCursor(bool) override {}
    void SetStatusText(const std::string&) override {}
    void ProcessMessages() override {}
    // Without a desktop there is no interface colour to follow; white is the usual window colour.
    TColor SystemColor(TColor) override { return clWhite; }
    std::optional<int> SystemLocaleId() override { return std::nullopt; }
    std::string ProgramFolder() override;
    std::optional<TScreenImage> GrabPrimaryScreen() override { return std::nullopt; }
    TPoint CursorPos() override { return {}; }
    void SetCursorPos(TPoint) override {}
    void Sleep(int) override {}
};

// A main window that is never shown.
class TCliView : public TMainFormView {
public:
    void SetCaption(const std::string&) override {}
    bool IsVisible() override { return false; }
    void SetVisible(bool) override {}
    void Close() override {}
    void ShowReadProgress(bool) override {}
    void SetPageProgress(int, int, const std::string&) override {}
    void SetColorProgress(int, int, const std::string&) override {}
    void ScrollToItem(int) override {}
    void FocusActiveList() override {}
    void EditItemCaption(int) override {}
    void SetToolbarVisible(bool) override {}
    void SetStatusbarVisible(bool) override {}
    TWindowPlacement GetPlacement() override { return {}; }
    void SetPlacement(const TWindowPlacement&) override {}
    bool HasColorPicker() override { return false; }
    void ShowColorPicker() override {}
    void DockColorPicker() override {}
    void LoadPickerColor(TColor) override {}
    void SampleMenuChanged() override {}
    TTranslatableForm* MainFormTarget() override { return nullptr; }
    TTranslatableForm* ColorPickerTarget() override { return nullptr; }
    void RunDropper(int) override {}
    bool RunOptionDialog(TOptionDialogState&) override { return false; }
    void RunAboutBox(const TAboutBoxContent&) override {}
};

// Settings that start from the defaults and are never written: the command line must not
// read or change the desktop program's settings.
class TCliSettings : public TSettingsStorage {
public:
    void Restore(TSettingsValues&) override {}
    bool Save(const TSettingsValues&, std::string&) override { return true; }
};

}  // namespace varnel::cli
