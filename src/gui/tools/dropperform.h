#pragma once

#include <QImage>
#include <QWidget>

#include "tools/dropperlogic.h"

class QEventLoop;

class QTimer;

namespace varnel {
class TMainForm;
class TPlatform;
}  // namespace varnel

namespace varnel::gui {

class TShadowLabel;

// The round magnifying glass that follows the pointer over a frozen snapshot of the screen.
// It takes input by grabbing keyboard and mouse rather than by activating, so the window
// that started it keeps the focus when it closes.
class TDropperForm : public QWidget, public TDropperView {
    Q_OBJECT

public:
    TDropperForm(TMainForm& form, TPlatform& platform, QWidget* parent = nullptr);
    ~TDropperForm() override;

    // Takes the snapshot of the whole desktop; false when the screen cannot be read.
    bool FormCreate();
    // Uses a snapshot of the whole desktop taken elsewhere, in device pixels.
    void FormCreate(TScreenImage snapshot);
    void SetZoom(int zoom) { FLogic.SetZoom(zoom); }
    // Shows the window and returns when it has closed.
    void ShowModal();

    const TDropperLogic& Logic() const { return FLogic; }

    // TDropperView
    TPoint CursorPos() override;
    void SetCursorPos(TPoint p) override;
    void MoveWindow(TPoint topLeft) override;
    void ViewChanged() override;
    void CloseWindow() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormActivate();
    void Timer1Timer();
    void TryGrab();

    TPlatform& FPlatform;
    TDropperLogic FLogic;
    QTimer* FTimer = nullptr;
    TShadowLabel* FColorLabel = nullptr;
    TShadowLabel* FPositionLabel = nullptr;
    QImage FView;
    QEventLoop* FLoop = nullptr;
    bool FKeyboardGrabbed = false;
    bool FMouseGrabbed = false;
};

// Maps a dropper key press to the key the dropper's rules know.
TDropperKey DropperKeyOf(int qtKey);

}  // namespace varnel::gui
