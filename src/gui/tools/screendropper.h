#pragma once

#include <vector>

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>

#include "tools/dropperlogic.h"

class QEventLoop;
class QScreen;
class QTimer;
class QWidget;

namespace varnel {
class TMainForm;
}

namespace varnel::gui {

class TDropperScreenForm;

// The dropper where the window system lets no client read the screen or move the pointer
// (Wayland): the desktop portal's picture, cut into the outputs it shows, under one
// full-screen window per output (a window there cannot span outputs). The windows share one
// logic and one pointer mark of their own, which the mouse and the arrow keys move across
// the outputs; the lens is drawn in the window of the output that holds the mark.
class TScreenDropper : public QObject, public TDropperView {
    Q_OBJECT

public:
    explicit TScreenDropper(TMainForm& form, QWidget* owner = nullptr);
    ~TScreenDropper() override;

    // The portal's picture of the whole desktop: each output's part at its own ratio.
    void FormCreate(const QImage& desktop);
    void SetZoom(int zoom) { FLogic.SetZoom(zoom); }
    // Shows every output's window and returns when they have closed.
    void ShowModal();

    TMainForm& Form() { return FForm; }
    TDropperLogic& Logic() { return FLogic; }
    const TDropperLogic& Logic() const { return FLogic; }
    // The lens's top-left corner and view, in logical desktop coordinates.
    QPoint LensTopLeft() const { return FLensTopLeft; }
    const QImage& View() const { return FView; }
    // One window per output, in the order of the application's screens.
    const std::vector<TDropperScreenForm*>& Windows() const { return FWindows; }

    // TDropperView: the "pointer" is the mark, in logical desktop coordinates.
    TPoint CursorPos() override { return FMark; }
    void SetCursorPos(TPoint p) override;
    void MoveWindow(TPoint topLeft) override;
    void ViewChanged() override;
    void CloseWindow() override;

    // One of the windows closed (a key, a click, or the desktop closing it): all close.
    void WindowClosed();

private:
    void Refresh();
    void FocusHotWindow();

    TMainForm& FForm;
    TDropperLogic FLogic;
    QWidget* FOwner = nullptr;
    std::vector<TDropperScreenForm*> FWindows;
    TPoint FMark;
    QPoint FLensTopLeft;
    QImage FView;
    int FFocused = -1;
    bool FClosing = false;
    QTimer* FTimer = nullptr;
    QEventLoop* FLoop = nullptr;
};

}  // namespace varnel::gui
