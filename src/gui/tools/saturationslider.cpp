/*
 * Draws the slider and turns positions on it into saturations. Strip() gives the one geometry that
 * painting and ValueAt share, so a press and the arrow use the same scale. The base class calls
 * ValueAt and Moved on input and reports the result.
 */
#include "tools/saturationslider.h"

#include <algorithm>

#include <QPainter>
#include <QPolygon>

#include "common/qtcolor.h"

namespace varnel::gui {

namespace {

constexpr int kMargin = 5;  // room for the arrow at either end
constexpr int kStripHeight = 12;
// The arrow reaches kArrowHeight - 1 = 5 pixels to each side of its tip, exactly kMargin; a taller
// arrow needs a wider margin.
constexpr int kArrowHeight = 6;

}  // namespace

TSaturationSlider::TSaturationSlider(QWidget* parent) : THsvControl(parent) {}

QRect TSaturationSlider::Strip() const
{
    // At least 2 wide, since the column maths divides by the width minus one.
    return {kMargin, 2, std::max(width() - 2 * kMargin, 2), kStripHeight};
}

void TSaturationSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect strip = Strip();
    for (int i = 0; i < strip.width(); ++i) {
        const int s = i * kMaxSaturation / (strip.width() - 1);
        const TColor c = HsvToColor({Value().Hue, s, Value().Value});
        p.setPen(ToQColor(c));
        p.drawLine(strip.left() + i, strip.top(), strip.left() + i, strip.bottom());
    }
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(Qt::NoBrush);
    p.drawRect(strip.adjusted(-1, -1, 0, 0));

    const int x = strip.left() + Value().Saturation * (strip.width() - 1) / kMaxSaturation;
    const int top = strip.bottom() + 2;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(palette().color(QPalette::WindowText));
    p.drawPolygon(QPolygon({QPoint(x, top), QPoint(x - kArrowHeight + 1, top + kArrowHeight),
                            QPoint(x + kArrowHeight - 1, top + kArrowHeight)}));
    PaintFocus(p, rect());
}

THsv TSaturationSlider::Moved(THsv value, int across, int up) const
{
    return MoveSaturation(value, across + up);
}

THsv TSaturationSlider::ValueAt(const QPoint& pos) const
{
    const QRect strip = Strip();
    const int i = std::clamp(pos.x() - strip.left(), 0, strip.width() - 1);
    THsv value = Value();
    // Adding half the divisor rounds to the nearest step. At width 2 the columns give 0 and
    // kMaxSaturation.
    value.Saturation = (i * kMaxSaturation * 2 + (strip.width() - 1)) / (2 * (strip.width() - 1));
    return value;
}

}  // namespace varnel::gui
