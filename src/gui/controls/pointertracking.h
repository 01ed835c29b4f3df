#pragma once

#include <QMouseEvent>
#include <QWidget>

#include "controls/speedlabelstate.h"

namespace varnel::gui {

inline TMouseButton CoreButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return TMouseButton::Left;
    case Qt::RightButton: return TMouseButton::Right;
    default: return TMouseButton::Middle;
    }
}

// While a button pressed on a widget is held, Qt keeps the pointer's enter and leave events
// until the release; the moves it does deliver tell whether the pointer is over the widget.
inline bool PointerOver(const QWidget& widget, const QMouseEvent& event)
{
    return widget.rect().contains(event.position().toPoint());
}

}  // namespace varnel::gui
