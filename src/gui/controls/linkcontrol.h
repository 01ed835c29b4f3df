#pragma once

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include "controls/urllink.h"

namespace varnel::gui {

// What the link label and the link picture share: the cursor their address gives them, the
// keys that click them, and the focus frame that shows where the keyboard is.

// Space or Enter on a focused link clicks it, as on a button.
inline bool IsLinkActivationKey(const QKeyEvent& event)
{
    if (event.modifiers() & ~Qt::KeypadModifier) return false;
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The hand cursor over a control with an address, the usual one otherwise.
inline void ApplyLinkCursor(QWidget& control, const TURLLink& link)
{
    if (link.HandCursor()) control.setCursor(Qt::PointingHandCursor);
    else control.unsetCursor();
}

// Draws the focus frame over a control that has the keyboard focus.
inline void PaintFocusFrame(QWidget& control)
{
    if (!control.hasFocus()) return;
    QPainter painter(&control);
    QStyleOptionFocusRect option;
    option.initFrom(&control);
    control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &control);
}

}  // namespace varnel::gui
