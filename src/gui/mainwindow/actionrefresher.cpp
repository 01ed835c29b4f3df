/*
 * Sits as an event filter on the application object and turns events into calls of the refresh
 * callback, directly for a shortcut and through FTimer for the rest, while letting each event go
 * on to its receiver.
 */
#include "mainwindow/actionrefresher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace varnel::gui {

TActionRefresher::TActionRefresher(QWidget& window, std::function<void()> refresh)
    : QObject(&window), FWindow(window), FRefresh(std::move(refresh))
{
    FTimer.setSingleShot(true);
    FTimer.setInterval(0);
    connect(&FTimer, &QTimer::timeout, this, [this] { FRefresh(); });
    QCoreApplication::instance()->installEventFilter(this);
}

TActionRefresher::~TActionRefresher()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void TActionRefresher::Schedule()
{
    // A running timer is left alone, so ten calls before it fires give one refresh.
    if (!FTimer.isActive()) FTimer.start();
}

bool TActionRefresher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A shortcut is about to run its command: the enable rules must be current.
        if (watched == &FWindow || (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &FWindow))
            FRefresh();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease: Schedule(); break;
    default: break;
    }
    return false;
}

}  // namespace varnel::gui
