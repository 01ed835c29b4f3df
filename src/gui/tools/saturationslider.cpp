#include "tools/saturationslider.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace varnel::gui {

namespace {

constexpr int kMargin = 5;       // room for the arrow at either end
constexpr int kStripHeight = 12;
constexpr int kArrowHeight = 6;

}  // namespace

TSaturationSlider::TSaturationSlider(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void TSaturationSlider::SetValue(THsv value)
{
    if (value == FValue) return;
    FValue = value;
    update();
}

QRect TSaturationSlider::Strip() const
{
    return {kMargin, 2, std::max(width() - 2 * kMargin, 2), kStripHeight};
}

void TSaturationSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect strip = Strip();
    for (int i = 0; i < strip.width(); ++i) {
        const int s = i * kMaxSaturation / (strip.width() - 1);
        const TColor c = HsvToColor({FValue.Hue, s, FValue.Value});
        p.setPen(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
        p.drawLine(strip.left() + i, strip.top(), strip.left() + i, strip.bottom());
    }
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(Qt::NoBrush);
    p.drawRect(strip.adjusted(-1, -1, 0, 0));

    const int x = strip.left() + FValue.Saturation * (strip.width() - 1) / kMaxSaturation;
    const int top = strip.bottom() + 2;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(palette().color(QPalette::WindowText));
    p.drawPolygon(QPolygon({QPoint(x, top), QPoint(x - kArrowHeight + 1, top + kArrowHeight),
                            QPoint(x + kArrowHeight - 1, top + kArrowHeight)}));
}

void TSaturationSlider::Pick(int x)
{
    const QRect strip = Strip();
    const int i = std::clamp(x - strip.left(), 0, strip.width() - 1);
    THsv value = FValue;
    value.Saturation = (i * kMaxSaturation * 2 + (strip.width() - 1)) / (2 * (strip.width() - 1));
    if (value == FValue) return;
    emit UserChanged(value);
}

void TSaturationSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) Pick(event->position().toPoint().x());
}

void TSaturationSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) Pick(event->position().toPoint().x());
}

}  // namespace varnel::gui
