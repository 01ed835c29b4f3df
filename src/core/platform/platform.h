#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "palette/color.h"
#include "platform/portalfailure.h"

namespace varnel {

enum class TMsgIcon { Information, Question, Warning, Error };
// YesNoDefaultNo: a question whose Yes throws something away, so Enter answers No.
enum class TMsgButtons { OK, OKCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class TMsgResult { OK, Cancel, Yes, No };
// What became of a system-wide hot key: held by us, none asked for, held by another program,
// or not possible here (no such service on this desktop, or a key it cannot name).
enum class THotKeyStatus { Registered, Cleared, InUse, Unsupported };

// What the desktop's own colour picker gave: the colour, or why none.
struct TQuickPick {
    std::optional<TColor> Color;
    TPortalFailure Failure = TPortalFailure::None;
    std::string Detail;  // the system's words for the failure, where it gave some
};

struct TFileDialogOptions {
    std::string DefaultExt;  // without the dot, e.g. "xml"
    std::string Filter;      // "Description|*.ext" pairs joined by '|'
    std::string FileName;    // proposed file name (save) or initial selection
};

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle of the screen in logical pixels; right and bottom are exclusive.
struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right() && p.Y >= Top && p.Y < Bottom(); }
    friend bool operator==(const TScreenRect&, const TScreenRect&) = default;
};

// A frozen picture of the screen: Width x Height pixels, row-major, each a TColor.
struct TScreenImage {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Pixels;
    TColor Pixel(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// Colours as the clipboard or a drag carries them between programs: the colour data of
// application/x-color (4 x 16-bit RGBA, which Qt, GTK, GIMP and gpick write) and the text.
struct TColorTransfer {
    std::optional<TColor> Color;
    std::string Text;
    bool HasPicture = false;  // a picture is held beside (or instead of) them
};

// Everything the program asks of a window system, and nothing more. The Qt program
// implements it once; the tests answer it from a script.
class TPlatform {
public:
    virtual ~TPlatform() = default;

    // Message boxes. The caption is the application title unless given.
    virtual TMsgResult MessageBox(const std::string& text, TMsgIcon icon, TMsgButtons buttons) = 0;
    // The general error box that ends a command whose file could not be opened or written.
    virtual void ShowError(const std::string& text) = 0;

    // File dialogs; none when cancelled. The save dialog asks before replacing a file.
    virtual std::optional<std::string> OpenFileDialog(const TFileDialogOptions& options) = 0;
    virtual std::optional<std::string> SaveFileDialog(const TFileDialogOptions& options) = 0;
    // The colour dialog opened on a colour; the chosen plain colour, none when cancelled.
    virtual std::optional<TColor> ColorDialog(TColor initial) = 0;
    // A one-line text prompt; none when cancelled.
    virtual std::optional<std::string> InputQuery(const std::string& title, const std::string& prompt,
                                                  const std::string& value) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;
    // A copied colour: its text, with the colour itself beside it for programs that read
    // colour data.
    virtual void SetClipboardColor(const std::string& text, TColor color) = 0;
    // What the clipboard holds now that may be colours.
    virtual TColorTransfer ClipboardColors() = 0;
    // Opens an address or a file in the user's default program; false when that failed.
    virtual bool OpenDocument(const std::string& urlOrPath) = 0;

    virtual void SetBusyCursor(bool busy) = 0;
    // The main window's status bar (one simple text).
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void ProcessMessages() = 0;

    // The current plain value of a system colour (0xFF0000nn).
    virtual TColor SystemColor(TColor systemColor) = 0;
    // The system's default locale identifier (1042 is Korean); none when it can't be told.
    virtual std::optional<int> SystemLocaleId() = 0;

    // The folder of the running executable, without a trailing separator.
    virtual std::string ProgramFolder() = 0;

    // The dropper's needs.
    // A picture of the whole desktop, every monitor, in device pixels.
    virtual std::optional<TScreenImage> GrabScreen() = 0;
    virtual TPoint CursorPos() = 0;
    virtual void SetCursorPos(TPoint p) = 0;
    virtual void Sleep(int milliseconds) = 0;

    // Registers a shortcut word as a system-wide key combination, in place of the one
    // before; 0 only releases that one. `pressed` runs from the event loop whenever the
    // combination is pressed, whichever program has the keyboard.
    virtual THotKeyStatus RegisterHotKey(int shortCut, std::function<void()> pressed) = 0;

    // The quick pick: one colour picked by the desktop's own picker (the Wayland portal's
    // PickColor), without a snapshot. Whether this desktop offers it; and the colour, or why
    // there is none (the caller tells the user).
    virtual bool CanQuickPick() { return false; }
    virtual TQuickPick QuickPickColor() { return {}; }
};

// Resolves a system colour to its current plain value; plain colours stay as they are.
inline TColor ColorToRGB(TPlatform& platform, TColor c)
{
    return IsSystemColor(c) ? platform.SystemColor(c) & 0xFFFFFF : c;
}

}  // namespace varnel
