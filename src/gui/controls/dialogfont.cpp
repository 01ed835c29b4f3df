#include "controls/dialogfont.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace varnel::gui {

namespace {

QScreen* ScreenOf(const QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QScreen* screen = owner && owner->isVisible() ? owner->screen() : window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QSize RoomOnScreen(const QWidget& window)
{
    QScreen* screen = ScreenOf(window);
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // Before the desktop has framed the window its frame is unknown: a title bar of two
    // lines is allowed for.
    const QSize frame = window.frameGeometry().size() - window.size();
    const int title = std::max(frame.height(), 2 * window.fontMetrics().height());
    return screen->availableGeometry().size() - QSize(frame.width(), title);
}

void CentreOnScreen(QWidget& window)
{
    QScreen* screen = ScreenOf(window);
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace varnel::gui
