#pragma once

#include <QImage>
#include <QWidget>

#include "tools/dropperlogic.h"

class QEventLoop;
class QTimer;

namespace varnel {
class TMainForm;
}

namespace varnel::gui {

class TShadowLabel;

// The dropper where the window system lets no client read the screen or move the pointer
// (Wayland): a full-screen window over a snapshot the desktop portal gave, with a pointer
// mark of its own that the mouse and the arrow keys move, and the round lens drawn at it.
class TDropperScreenForm : public QWidget, public TDropperView {
    Q_OBJECT

public:
    explicit TDropperScreenForm(TMainForm& form, QWidget* parent = nullptr);
    ~TDropperScreenForm() override;

    // The portal's picture; only the primary screen's part of it is used.
    void FormCreate(const QImage& desktop);
    void SetZoom(int zoom) { FLogic.SetZoom(zoom); }
    void ShowModal();
    const TDropperLogic& Logic() const { return FLogic; }

    // TDropperView: the "pointer" is the mark, in logical desktop coordinates.
    TPoint CursorPos() override { return FMark; }
    void SetCursorPos(TPoint p) override;
    void MoveWindow(TPoint topLeft) override;
    void ViewChanged() override;
    void CloseWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TDropperLogic FLogic;
    QImage FDesktop;  // the primary screen's part of the portal's picture
    QRect FScreen;    // the primary screen in logical desktop coordinates
    TPoint FMark;
    QPoint FLensTopLeft;
    QImage FView;
    QTimer* FTimer = nullptr;
    TShadowLabel* FColorLabel = nullptr;
    TShadowLabel* FPositionLabel = nullptr;
    QEventLoop* FLoop = nullptr;
};

}  // namespace varnel::gui
