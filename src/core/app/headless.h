#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/mainformview.h"
#include "platform/platform.h"
#include "settings/settingsstorage.h"

namespace varnel {

// The folder of the running executable, without a trailing separator.
std::string ExecutableFolder();

// The platform of the program's logic run without a display (the command-line tool, the
// benchmarks): dialogs are never confirmed, questions get one fixed answer, and what would
// be shown to the user is kept in `Messages`.
class THeadlessPlatform : public TPlatform {
public:
    enum class TAnswer {
        Decline,  // No, or Cancel where there is one: nothing is done that was not asked for
        Accept,   // Yes or OK
    };

    explicit THeadlessPlatform(TAnswer answer = TAnswer::Decline, std::string programFolder = ExecutableFolder());

    std::vector<std::string> Messages;  // box and error texts, in order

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
    void SetClipboardColor(const std::string&, TColor) override {}
    TColorTransfer ClipboardColors() override { return {}; }
    bool OpenDocument(const std::string&) override { return false; }
    void SetBusyCursor(bool) override {}
    void SetStatusText(const std::string&) override {}
    void ProcessMessages() override {}
    // Without a desktop there is no interface colour to follow; white is the usual window colour.
    TColor SystemColor(TColor) override { return clWhite; }
    std::optional<int> SystemLocaleId() override { return std::nullopt; }
    std::string ProgramFolder() override { return FProgramFolder; }
    std::optional<TScreenImage> GrabScreen() override { return std::nullopt; }
    TPoint CursorPos() override { return {}; }
    void SetCursorPos(TPoint) override {}
    void Sleep(int) override {}
    THotKeyStatus RegisterHotKey(int shortCut, std::function<void()>) override
    {
        return shortCut == 0 ? THotKeyStatus::Cleared : THotKeyStatus::Unsupported;
    }

private:
    TAnswer FAnswer;
    std::string FProgramFolder;
};

// A main window that is never shown.
class THeadlessView : public TMainFormView {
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
    void ReportColumnsChanged() override {}
    TTranslatableForm* MainFormTarget() override { return nullptr; }
    TTranslatableForm* ColorPickerTarget() override { return nullptr; }
    int RunDropper(int zoomFactor) override { return zoomFactor; }
    bool RunOptionDialog(TOptionDialogState&) override { return false; }
    bool RunImagePaletteDialog(TImagePaletteDialogState&) override { return false; }
    void RunAboutBox(const TAboutBoxContent&) override {}
    bool RunBlendDialog(TBlendDialogState&) override { return false; }
};

// Settings that start from the defaults and are never written: a headless run must not read
// or change the desktop program's settings.
class TTransientSettings : public TSettingsStorage {
public:
    void Restore(TSettingsValues&) override {}
    bool Save(const TSettingsValues&, std::string&) override { return true; }
};

}  // namespace varnel
