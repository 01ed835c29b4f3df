#pragma once

#include <QLine>
#include <QPoint>
#include <QAbstractItemView>
#include <QWidget>

#include "mainwindow/swatchgridview.h"
#include "palette/palettepage.h"

class QAbstractItemView;
class QItemSelection;
class QItemSelectionModel;
class QMenu;
class QMimeData;
class QStackedLayout;
class QTreeView;

namespace varnel {
class TMainForm;
}

namespace varnel::gui {

class TPaletteModel;
class TSwatchDelegate;

// One page of the tab control: the colour list of a core palette page in its four views.
// Icons, small icons and list are one TSwatchGridView; the report is a QTreeView made the first
// time it is asked for. Both share one model and one selection, which mirrors the core's.
class TPaletteView : public QWidget {
    Q_OBJECT
public:
    TPaletteView(TMainForm& form, TPalettePage& page, QMenu* popupMenu, QWidget* parent = nullptr);
    ~TPaletteView() override;

    TPalettePage* Page() const { return FPage; }
    TPaletteModel* Model() const { return FModel; }
    // The view that shows the page now. The views are made when the page first shows or
    // one of them is asked for.
    QAbstractItemView* ActiveView();
    TSwatchGridView* ListView();
    QTreeView* ReportView() const { return FReport; }

    // The core page is about to go: the view lets go of it and shows nothing.
    void Detach();

    // Core page notifications.
    void ItemsAppended(int first, int count);
    void ItemsChanged(int first, int last);
    void ItemsReset();
    void ItemsReordered();
    // The filter now shows other rows of the page (or none, or all of it again).
    void FilterRowsChanged();
    void PageChanged();
    // The optional report columns chosen, or their captions, changed.
    void ReportColumnsChanged();

    void ScrollToItem(int index);
    void EditItemCaption(int index);
    void FocusList();

    // Events of the item views, forwarded to the core.
    void KeyDown(int qtKey, bool editing);
    void DoubleClicked();
    void StartDrag();
    // Moving the selection inside the page by drag: whether these drag data may be dropped
    // here, the row a drop at `pos` goes before (-1: none), the line that shows it, the move.
    bool AcceptsMoveDrop(const QMimeData& data) const;
    int DropRow(QAbstractItemView& view, QPoint pos) const;
    QLine DropLine(QAbstractItemView& view, QPoint pos) const;
    void MoveDrop(int row);
    // Other drops on the item views: files open as the command line opens them, colours from
    // other programs join the page; the program's own items from other pages are refused,
    // since only the tabs take them.
    bool AcceptsDrop(const QMimeData& data) const;
    void Drop(const QMimeData& data);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void EnsureBuilt();
    void ApplyViewStyle(TViewStyle style);
    // The list's layout for one of its styles (any but the report).
    void ConfigureList(TViewStyle style);
    // The views' colours: the page's background, text legible on it, the selection.
    void ApplyViewPalette();
    void EnsureReportView();
    void ShowChosenColumns();
    void SetupView(QAbstractItemView& view);
    void NameViews();
    void SyncSelection(int first, int last);
    void SyncFilteredSelection();
    // Every cell shows another colour but the rows keep their count; false when the views
    // must be reset instead (an open name editor would sit on another colour).
    bool RepaintInPlace();
    bool IsRowFlow(const QAbstractItemView& view) const;
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnCurrentChanged(const QModelIndex& current);

    TMainForm& FForm;
    TPalettePage* FPage;
    QMenu* FPopupMenu;
    TPaletteModel* FModel;
    QItemSelectionModel* FSelection;
    QStackedLayout* FStack;
    TSwatchGridView* FList = nullptr;
    TSwatchDelegate* FListDelegate = nullptr;
    // The style's own vertical scrolling of the list, which the icon style sets aside.
    QAbstractItemView::ScrollMode FListScrollMode = QAbstractItemView::ScrollPerItem;
    QTreeView* FReport = nullptr;
    TSwatchDelegate* FReportDelegate = nullptr;
    TViewStyle FShownStyle = TViewStyle::Icon;
    bool FSyncing = false;
    // The rows the item views were last told of; a change of rows to the same number
    // needs no new layout.
    int FNotifiedRows = 0;
};

}  // namespace varnel::gui
