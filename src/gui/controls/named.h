#pragma once

#include <QString>

namespace varnel::gui {

// `widget` with the object name the language files address it by, for building a window in
// one expression per widget.
template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace varnel::gui
