#include "mainwindow/paletteview.h"

#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStackedLayout>
#include <QTreeView>

#include "app/mainform.h"
#include "common/qtcolor.h"
#include "mainwindow/palettemodel.h"
#include "mainwindow/swatchdelegate.h"
#include "platform/platform.h"
#include "platform/qtplatform.h"

namespace varnel::gui {

namespace {

constexpr int kReportColumnWidths[TPaletteModel::ColumnCount] = {130, 120, 120, 120, 170};
constexpr int kDragSwatch = 32;
constexpr qsizetype kMeasuredSelectionLimit = 512;

// The item views hand their keys, double clicks and drags to the page, which asks the core.
template <class TBase>
class TColorItemView : public TBase {
public:
    explicit TColorItemView(TPaletteView& owner) : TBase(&owner), FOwner(owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_F2) {
            FOwner.KeyDown(event->key(), this->state() == QAbstractItemView::EditingState);
            event->accept();
            return;
        }
        TBase::keyPressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        TBase::mouseDoubleClickEvent(event);
        FOwner.DoubleClicked();
    }
    void startDrag(Qt::DropActions) override { FOwner.StartDrag(); }
    QRegion visualRegionForSelection(const QItemSelection& selection) const override
    {
        // The list would measure every selected item to find what to repaint; for a large
        // selection (select all of a million colours) repainting the visible part is cheaper.
        qsizetype rows = 0;
        for (const QItemSelectionRange& r : selection) rows += r.height();
        if (rows > kMeasuredSelectionLimit) return QRegion(this->viewport()->rect());
        return TBase::visualRegionForSelection(selection);
    }

private:
    TPaletteView& FOwner;
};

}  // namespace

TPaletteView::TPaletteView(TMainForm& form, TPalettePage& page, QMenu* popupMenu, QWidget* parent)
    : QWidget(parent), FForm(form), FPage(&page), FPopupMenu(popupMenu)
{
    setObjectName(QStringLiteral("TabSheet"));
    FModel = new TPaletteModel(form, page, this);
    FSelection = new QItemSelectionModel(FModel, this);
    connect(FSelection, &QItemSelectionModel::selectionChanged, this, &TPaletteView::OnSelectionChanged);
    connect(FSelection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { OnCurrentChanged(current); });

    FStack = new QStackedLayout(this);
    FStack->setContentsMargins(0, 0, 0, 0);

    FShownStyle = page.ViewStyle();
    if (page.Count() > 0) SyncSelection(0, page.Count() - 1);
}

TPaletteView::~TPaletteView() = default;

void TPaletteView::showEvent(QShowEvent* event)
{
    EnsureBuilt();
    QWidget::showEvent(event);
}

void TPaletteView::EnsureBuilt()
{
    // An item view costs as much to make as a small palette costs to read; a file of
    // thousands of palettes makes the views of those the user looks at only.
    if (FList) return;
    auto* list = new TColorItemView<QListView>(*this);
    FList = list;
    FList->setObjectName(QStringLiteral("ListView"));
    FListDelegate = new TSwatchDelegate(FList);
    FList->setItemDelegate(FListDelegate);
    if (FPage) {  // a view let go of its page shows nothing
        FList->setModel(FModel);
        FList->setSelectionModel(FSelection);
    }
    FList->setModelColumn(TPaletteModel::ColName);
    FList->setUniformItemSizes(true);
    // One pass over uniform cells is cheap even for a million colours, and the scroll
    // range is right at once (batched layout would grow it for seconds).
    FList->setLayoutMode(QListView::SinglePass);
    FList->setResizeMode(QListView::Adjust);
    FList->setWordWrap(false);
    SetupView(*FList);
    FStack->addWidget(FList);

    ApplyBackground();
    ApplyViewStyle(FShownStyle);
}

void TPaletteView::SetupView(QAbstractItemView& view)
{
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    // Renaming starts from F2 through the core, never from a click.
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setDragEnabled(true);
    view.setDragDropMode(QAbstractItemView::DragOnly);
    view.setAcceptDrops(false);
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this, [this, &view](const QPoint& pos) {
        if (FPopupMenu) FPopupMenu->popup(view.viewport()->mapToGlobal(pos));
    });
    // The selection stays visible, in the same colours, when the list loses the focus.
    QPalette pal = view.palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    view.setPalette(pal);
}

