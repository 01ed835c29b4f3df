#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace varnel::gui {

// The desktop as the X server lays it out. Qt learns the monitors through RandR; a server
// that joins its screens with Xinerama alone (Xephyr, some remote and nested servers) gives
// Qt one screen the size of the first, though the root window spans them all.
struct TX11Desktop {
    QRect Root;             // the root window: every monitor's pixels
    QList<QRect> Monitors;  // the Xinerama heads, when the server has more than one
};

// Empty Root when the program does not run on X11.
TX11Desktop QueryX11Desktop();

// The rectangle of the whole desktop and its monitors in logical pixels: Qt's screens, or
// the X server's when those cover more.
struct TDesktopLayout {
    QRect Desktop;
    QList<QRect> Monitors;
};
TDesktopLayout DesktopLayout();

// Moves the pointer on X11 to a point of the root window; false elsewhere. For points Qt's
// screens do not cover, where QCursor::setPos does nothing.
bool WarpX11Pointer(QPoint p);

}  // namespace varnel::gui
