/*
 * Paints a scaled preview but takes colours from the full picture, so scaling never blends what is
 * picked. Mouse and keys both move FPick, which is kept in full-picture pixels and so stays on its
 * pixel when the widget is resized. FullPixelAt and WidgetPosOf convert between the two coordinate
 * systems, both through ShownRect. SetPicture drops the marks of the previous picture, so SetMarks
 * has to come after it.
 */
#include "imagepalette/imagepaletteview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "quantize/palettemap.h"

namespace varnel::gui {

TImagePaletteView::TImagePaletteView(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and the magnifier would not
    // follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 180);
    // Qt no longer clears the background, so paintEvent must fill the whole widget, margins
    // included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImagePaletteView::SetPicture(const QImage& full, const QImage& preview)
{
    FFull = full;
    FPreview = preview;
    // The marks count pixels of the old preview and mean nothing for the new one.
    FMarks.clear();
    FMarked = -1;
    FVeil = {};
    FPick = QPoint(full.width() / 2, full.height() / 2);
    update();
}

void TImagePaletteView::SetMarks(const std::vector<std::uint8_t>& marks, int marked)
{
    FMarks = marks;
    FMarked = marked;
    RebuildVeil();
    update();
}

void TImagePaletteView::RebuildVeil()
{
    FVeil = {};
    // Marks made for a preview of another size give no veil; the check also keeps the running
    // index below inside FMarks.
    if (FMarked < 0 || FPreview.isNull() ||
        FMarks.size() != static_cast<std::size_t>(FPreview.width()) * static_cast<std::size_t>(FPreview.height()))
        return;
    FVeil = QImage(FPreview.size(), QImage::Format_ARGB32);
    // A light grey veil: the marked colour stands out whether it is dark or light.
    const QRgb veil = qRgba(200, 200, 200, 215);
    std::size_t at = 0;
    for (int y = 0; y < FVeil.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(FVeil.scanLine(y));
        // FMarks is packed row after row, while image rows may be padded, hence scanLine for one
        // and a running index for the other. A 0 is fully transparent and lets the marked colour
        // through.
        for (int x = 0; x < FVeil.width(); ++x, ++at) row[x] = FMarks[at] == FMarked ? 0 : veil;
    }
}

void TImagePaletteView::SetPicking(bool picking)
{
    if (FPicking == picking) return;
    FPicking = picking;
    setCursor(picking ? Qt::CrossCursor : Qt::ArrowCursor);
    // The arrow keys, Space and Escape arrive only with the focus.
    if (picking) setFocus();
    update();
}

QRgb TImagePaletteView::PickColor() const
{
    if (FFull.isNull()) return 0;
    // Drops the alpha byte. FPick has to be inside FFull, which the clamping in the mouse and key
    // handlers ensures.
    return FFull.pixel(FPick) & 0xFFFFFF;
}

QRect TImagePaletteView::ShownRect() const
{
    if (FPreview.isNull()) return {};
    // A 720 x 480 preview in a 480 x 360 widget becomes 480 x 320 and starts at y = 20.
    const QSize size = FPreview.size().scaled(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QPoint TImagePaletteView::FullPixelAt(const QPointF& widgetPos) const
{
    const QRect shown = ShownRect();
    if (shown.isEmpty() || FFull.isNull()) return {};
    // With a picture 1440 wide shown 480 wide from x = 0, widget x 100 gives pixel 300. Positions
    // in the margins clamp to the nearest edge pixel.
    const int x = static_cast<int>((widgetPos.x() - shown.x()) * FFull.width() / shown.width());
    const int y = static_cast<int>((widgetPos.y() - shown.y()) * FFull.height() / shown.height());
    return QPoint(std::clamp(x, 0, FFull.width() - 1), std::clamp(y, 0, FFull.height() - 1));
}

QPointF TImagePaletteView::WidgetPosOf(const QPoint& fullPixel) const
{
    const QRect shown = ShownRect();
    if (shown.isEmpty() || FFull.isNull()) return {};
    // The added half aims at the pixel's middle, not its corner.
    return {shown.x() + (fullPixel.x() + 0.5) * shown.width() / FFull.width(),
            shown.y() + (fullPixel.y() + 0.5) * shown.height() / FFull.height()};
}

void TImagePaletteView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (!FPreview.isNull()) {
        const QRect shown = ShownRect();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(shown, FPreview);
        if (!FVeil.isNull()) painter.drawImage(shown, FVeil);
        // Drawn after the veil so that it is not covered. Focus alone is enough, for picking by
        // keyboard with the pointer elsewhere.
        if (FPicking && (FPointerInside || hasFocus())) PaintMagnifier(painter);
    }
    // Where the keyboard is, as the picker's painted controls show it.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// The dropper's look: the picture's pixels stretched without smoothing inside a circle, the
// centre pixel framed, the colour's value beneath.
void TImagePaletteView::PaintMagnifier(QPainter& painter) const
{
    const QPointF centre = WidgetPosOf(FPick);
    QRectF circle(centre.x() + 16, centre.y() + 16, kMagnifierSize, kMagnifierSize);
    // Kept inside the view: flipped to the other side of the pointer near an edge.
    if (circle.right() > width()) circle.moveRight(centre.x() - 16);
    // The 18 leaves room for the label: a gap of 2 and a height of 16.
    if (circle.bottom() > height() - 18) circle.moveBottom(centre.y() - 16);

    // 15 / 2 gives 7, so FPick has seven pixels on either side.
    const int half = kMagnifierPixels / 2;
    const QRect source(FPick.x() - half, FPick.y() - half, kMagnifierPixels, kMagnifierPixels);
    QImage patch(kMagnifierPixels, kMagnifierPixels, QImage::Format_RGB32);
    // Grey stays where the patch reaches beyond the picture's edge.
    patch.fill(QColor(128, 128, 128));
    for (int y = 0; y < kMagnifierPixels; ++y)
        for (int x = 0; x < kMagnifierPixels; ++x) {
            const QPoint p(source.x() + x, source.y() + y);
            if (FFull.rect().contains(p)) patch.setPixel(x, y, FFull.pixel(p));
        }

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addEllipse(circle);
    painter.setClipPath(clip);
    painter.drawImage(circle, patch);
    // 120 / 15 makes each cell 8 wide; the centre one starts at 56 and so straddles the circle's
    // middle at 60.
    const double cell = circle.width() / kMagnifierPixels;
    const QRectF hot(circle.x() + half * cell, circle.y() + half * cell, cell, cell);
    painter.setPen(QPen(Qt::white, 1));
    // A white frame around a black one shows on dark and light pixels alike.
    painter.drawRect(hot.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(hot);
    // The clip would cut off the outer half of the outline and the whole label.
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(circle);

    const QString text = QStringLiteral("#%1").arg(PickColor(), 6, 16, QLatin1Char('0')).toUpper();
    const QRectF label(circle.x(), circle.bottom() + 2, circle.width(), 16);
    painter.fillRect(label, QColor(255, 255, 225));
    painter.setPen(Qt::black);
    painter.drawText(label, Qt::AlignCenter, text);
    painter.restore();
}

void TImagePaletteView::mouseMoveEvent(QMouseEvent* event)
{
    // Noted outside pick mode too, so the magnifier can show as soon as picking starts under the
    // pointer.
    FPointerInside = true;
    if (!FPicking) return;
    FPick = FullPixelAt(event->position());
    update();
}

void TImagePaletteView::mousePressEvent(QMouseEvent* event)
{
    if (!FPicking || FFull.isNull()) return QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        // Taken from the press itself, so the colour is right even if no move came before. Picking
        // stays on afterwards.
        FPick = FullPixelAt(event->position());
        emit Picked(PickColor());
    } else if (event->button() == Qt::RightButton) {
        SetPicking(false);
        // SetPicking emits nothing, so this signal tells of an end made by the user here, not of
        // one made by a caller.
        emit PickingEnded();
    }
}

void TImagePaletteView::keyPressEvent(QKeyEvent* event)
{
    // Outside pick mode the key goes on to the parent, so Escape can still close a dialog; while
    // picking it is used up here.
    if (!FPicking || FFull.isNull()) return QWidget::keyPressEvent(event);
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit Picked(PickColor()); return;
    case Qt::Key_Escape:
        SetPicking(false);
        emit PickingEnded();
        return;
    default: return QWidget::keyPressEvent(event);
    }
    // Shift moves as far as an arrow moves the screen dropper.
    if (event->modifiers() & Qt::ShiftModifier) step *= 12;
    // Shift+Left from x = 5 asks for -7 and stops at 0.
    FPick = QPoint(std::clamp(FPick.x() + step.x(), 0, FFull.width() - 1),
                   std::clamp(FPick.y() + step.y(), 0, FFull.height() - 1));
    update();
}

void TImagePaletteView::leaveEvent(QEvent*)
{
    FPointerInside = false;
    update();
}

}  // namespace varnel::gui