void TPaletteView::EnsureReportView()
{
    if (FReport) return;
    auto* report = new TColorItemView<QTreeView>(*this);
    FReport = report;
    FReport->setObjectName(QStringLiteral("ReportView"));
    FReportDelegate = new TSwatchDelegate(FReport);
    FReportDelegate->SetViewStyle(TViewStyle::Report);
    FReport->setItemDelegate(FReportDelegate);
    FReport->setRootIsDecorated(false);
    FReport->setItemsExpandable(false);
    FReport->setUniformRowHeights(true);
    FReport->setAllColumnsShowFocus(true);
    FReport->setSortingEnabled(false);
    FReport->setModel(FModel);
    FReport->setSelectionModel(FSelection);
    FReport->header()->setStretchLastSection(false);
    FReport->header()->setSectionsMovable(false);
    for (int c = 0; c < TPaletteModel::ColumnCount; ++c) FReport->setColumnWidth(c, kReportColumnWidths[c]);
    SetupView(*FReport);
    FStack->addWidget(FReport);
    ApplyBackground();
}

QAbstractItemView* TPaletteView::ActiveView()
{
    EnsureBuilt();
    if (FShownStyle == TViewStyle::Report && FReport) return FReport;
    return FList;
}

QListView* TPaletteView::ListView()
{
    EnsureBuilt();
    return FList;
}

void TPaletteView::ApplyViewStyle(TViewStyle style)
{
    if (!FList) {
        FShownStyle = style;  // taken when the views are made
        return;
    }
    const bool hadFocus = ActiveView()->hasFocus();
    FShownStyle = style;
    if (style == TViewStyle::Report) {
        EnsureReportView();
        FStack->setCurrentWidget(FReport);
    } else {
        FListDelegate->SetViewStyle(style);
        switch (style) {
        case TViewStyle::Icon:
            FList->setViewMode(QListView::IconMode);
            FList->setMovement(QListView::Static);  // IconMode would make items free to move
            FList->setFlow(QListView::LeftToRight);
            break;
        case TViewStyle::SmallIcon:
            FList->setViewMode(QListView::ListMode);
            FList->setFlow(QListView::LeftToRight);
            break;
        default:
            FList->setViewMode(QListView::ListMode);
            FList->setFlow(QListView::TopToBottom);
            break;
        }
        FList->setWrapping(true);
        FList->setResizeMode(QListView::Adjust);
        FList->setGridSize(TSwatchDelegate::CellSize(style));
        FList->setIconSize(style == TViewStyle::Icon ? QSize(32, 32) : QSize(16, 16));
        // Setting the mode and the movement switches dragging off again; items must still
        // be dragged onto the tabs.
        FList->setDragEnabled(true);
        FList->viewport()->setAcceptDrops(false);
        FStack->setCurrentWidget(FList);
    }
    if (hadFocus) ActiveView()->setFocus();
    const QModelIndex current = FSelection->currentIndex();
    if (current.isValid()) ActiveView()->scrollTo(current);
}

void TPaletteView::ApplyBackground()
{
    if (!FPage) return;
    const QColor back = ToQColor(ColorToRGB(FForm.Platform(), FPage->Background()));
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(FList), static_cast<QAbstractItemView*>(FReport)}) {
        if (!view) continue;
        QPalette pal = view->palette();
        pal.setColor(QPalette::Base, back);
        view->setPalette(pal);
    }
}

void TPaletteView::Detach()
{
    FPage = nullptr;
    if (FList) FList->setModel(nullptr);
    if (FReport) FReport->setModel(nullptr);
}

void TPaletteView::ItemsAppended(int first, int count)
{
    if (!FPage) return;
    FModel->NotifyAppended(first, count);
    SyncSelection(first, first + count - 1);
}

void TPaletteView::ItemsChanged(int first, int last)
{
    // Our own mirroring of a Qt selection into the core comes back here; Qt already shows it.
    if (!FPage || FSyncing) return;
    if (last - first >= kMeasuredSelectionLimit) {
        // A model change over a long range makes each view measure every item in it to find
        // what to repaint; with uniform cells nothing is cached, so repainting what shows is
        // the same result for a fraction of the work.
        if (FList) FList->viewport()->update();
        if (FReport) FReport->viewport()->update();
    } else {
        FModel->NotifyChanged(first, last);
    }
    SyncSelection(first, last);
}

