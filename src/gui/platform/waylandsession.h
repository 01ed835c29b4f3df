#pragma once

#include <QGuiApplication>

namespace varnel::gui {

// True when the session runs on Wayland, where clients may not read the screen, watch the
// keyboard or keep a selection once they end.
inline bool IsWaylandSession()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace varnel::gui
