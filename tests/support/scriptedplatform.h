#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace varnel::test {

// A platform that answers boxes and dialogs from a script and records what was shown.
// An unscripted box answers its default button (OK or Yes, No where No is the default); an
// unscripted dialog is cancelled.
class TScriptedPlatform : public TPlatform {
public:
    struct TShownBox {
        std::string Text;
        TMsgIcon Icon;
        TMsgButtons Buttons;
    };

    // --- script ---
    std::deque<TMsgResult> BoxAnswers;
    std::deque<std::optional<std::string>> OpenAnswers;
    std::deque<std::optional<std::string>> SaveAnswers;
    std::deque<std::optional<TColor>> ColorAnswers;
    std::deque<std::optional<std::string>> InputAnswers;
    std::optional<int> LocaleId = 1033;
    std::string Folder = ".";
    TColor WindowColor = 0xFFFFFF;
    std::optional<TScreenImage> Screen;
    TPoint Cursor;
    bool OpenSucceeds = true;
    // Runs inside ProcessMessages, as events let through by a long operation would.
    std::function<void()> OnProcessMessages;
    // What ClipboardColors answers.
    TColorTransfer ClipboardHolds;

    // --- record ---
    std::vector<TShownBox> Boxes;
    std::vector<std::string> Errors;
    std::vector<TFileDialogOptions> OpenDialogs;
    std::vector<TFileDialogOptions> SaveDialogs;
    std::vector<TColor> ColorDialogs;
    std::vector<std::string> Inputs;  // "title|prompt|value"
    std::vector<std::string> Clipboard;
    std::vector<TColor> ClipboardColorData;  // the colour put beside each copied colour's text
    std::vector<std::string> Opened;
    std::vector<std::string> StatusTexts;
    std::vector<int> Sleeps;
    int BusyDepth = 0;
    int BusyCalls = 0;
    int ProcessCalls = 0;

    std::string Status() const { return StatusTexts.empty() ? std::string() : StatusTexts.back(); }

    TMsgResult MessageBox(const std::string& text, TMsgIcon icon, TMsgButtons buttons) override;
    void ShowError(const std::string& text) override { Errors.push_back(text); }
    std::optional<std::string> OpenFileDialog(const TFileDialogOptions& options) override;
    std::optional<std::string> SaveFileDialog(const TFileDialogOptions& options) override;
    std::optional<TColor> ColorDialog(TColor initial) override;
    std::optional<std::string> InputQuery(const std::string& title, const std::string& prompt,
                                          const std::string& value) override;
    void SetClipboardText(const std::string& text) override { Clipboard.push_back(text); }
    void SetClipboardColor(const std::string& text, TColor color) override
    {
        Clipboard.push_back(text);
        ClipboardColorData.push_back(color);
    }
    TColorTransfer ClipboardColors() override { return ClipboardHolds; }
    bool OpenDocument(const std::string& urlOrPath) override;
    void SetBusyCursor(bool busy) override;
    void SetStatusText(const std::string& text) override { StatusTexts.push_back(text); }
    void ProcessMessages() override
    {
        ++ProcessCalls;
        if (OnProcessMessages) OnProcessMessages();
    }
    TColor SystemColor(TColor) override { return WindowColor; }
    std::optional<int> SystemLocaleId() override { return LocaleId; }
    std::string ProgramFolder() override { return Folder; }
    std::optional<TScreenImage> GrabScreen() override { return Screen; }
    TPoint CursorPos() override { return Cursor; }
    void SetCursorPos(TPoint p) override { Cursor = p; }
    void Sleep(int milliseconds) override { Sleeps.push_back(milliseconds); }
    // Hot keys: every registration asked for, answered with `HotKeyAnswer` (Cleared for 0);
    // `PressHotKey` presses the one registered last.
    std::vector<int> HotKeys;
    THotKeyStatus HotKeyAnswer = THotKeyStatus::Registered;
    std::function<void()> HotKeyPressed;
    THotKeyStatus RegisterHotKey(int shortCut, std::function<void()> pressed) override
    {
        HotKeys.push_back(shortCut);
        HotKeyPressed = shortCut != 0 && HotKeyAnswer == THotKeyStatus::Registered ? std::move(pressed) : nullptr;
        return shortCut == 0 ? THotKeyStatus::Cleared : HotKeyAnswer;
    }
    void PressHotKey()
    {
        if (HotKeyPressed) HotKeyPressed();
    }
    // The desktop's own picker: offered when set, answering `QuickPicked` (no colour: with
    // `QuickPickFailure`, cancelled unless set).
    bool QuickPickOffered = false;
    std::optional<TColor> QuickPicked;
    TPortalFailure QuickPickFailure = TPortalFailure::Cancelled;
    std::string QuickPickDetail;
    int QuickPicks = 0;
    bool CanQuickPick() override { return QuickPickOffered; }
    TQuickPick QuickPickColor() override
    {
        ++QuickPicks;
        TQuickPick pick;
        pick.Color = QuickPicked;
        if (!QuickPicked) {
            pick.Failure = QuickPickFailure;
            pick.Detail = QuickPickDetail;
        }
        return pick;
    }
};

}  // namespace varnel::test
