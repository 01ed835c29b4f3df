#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

#include "platform/platform.h"

class QMainWindow;
class QWidget;

namespace varnel::gui {

class TPortalHotKey;
class TX11HotKey;

// Qt's answer to what the program asks of a window system. Dialogs are Qt's own widgets
// (not the desktop's native ones), so they look the same everywhere and can be driven by tests.
class TQtPlatform : public TPlatform {
public:
    TQtPlatform();
    ~TQtPlatform() override;

    // The window that owns the dialogs and whose status bar shows the status text.
    void SetMainWindow(QMainWindow* window) { FMainWindow = window; }
    // Where the status text goes (the main window's status bar).
    void SetStatusSink(std::function<void(const QString&)> sink) { FStatusSink = std::move(sink); }

    TMsgResult MessageBox(const std::string& text, TMsgIcon icon, TMsgButtons buttons) override;
    void ShowError(const std::string& text) override;
    std::optional<std::string> OpenFileDialog(const TFileDialogOptions& options) override;
    std::optional<std::string> SaveFileDialog(const TFileDialogOptions& options) override;
    std::optional<TColor> ColorDialog(TColor initial) override;
    std::optional<std::string> InputQuery(const std::string& title, const std::string& prompt,
                                          const std::string& value) override;
    void SetClipboardText(const std::string& text) override;
    void SetClipboardColor(const std::string& text, TColor color) override;
    TColorTransfer ClipboardColors() override;
    bool OpenDocument(const std::string& urlOrPath) override;
    void SetBusyCursor(bool busy) override;
    void SetStatusText(const std::string& text) override;
    void ProcessMessages() override;
    TColor SystemColor(TColor systemColor) override;
    std::optional<int> SystemLocaleId() override;
    std::string ProgramFolder() override;
    std::optional<TScreenImage> GrabScreen() override;
    TPoint CursorPos() override;
    void SetCursorPos(TPoint p) override;
    void Sleep(int milliseconds) override;
    THotKeyStatus RegisterHotKey(int shortCut, std::function<void()> pressed) override;
    bool CanQuickPick() override;
    TQuickPick QuickPickColor() override;

private:
    QWidget* DialogParent() const;

    QMainWindow* FMainWindow = nullptr;
    int FBusyDepth = 0;
    QString FLastSaveName;
    std::function<void(const QString&)> FStatusSink;
    std::unique_ptr<TX11HotKey> FX11HotKey;        // made at the first registration on X11
    std::unique_ptr<TPortalHotKey> FPortalHotKey;  // and on Wayland
    std::optional<bool> FQuickPickOffered;         // asked of the portal once
};

// "Desc|*.ext|Desc2|*.e2" → Qt's "Desc (*.ext);;Desc2 (*.e2)".
QString QtFileFilter(const std::string& filter);
// The chosen name with ".ext" appended when it has no extension of its own.
QString WithDefaultExtension(const QString& path, const std::string& defaultExt);
// The locale identifier for the language the environment asks for (LC_ALL, LC_MESSAGES, LANG).
int LocaleIdFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace varnel::gui
