#include "mainwindow/firstpaintprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace varnel::gui {

namespace {

// The wall-clock time in nanoseconds, for a measuring script to compare with its own start.
long long WallClockNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

TFirstPaintProbe::TFirstPaintProbe(std::function<QWidget*()> target, QObject* parent)
    : QObject(parent), FTarget(std::move(target))
{
}

TFirstPaintProbe::~TFirstPaintProbe()
{
    if (FArmed) QCoreApplication::instance()->removeEventFilter(this);
}

void TFirstPaintProbe::Arm()
{
    if (FArmed) return;
    FArmed = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool TFirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint) return false;
    QWidget* target = FTarget();
    if (target && watched != target) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    FArmed = false;
    // Queued, so that the paint this event starts has finished first.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        std::printf("first-paint-ns %lld\n", WallClockNs());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return false;
}

}  // namespace varnel::gui
