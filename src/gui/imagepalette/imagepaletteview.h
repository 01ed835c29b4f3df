#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace varnel::gui {

// The picture of the palette dialog. It shows the preview, veils what does not belong to the
// marked palette colour, and in pick mode follows the pointer with a round magnifier drawn
// from the full picture, as the screen dropper does; a click or Space picks the colour under
// its centre, the arrow keys move it by one pixel, Escape ends picking.
class TImagePaletteView : public QWidget {
    Q_OBJECT
public:
    explicit TImagePaletteView(QWidget* parent = nullptr);

    // `full` is the picture the colours come from; `preview` is what is shown.
    void SetPicture(const QImage& full, const QImage& preview);
    // Per preview pixel, the index of its palette colour; `marked` is the one to show (-1: none).
    void SetMarks(const std::vector<std::uint8_t>& marks, int marked);
    void SetPicking(bool picking);
    bool Picking() const { return FPicking; }
    // The full picture's pixel under the magnifier's centre, while picking.
    QPoint PickPoint() const { return FPick; }
    // The colour there, 0xRRGGBB.
    QRgb PickColor() const;

    QSize sizeHint() const override { return {480, 360}; }

signals:
    void Picked(QRgb color);
    void PickingEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect ShownRect() const;
    QPoint FullPixelAt(const QPointF& widgetPos) const;
    QPointF WidgetPosOf(const QPoint& fullPixel) const;
    void PaintMagnifier(QPainter& painter) const;
    void RebuildVeil();

    QImage FFull;
    QImage FPreview;
    QImage FVeil;  // dark where a pixel is not of the marked colour
    std::vector<std::uint8_t> FMarks;
    int FMarked = -1;
    bool FPicking = false;
    bool FPointerInside = false;
    QPoint FPick;
};

// The magnifier: a 120-pixel circle showing 15 x 15 pixels of the picture, as the dropper's.
constexpr int kMagnifierSize = 120;
constexpr int kMagnifierPixels = 15;

}  // namespace varnel::gui