void TPaletteView::ItemsReset()
{
    if (!FPage) return;
    FSyncing = true;
    FModel->NotifyReset();
    FSyncing = false;
    if (FPage->Count() > 0) SyncSelection(0, FPage->Count() - 1);
}

void TPaletteView::PageChanged()
{
    if (!FPage) return;
    ApplyBackground();
    if (FPage->ViewStyle() != FShownStyle) ApplyViewStyle(FPage->ViewStyle());
}

void TPaletteView::SyncSelection(int first, int last)
{
    if (!FPage || first > last) return;
    FSyncing = true;
    QItemSelection on, off;
    int runStart = first;
    bool runSelected = FPage->Item(first).Selected;
    for (int i = first + 1; i <= last + 1; ++i) {
        const bool s = i <= last && FPage->Item(i).Selected;
        if (i <= last && s == runSelected) continue;
        (runSelected ? on : off).select(FModel->index(runStart, 0), FModel->index(i - 1, 0));
        runStart = i;
        runSelected = s;
    }
    if (!off.isEmpty()) FSelection->select(off, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    if (!on.isEmpty()) FSelection->select(on, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const int focused = FPage->FocusedIndex();
    if (focused >= first && focused <= last && FSelection->currentIndex().row() != focused)
        FSelection->setCurrentIndex(FModel->index(focused, 0), QItemSelectionModel::NoUpdate);
    FSyncing = false;
}

void TPaletteView::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (FSyncing || !FPage) return;
    FSyncing = true;
    for (const QItemSelectionRange& r : deselected)
        for (int row = r.top(); row <= r.bottom(); ++row) FPage->SetSelected(row, false);
    int reported = -1;
    const int current = FSelection->currentIndex().row();
    for (const QItemSelectionRange& r : selected) {
        for (int row = r.top(); row <= r.bottom(); ++row) FPage->SetSelected(row, true);
        if (current >= r.top() && current <= r.bottom()) reported = current;
        else if (reported < 0) reported = r.top();
    }
    FSyncing = false;
    // One selection notice per user action: the item the user landed on, so a rubber band
    // over many colours does not put each of them on the clipboard in turn.
    if (reported >= 0 && reported < FPage->Count()) FForm.ListViewSelectItem(*FPage, reported);
}

void TPaletteView::OnCurrentChanged(const QModelIndex& current)
{
    if (FSyncing || !FPage) return;
    FPage->SetFocusedIndex(current.isValid() ? current.row() : -1);
}

void TPaletteView::ScrollToItem(int index)
{
    if (!FPage || index < 0 || index >= FPage->Count()) return;
    ActiveView()->scrollTo(FModel->index(index, 0), QAbstractItemView::PositionAtTop);
}

void TPaletteView::EditItemCaption(int index)
{
    if (!FPage || index < 0 || index >= FPage->Count()) return;
    const QModelIndex i = FModel->index(index, 0);
    ActiveView()->scrollTo(i);
    ActiveView()->edit(i);
}

void TPaletteView::FocusList()
{
    ActiveView()->setFocus(Qt::OtherFocusReason);
}

void TPaletteView::KeyDown(int qtKey, bool editing)
{
    const TMainForm::TListKey key = qtKey == Qt::Key_Delete ? TMainForm::TListKey::Delete
                                    : qtKey == Qt::Key_F2   ? TMainForm::TListKey::F2
                                                            : TMainForm::TListKey::Other;
    FForm.ListViewKeyDown(key, editing);
}

void TPaletteView::DoubleClicked()
{
    FForm.ListViewDblClick();
}

void TPaletteView::StartDrag()
{
    if (!FPage || FPage->SelectedCount() == 0) return;
    const QModelIndex current = FSelection->currentIndex();
    const int row = current.isValid() && FPage->Item(current.row()).Selected ? current.row() : FPage->FirstSelected();
    auto* drag = new QDrag(this);
    drag->setMimeData(FModel->mimeData({FModel->index(row, 0)}));
    QPixmap swatch(kDragSwatch, kDragSwatch);
    swatch.fill(ToQColor(FPage->Item(row).Color));
    drag->setPixmap(swatch);
    drag->setHotSpot(QPoint(kDragSwatch / 2, kDragSwatch / 2));
    // The move itself is the tab control's drop handler in the core; the list only lets go.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

}  // namespace varnel::gui
