/*
 * Filters the application's events and, while FBlocking is set, swallows user input whose target
 * belongs to FWindow. Events of other kinds, such as paints and timers, pass, so the window can
 * keep drawing.
 */
#include "mainwindow/inputblocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace varnel::gui {

TInputBlocker::TInputBlocker(QWidget& window) : QObject(&window), FWindow(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TInputBlocker::~TInputBlocker()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TInputBlocker::IsUserInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    default: return false;
    }
}

bool TInputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (!FBlocking || !IsUserInput(event)) return false;
    // Only what is meant for this window is held back: its native window and its widgets.
    auto* target = qobject_cast<QWidget*>(watched);
    // Returning true ends the event here. Input reaches the native QWindow first, which is no
    // QWidget, so the handle is compared as well; a dialog has a window() of its own and passes.
    return target ? target->window() == &FWindow : watched == static_cast<QObject*>(FWindow.windowHandle());
}

}  // namespace varnel::gui
