#include "mainwindow/swatchaccessible.h"

#include <QItemSelectionModel>

#include "mainwindow/swatchgridview.h"

namespace varnel::gui {

TSwatchListAccessible::TSwatchListAccessible(TSwatchGridView* view) : QAccessibleWidget(view, QAccessible::List) {}

TSwatchListAccessible::~TSwatchListAccessible()
{
    for (const QAccessible::Id id : std::as_const(FItems)) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TSwatchListAccessible::Factory(const QString& key, QObject* object)
{
    if (key != QLatin1String(TSwatchGridView::staticMetaObject.className())) return nullptr;
    auto* view = qobject_cast<TSwatchGridView*>(object);
    return view ? new TSwatchListAccessible(view) : nullptr;
}

TSwatchGridView* TSwatchListAccessible::View() const
{
    return static_cast<TSwatchGridView*>(widget());
}

int TSwatchListAccessible::childCount() const
{
    const QAbstractItemModel* model = View()->model();
    return model ? model->rowCount(View()->rootIndex()) : 0;
}

QAccessibleInterface* TSwatchListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto found = FItems.constFind(index); found != FItems.cend()) {
        auto* item = static_cast<TSwatchAccessible*>(QAccessible::accessibleInterface(*found));
        if (item && item->isValid() && item->Row() == index) return item;
        QAccessible::deleteAccessibleInterface(*found);
        FItems.remove(index);
    }
    TSwatchGridView* view = View();
    auto* item = new TSwatchAccessible(view, view->model()->index(index, view->modelColumn(), view->rootIndex()));
    FItems.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int TSwatchListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this) return -1;
    return static_cast<const TSwatchAccessible*>(child)->Row();
}

QAccessibleInterface* TSwatchListAccessible::childAt(int x, int y) const
{
    TSwatchGridView* view = View();
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* TSwatchListAccessible::focusChild() const
{
    const QModelIndex current = View()->currentIndex();
    return View()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

QString TSwatchListAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) text = View()->SpokenName();
    return text;
}

QAccessible::State TSwatchListAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.multiSelectable = View()->selectionMode() == QAbstractItemView::ExtendedSelection ||
                        View()->selectionMode() == QAbstractItemView::MultiSelection;
    return s;
}

TSwatchAccessible::TSwatchAccessible(TSwatchGridView* view, const QModelIndex& index) : FView(view), FIndex(index) {}

bool TSwatchAccessible::isValid() const
{
    return FView && FIndex.isValid() && FIndex.model() == FView->model();
}

QWindow* TSwatchAccessible::window() const
{
    return FView ? FView->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TSwatchAccessible::parent() const
{
    return FView ? QAccessible::queryAccessibleInterface(FView.data()) : nullptr;
}

QString TSwatchAccessible::text(QAccessible::Text t) const
{
    if (!isValid()) return {};
    switch (t) {
    case QAccessible::Name: {
        const QString spoken = FIndex.data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? FIndex.data(Qt::DisplayRole).toString() : spoken;
    }
    case QAccessible::Description: return FIndex.data(Qt::AccessibleDescriptionRole).toString();
    default: return {};
    }
}

QRect TSwatchAccessible::rect() const
{
    if (!isValid()) return {};
    const QRect r = FView->visualRect(FIndex).intersected(FView->viewport()->rect());
    return r.isEmpty() ? QRect() : QRect(FView->viewport()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State TSwatchAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.selectable = true;
    s.focusable = true;
    const QItemSelectionModel* selection = FView->selectionModel();
    s.selected = selection && selection->isSelected(FIndex);
    s.focused = FView->hasFocus() && FView->currentIndex() == FIndex;
    if (!FView->visualRect(FIndex).intersects(FView->viewport()->rect())) {
        s.invisible = true;
        s.offscreen = true;
    }
    return s;
}

}  // namespace varnel::gui
