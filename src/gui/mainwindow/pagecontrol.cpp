#include "mainwindow/pagecontrol.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "common/colormime.h"

namespace varnel::gui {

TPaletteTabBar::TPaletteTabBar(QWidget* parent) : QTabBar(parent)
{
    setAcceptDrops(true);
    setObjectName(QStringLiteral("PageControl1TabBar"));
}

void TPaletteTabBar::dragEnterEvent(QDragEnterEvent* event)
{
    // Only palette lists are accepted; where on the row they are dropped does not matter.
    if (DecodePaletteItems(*event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TPaletteTabBar::dragMoveEvent(QDragMoveEvent* event)
{
    if (DecodePaletteItems(*event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TPaletteTabBar::dropEvent(QDropEvent* event)
{
    if (!DecodePaletteItems(*event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit ItemsDropped(tabAt(event->position().toPoint()));
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent), FTabBar(new TPaletteTabBar(this))
{
    setObjectName(QStringLiteral("PageControl1"));
    // The pages take the keyboard focus as a whole; a screen reader names what holds them.
    // The same text as the Korean language file's accessible section.
    setAccessibleName(QStringLiteral("팔레트"));
    setTabBar(FTabBar);
    setMovable(false);
    setDocumentMode(false);
    setUsesScrollButtons(true);
}

}  // namespace varnel::gui
