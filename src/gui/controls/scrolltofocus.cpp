/*
 * Listens to the application's focus changes and scrolls only when the newly focused widget lies
 * inside the area's content.
 */
#include "controls/scrolltofocus.h"

#include <QApplication>
#include <QScrollArea>

namespace varnel::gui {

void ScrollToFocus(QScrollArea& area)
{
    area.setFocusPolicy(Qt::NoFocus);
    QScrollArea* scroll = &area;
    // The area is the connection's context object, so the lambda's pointer never outlives it.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* now) {
        if (now && scroll->widget() && scroll->widget()->isAncestorOf(now)) scroll->ensureWidgetVisible(now);
    });
}

}  // namespace varnel::gui
