#include "tools/swatch.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/seencolor.h"

namespace varnel::gui {

TSwatch::TSwatch(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSwatch::SetColor(const QColor& color)
{
    if (color == FColor) return;
    FColor = color;
    update();
}

void TSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), SeenColor(FColor));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TSwatch::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit Pressed();
}

void TSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit Released();
}

}  // namespace varnel::gui
