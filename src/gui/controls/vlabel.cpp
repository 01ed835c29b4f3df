#include "controls/vlabel.h"

#include <QMouseEvent>

#include "controls/pointertracking.h"

namespace varnel::gui {

TVLabel::TVLabel(QWidget* parent) : QLabel(parent) {}

void TVLabel::MouseEnter() { emit OnMouseEnter(this); }
void TVLabel::MouseLeave() { emit OnMouseLeave(this); }
void TVLabel::MouseDown(Qt::MouseButton) {}
void TVLabel::MouseUp(Qt::MouseButton) {}
void TVLabel::Click() { emit OnClick(this); }

void TVLabel::SetPointerInside(bool inside)
{
    // Qt repeats enter or leave after a drag that was already followed by moves.
    if (inside == FInside) return;
    FInside = inside;
    if (inside) MouseEnter();
    else MouseLeave();
}

void TVLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    SetPointerInside(true);
}

void TVLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    SetPointerInside(false);
}

// The label takes its mouse events itself: passed on to the window, a press would leave the
// label without the release that ends it.
void TVLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) FClickPending = true;
    MouseDown(event->button());
}

void TVLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (event->buttons() != Qt::NoButton) SetPointerInside(PointerOver(*this, *event));
}

void TVLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool over = PointerOver(*this, *event);
    MouseUp(event->button());
    // A click is a left press and release both on the control.
    if (event->button() == Qt::LeftButton && FClickPending) {
        FClickPending = false;
        if (over) Click();
    }
    SetPointerInside(over);
}

}  // namespace varnel::gui
