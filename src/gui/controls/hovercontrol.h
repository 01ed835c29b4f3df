#pragma once

#include <QEnterEvent>
#include <QMouseEvent>

#include "controls/pointertracking.h"

namespace varnel::gui {

// The hover and click rules of the program's controls, over any Qt widget class: entering
// and leaving are reported once each, followed from the moves while a button is held (Qt
// holds enter and leave back then), and a click is a left press and release both on the
// control. The control takes its mouse events itself: passed on to the window, a press
// would leave the control without the release that ends it.
template <class TQtBase>
class THoverControl : public TQtBase {
public:
    using TQtBase::TQtBase;

    bool PointerInside() const { return FInside; }

protected:
    // The hover and click operations; overrides run their rules, then call the base.
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void MouseDown(Qt::MouseButton) {}
    virtual void MouseUp(Qt::MouseButton) {}
    virtual void Click() {}

    void enterEvent(QEnterEvent* event) override
    {
        TQtBase::enterEvent(event);
        SetPointerInside(true);
    }
    void leaveEvent(QEvent* event) override
    {
        TQtBase::leaveEvent(event);
        SetPointerInside(false);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton) FClickPending = true;
        MouseDown(event->button());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        event->accept();
        if (event->buttons() != Qt::NoButton) SetPointerInside(PointerOver(*this, *event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        const bool over = PointerOver(*this, *event);
        MouseUp(event->button());
        if (event->button() == Qt::LeftButton && FClickPending) {
            FClickPending = false;
            if (over) Click();
        }
        SetPointerInside(over);
    }

private:
    void SetPointerInside(bool inside)
    {
        // Qt repeats enter or leave after a drag that was already followed by moves.
        if (inside == FInside) return;
        FInside = inside;
        if (inside)
            MouseEnter();
        else
            MouseLeave();
    }

    bool FInside = false;
    bool FClickPending = false;
};

}  // namespace varnel::gui
