#pragma once

#include <QAccessible>
#include <QListView>

#include "controls/cellgrid.h"

namespace varnel::gui {

// The list of the icon, small-icon and list styles: a QListView in list mode, wrapping, on
// a grid, whose cells are placed by TCellGrid instead of Qt's layout. Qt's list keeps two
// numbers per cell and lays out every cell again on each change of width (some 11 MB and a
// tenth of a second for a million colours); this keeps nothing per cell and lays out at once.
// Being a QListView it keeps the list's keyboard, mouse, selection, drag and accessibility;
// everything that would read Qt's layout is answered from the grid.
//
// Only the list mode with wrapping, a grid and no spacing is supported, which is how every
// page shows its colours; right-to-left layouts are not.
class TSwatchGridView : public QListView {
    Q_OBJECT
public:
    explicit TSwatchGridView(QWidget* parent = nullptr);

    // The grid as it stands now (the viewport's size, the rows of the model).
    TCellGrid Grid() const;
    // The row cells dropped at a point of the viewport go before (TCellGrid::InsertionAt).
    int InsertionAt(const QPoint& point) const;

    // What a screen reader calls the list when no accessible name is set: the page's caption.
    void SetSpokenName(const QString& name) { FSpokenName = name; }
    const QString& SpokenName() const { return FSpokenName; }

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QSize viewportSizeHint() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A screen reader hears of the colour moved to and of the selection through the list's
    // own accessible items (TSwatchListAccessible), one per colour.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Whether the scroll bar across the lines moves by lines (the style's per-item
    // scrolling) rather than by pixels.
    bool ScrollsByLines() const;
    QScrollBar* AcrossBar() const;
    // The pixels one step of the bar across the lines moves: a line, or one pixel.
    int AcrossUnit() const;
    QPoint Offset() const { return {horizontalOffset(), verticalOffset()}; }
    QRect ToViewport(const TCellGrid::TRect& r) const;
    // The selection of every cell between the cells at two points, in flow order.
    QItemSelection Between(const QPoint& from, const QPoint& to) const;
    QItemSelection Meeting(const QRect& contentsArea) const;
    void SetBand(const QRect& band);
    void AnnounceCurrent(QAccessible::Event kind, const QModelIndex& index);

    // The cells a line held and a line's extent at the last layout, to keep the place when
    // a new width moves the cells.
    int FShownPerLine = 0;
    int FShownLineExtent = 0;
    QPoint FPressed;  // where the mouse went down, in contents coordinates
    QRect FBand;      // the rubber band, in contents coordinates
    QString FSpokenName;
};

}  // namespace varnel::gui
