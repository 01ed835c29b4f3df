#pragma once

#include <QKeyEvent>

namespace varnel::gui {

// Space or Enter on a focused link clicks it, as on a button.
inline bool IsLinkActivationKey(const QKeyEvent& event)
{
    if (event.modifiers() & ~Qt::KeypadModifier) return false;
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace varnel::gui
