#include "tools/hsvcontrol.h"

#include <QMouseEvent>

namespace varnel::gui {

THsvControl::THsvControl(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void THsvControl::SetValue(THsv value)
{
    if (value == FValue) return;
    FValue = value;
    update();
}

void THsvControl::Pick(const QPoint& pos)
{
    const THsv value = ValueAt(pos);
    if (value == FValue) return;
    emit UserChanged(value);
}

void THsvControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) Pick(event->position().toPoint());
}

void THsvControl::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) Pick(event->position().toPoint());
}

}  // namespace varnel::gui
