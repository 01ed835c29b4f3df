/*
 * Paints the colour field from a cached image, draws the mark over it, and translates pointer
 * positions and arrow steps into colour values. Painting and picking both go through FieldValueAt
 * with the current saturation, so a click yields the colour drawn under it.
 */
#include "tools/colorfield.h"

#include <QPainter>

namespace varnel::gui {

namespace {

constexpr int kMarkRadius = 4;

}  // namespace

TColorField::TColorField(QWidget* parent) : THsvControl(parent)
{
    // The image covers the whole widget, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TColorField::resizeEvent(QResizeEvent*)
{
    // Back to the mark of a field not yet drawn, so the next paint renders it anew.
    FImageSaturation = -1;
}

void TColorField::paintEvent(QPaintEvent*)
{
    // Redrawing the whole field costs a conversion per pixel: do it when the saturation
    // changes, not when only the mark moves.
    if (FImageSaturation != Value().Saturation || FImage.size() != size()) {
        // In this format a pixel is one QRgb, which lets the loop write a scan line as a QRgb
        // array.
        FImage = QImage(size(), QImage::Format_RGB32);
        for (int y = 0; y < height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(FImage.scanLine(y));
            for (int x = 0; x < width(); ++x) {
                const TColor c = HsvToColor(FieldValueAt(x, y, width(), height(), Value().Saturation));
                line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
            }
        }
        FImageSaturation = Value().Saturation;
    }
    QPainter p(this);
    p.drawImage(0, 0, FImage);
    int x = 0, y = 0;
    FieldPointOf(Value(), width(), height(), x, y);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    // A black ring of radius 5 around a white one of radius 4 keeps the mark visible on light and
    // dark colours alike.
    p.drawEllipse(QPoint(x, y), kMarkRadius + 1, kMarkRadius + 1);
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(QPoint(x, y), kMarkRadius, kMarkRadius);
    PaintFocus(p, rect());
}

THsv TColorField::Moved(THsv value, int across, int up) const
{
    return MoveFieldValue(value, across, up);
}

THsv TColorField::ValueAt(const QPoint& pos) const
{
    return FieldValueAt(pos.x(), pos.y(), width(), height(), Value().Saturation);
}

}  // namespace varnel::gui
