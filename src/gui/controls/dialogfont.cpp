/*
 * Centres a window, frame included, in the part of its screen that panels leave free, and does
 * nothing without a screen.
 */
#include "controls/dialogfont.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace varnel::gui {

void CentreOnScreen(QWidget& window)
{
    QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace varnel::gui
