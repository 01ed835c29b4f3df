#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

class QScreen;

namespace varnel {
class TDropperLogic;
}

namespace varnel::gui {

class TScreenDropper;
class TShadowLabel;

// One output's full-screen window of the Wayland dropper: that output's part of the portal's
// picture at the output's own ratio, the lens when the mark is on this output, and every key,
// wheel turn and click handed to the dropper they all share.
class TDropperScreenForm : public QWidget {
    Q_OBJECT

public:
    // `picture` is the output's own, in its device pixels; `output` is where the output lies
    // in the desktop, in logical pixels.
    TDropperScreenForm(TScreenDropper& dropper, int index, QScreen* screen, const QRect& output, QImage picture,
                       QWidget* parent = nullptr);
    ~TDropperScreenForm() override;

    void ShowOnOutput();
    // The lens, the labels or the mark changed.
    void Refresh();
    // Whether the lens is drawn here: the mark is on this output.
    bool ShowsLens() const;
    int Index() const { return FIndex; }
    QRect Output() const { return FOutput; }
    const QImage& Picture() const { return FPicture; }
    const TDropperLogic& Logic() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The lens in window coordinates.
    QRect LensRect() const;

    TScreenDropper& FDropper;
    int FIndex = 0;
    QScreen* FScreen = nullptr;
    QRect FOutput;
    QImage FPicture;
    TShadowLabel* FColorLabel = nullptr;
    TShadowLabel* FPositionLabel = nullptr;
    QRect FPaintedLens;  // null while the lens is on another output
};

}  // namespace varnel::gui
