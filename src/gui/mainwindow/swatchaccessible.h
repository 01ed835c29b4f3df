#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>

namespace varnel::gui {

class TSwatchGridView;

// The swatch list as a screen reader meets it: a list of one item per colour, each named
// with the colour's name and value, the way the view shows one tile per colour. Qt's own
// interface for a list view offers every column of the model as a cell (twelve per colour)
// and finds cells through Qt's layout, which the grid does not keep. Qt 6.4's AT-SPI bridge
// has no Selection interface and no announcements, so the view raises focus and selection
// events of its own, numbered by row.
class TSwatchListAccessible : public QAccessibleWidget {
public:
    explicit TSwatchListAccessible(TSwatchGridView* view);
    ~TSwatchListAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // The factory Qt asks for the interface of a TSwatchGridView.
    static QAccessibleInterface* Factory(const QString& key, QObject* object);

private:
    TSwatchGridView* View() const;

    // The items made so far, by row; an item whose colour moved to another row is made again.
    mutable QHash<int, QAccessible::Id> FItems;
};

// One colour of the list.
class TSwatchAccessible : public QAccessibleInterface {
public:
    TSwatchAccessible(TSwatchGridView* view, const QModelIndex& index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    int Row() const { return FIndex.isValid() ? FIndex.row() : -1; }

private:
    QPointer<TSwatchGridView> FView;
    QPersistentModelIndex FIndex;
};

}  // namespace varnel::gui
