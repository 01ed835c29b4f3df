#include "tools/colorfield.h"

#include <QMouseEvent>
#include <QPainter>

namespace varnel::gui {

namespace {

constexpr int kMarkRadius = 4;

}  // namespace

TColorField::TColorField(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TColorField::SetValue(THsv value)
{
    if (value == FValue) return;
    FValue = value;
    update();
}

void TColorField::resizeEvent(QResizeEvent*)
{
    FImageSaturation = -1;
}

void TColorField::paintEvent(QPaintEvent*)
{
    // Redrawing the whole field costs a conversion per pixel: do it when the saturation
    // changes, not when only the mark moves.
    if (FImageSaturation != FValue.Saturation || FImage.size() != size()) {
        FImage = QImage(size(), QImage::Format_RGB32);
        for (int y = 0; y < height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(FImage.scanLine(y));
            for (int x = 0; x < width(); ++x) {
                const TColor c = HsvToColor(FieldValueAt(x, y, width(), height(), FValue.Saturation));
                line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
            }
        }
        FImageSaturation = FValue.Saturation;
    }
    QPainter p(this);
    p.drawImage(0, 0, FImage);
    int x = 0, y = 0;
    FieldPointOf(FValue, width(), height(), x, y);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPoint(x, y), kMarkRadius + 1, kMarkRadius + 1);
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(QPoint(x, y), kMarkRadius, kMarkRadius);
}

void TColorField::Pick(const QPoint& pos)
{
    const THsv value = FieldValueAt(pos.x(), pos.y(), width(), height(), FValue.Saturation);
    if (value == FValue) return;
    emit UserChanged(value);
}

void TColorField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) Pick(event->position().toPoint());
}

void TColorField::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) Pick(event->position().toPoint());
}

}  // namespace varnel::gui
