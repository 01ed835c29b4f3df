#include "mainwindow/paletteview.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStackedLayout>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include "access/legibility.h"
#include "app/colortransfer.h"
#include "app/mainform.h"
#include "common/colormime.h"
#include "app/reportcolumns.h"
#include "common/filedrop.h"
#include "common/qtcolor.h"
#include "mainwindow/palettemodel.h"
#include "mainwindow/swatchdelegate.h"
#include "mainwindow/swatchgridview.h"
#include "platform/platform.h"
#include "platform/qtplatform.h"

namespace varnel::gui {

namespace {

constexpr int kReportColumnWidths[TPaletteModel::FixedColumnCount] = {130, 120, 120, 120, 170};
// The optional columns: wide enough for "oklch(62.8% 0.258 29.2)" and most colour names.
constexpr int kOptionalColumnWidth = 200;
constexpr int kDragSwatch = 32;
constexpr qsizetype kMeasuredSelectionLimit = 512;
constexpr int kDragScrollInterval = 40;  // ms between steps of a drag held near an edge

// The item views hand their keys, double clicks and drags to the page, which asks the core.
template <class TBase>
class TColorItemView : public TBase {
public:
    explicit TColorItemView(TPaletteView& owner) : TBase(&owner), FOwner(owner)
    {
        FDragScroll.setInterval(kDragScrollInterval);
        QObject::connect(&FDragScroll, &QTimer::timeout, this, [this] { DragScrollStep(); });
    }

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
    // Colours of this page dropped inside it move there; files and other programs' colours
    // join the page; the program's own items from other pages are the tab row's.
    void dragEnterEvent(QDragEnterEvent* event) override { DragOver(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { DragOver(event); }
    void dragLeaveEvent(QDragLeaveEvent*) override
    {
        FDragScroll.stop();
        ShowDropPlace({});
    }
    void dropEvent(QDropEvent* event) override
    {
        FDragScroll.stop();
        ShowDropPlace({});
        const QPoint pos = event->position().toPoint();
        if (FOwner.AcceptsMoveDrop(*event->mimeData()) && FOwner.DropRow(*this, pos) >= 0) {
            event->setDropAction(Qt::MoveAction);
            event->accept();
            FOwner.MoveDrop(FOwner.DropRow(*this, pos));
        } else if (FOwner.AcceptsDrop(*event->mimeData())) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
            FOwner.Drop(*event->mimeData());
        } else {
            event->ignore();
        }
    }
    void paintEvent(QPaintEvent* event) override
    {
        TBase::paintEvent(event);
        if (FDropLine.isNull()) return;
        QPainter p(this->viewport());
        p.setPen(QPen(this->palette().color(QPalette::Text), 2));
        p.drawLine(FDropLine);
    }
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
    void DragOver(QDragMoveEvent* event)
    {
        const QPoint pos = event->position().toPoint();
        // Held near an edge, the drag scrolls the view on, so colours can go where none show.
        FDragAt = pos;
        if (EdgeNear(pos).isNull())
            FDragScroll.stop();
        else if (!FDragScroll.isActive())
            FDragScroll.start();
        if (FOwner.AcceptsMoveDrop(*event->mimeData()) && FOwner.DropRow(*this, pos) >= 0) {
            ShowDropPlace(FOwner.DropLine(*this, pos));
            event->setDropAction(Qt::MoveAction);
            event->accept();
            return;
        }
        ShowDropPlace({});
        if (FOwner.AcceptsDrop(*event->mimeData())) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
    }
    // Towards which edges a drag at `pos` scrolls: -1, 0 or 1 on each axis.
    QPoint EdgeNear(QPoint pos) const
    {
        const QRect area = this->viewport()->rect();
        const int m = this->autoScrollMargin();
        const auto towards = [m](int at, int low, int high) { return at < low + m ? -1 : at > high - m ? 1 : 0; };
        return {towards(pos.x(), area.left(), area.right()), towards(pos.y(), area.top(), area.bottom())};
    }
    void DragScrollStep()
    {
        // A bar of lines moves a line a step; one of pixels a third of a cell, so the view
        // glides rather than jumps.
        const auto step = [](QScrollBar* bar, int direction) {
            const int before = bar->value();
            bar->setValue(before + direction * std::max(1, bar->singleStep() / 3));
            return bar->value() != before;
        };
        const QPoint edge = EdgeNear(FDragAt);
        const bool movedAcross = edge.x() != 0 && step(this->horizontalScrollBar(), edge.x());
        const bool movedDown = edge.y() != 0 && step(this->verticalScrollBar(), edge.y());
        if (!movedAcross && !movedDown) FDragScroll.stop();  // at the end it has come to
        // The line follows the cells moving under the mouse.
        if (!FDropLine.isNull()) ShowDropPlace(FOwner.DropLine(*this, FDragAt));
    }
    void ShowDropPlace(const QLine& line)
    {
        if (line == FDropLine) return;
        FDropLine = line;
        this->viewport()->update();
    }

    TPaletteView& FOwner;
    QLine FDropLine;  // where the colours would go, between two cells
    QTimer FDragScroll;
    QPoint FDragAt;  // where the drag was last, in the viewport
};

// The drag data of colours leaving a view: what the model gives, and for a file manager the
// colours as a GIMP palette file, written only when a target asks for it.
class TColorsDragData : public QMimeData {
public:
    TColorsDragData(TMainForm& form, const TPalettePage& page) : FForm(form), FPage(&page) {}

    QStringList formats() const override
    {
        QStringList list = QMimeData::formats();
        list << QStringLiteral("text/uri-list");
        return list;
    }
    bool hasFormat(const QString& type) const override
    {
        return type == QLatin1String("text/uri-list") || QMimeData::hasFormat(type);
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType preferred) const override
    {
        if (type == QLatin1String("text/uri-list") && FPage) {
            if (FFile.isEmpty()) FFile = QFile::decodeName(QByteArray::fromStdString(FForm.DraggedColorsFile(*FPage)));
            if (FFile.isEmpty()) return {};
            const QUrl url = QUrl::fromLocalFile(FFile);
            if (preferred.id() == QMetaType::QByteArray) return url.toEncoded() + "\r\n";
            return QVariant::fromValue(QList<QUrl>{url});
        }
        return QMimeData::retrieveData(type, preferred);
    }

private:
    TMainForm& FForm;
    const TPalettePage* FPage;
    mutable QString FFile;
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
    FNotifiedRows = FModel->rowCount();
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
    auto* list = new TColorItemView<TSwatchGridView>(*this);
    FList = list;
    FList->setObjectName(QStringLiteral("ListView"));
    FListDelegate = new TSwatchDelegate(FList);
    FList->setItemDelegate(FListDelegate);
    FListScrollMode = FList->verticalScrollMode();
    if (FShownStyle != TViewStyle::Report) ConfigureList(FShownStyle);
    if (FPage) {  // a view let go of its page shows nothing
        FList->setModel(FModel);
        FList->setSelectionModel(FSelection);
    }
    FList->setModelColumn(TPaletteModel::ColName);
    FList->setWordWrap(false);
    SetupView(*FList);
    // A page shown as a report makes the list, which costs nothing to keep, but shows the report.
    if (FShownStyle == TViewStyle::Report) EnsureReportView();
    FList->setGeometry(contentsRect());
    FStack->addWidget(FList);
    if (FShownStyle == TViewStyle::Report) FStack->setCurrentWidget(FReport);

    NameViews();
    ApplyViewPalette();
    const QModelIndex current = FSelection->currentIndex();
    if (current.isValid()) ActiveView()->scrollTo(current);
}

void TPaletteView::NameViews()
{
    // A screen reader names the list after the page, as the tab above it does.
    const QString caption = FPage ? QString::fromStdString(FPage->Caption()) : QString();
    if (FList) FList->SetSpokenName(caption);
    if (FReport) FReport->setAccessibleName(caption);
}

void TPaletteView::SetupView(QAbstractItemView& view)
{
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    // Renaming starts from F2 through the core, never from a click.
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setDragEnabled(true);
    // Drops are the page's own colours moved inside it (TColorItemView takes them itself).
    view.setDragDropMode(QAbstractItemView::DragOnly);
    // Their own drag events answer every drop (the page's own colours moved inside it, files,
    // other programs' colours), so the drag-only mode keeps Qt from moving rows itself.
    view.setAcceptDrops(true);
    view.viewport()->setAcceptDrops(true);
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this, [this, &view](const QPoint& pos) {
        if (FPopupMenu) FPopupMenu->popup(view.viewport()->mapToGlobal(pos));
    });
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
    for (int c = 0; c < TPaletteModel::FixedColumnCount; ++c) FReport->setColumnWidth(c, kReportColumnWidths[c]);
    for (int c = TPaletteModel::FixedColumnCount; c < TPaletteModel::AllColumnCount(); ++c)
        FReport->setColumnWidth(c, kOptionalColumnWidth);
    ShowChosenColumns();
    SetupView(*FReport);
    NameViews();
    FStack->addWidget(FReport);
    ApplyViewPalette();
}

void TPaletteView::ReportColumnsChanged()
{
    FModel->NotifyCaptionsChanged();
    ShowChosenColumns();
}

void TPaletteView::ShowChosenColumns()
{
    // A hidden column is never painted, so its texts are never formed.
    if (!FReport) return;
    const auto columns = ReportColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        FReport->setColumnHidden(TPaletteModel::OptionalColumn(static_cast<int>(i)),
                                 !FForm.ReportColumnShown(columns[i]));
}

QAbstractItemView* TPaletteView::ActiveView()
{
    EnsureBuilt();
    if (FShownStyle == TViewStyle::Report && FReport) return FReport;
    return FList;
}

TSwatchGridView* TPaletteView::ListView()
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
        ConfigureList(style);
        FStack->setCurrentWidget(FList);
    }
    if (hadFocus) ActiveView()->setFocus();
    const QModelIndex current = FSelection->currentIndex();
    if (current.isValid()) ActiveView()->scrollTo(current);
}

void TPaletteView::ConfigureList(TViewStyle style)
{
    // Icons scroll by pixels, the other styles by lines, as their lists always have.
    const bool icons = style == TViewStyle::Icon;
    FList->setVerticalScrollMode(icons ? QAbstractItemView::ScrollPerPixel : FListScrollMode);
    FListDelegate->SetViewStyle(style);
    FList->setFlow(style == TViewStyle::List ? QListView::TopToBottom : QListView::LeftToRight);
    FList->setSelectionRectVisible(icons);
    FList->setGridSize(TSwatchDelegate::CellSize(style));
    FList->setIconSize(icons ? QSize(32, 32) : QSize(16, 16));
}

void TPaletteView::ApplyViewPalette()
{
    if (!FPage) return;
    // From the palette the views inherit, which is the scheme's: it is read again when the
    // scheme changes, and the page's own background keeps its colour through the change.
    const QPalette inherited = palette();
    const TColor back = ColorToRGB(FForm.Platform(), FPage->Background());
    const TColor text = LegibleTextColor(FromQColor(inherited.color(QPalette::Active, QPalette::Text)), back);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(FList), static_cast<QAbstractItemView*>(FReport)}) {
        if (!view) continue;
        QPalette pal = view->palette();
        // The selection stays visible, in the same colours, when the list loses the focus.
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
            pal.setColor(QPalette::Active, role, inherited.color(QPalette::Active, role));
            pal.setColor(QPalette::Inactive, role, inherited.color(QPalette::Active, role));
        }
        pal.setColor(QPalette::Base, ToQColor(back));
        // Names stay legible on a page of any colour, in either scheme.
        pal.setColor(QPalette::Active, QPalette::Text, ToQColor(text));
        pal.setColor(QPalette::Inactive, QPalette::Text, ToQColor(text));
        view->setPalette(pal);
    }
}

void TPaletteView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) ApplyViewPalette();
    QWidget::changeEvent(event);
}

void TPaletteView::Detach()
{
    FPage = nullptr;
    FNotifiedRows = 0;
    if (FList) FList->setModel(nullptr);
    if (FReport) FReport->setModel(nullptr);
}

void TPaletteView::ItemsAppended(int first, int count)
{
    if (!FPage) return;
    if (FModel->Filtered()) {  // the filter has placed the new items among its rows
        ItemsReset();
        return;
    }
    FModel->NotifyAppended(first, count);
    FNotifiedRows = FModel->rowCount();
    SyncSelection(first, first + count - 1);
}

void TPaletteView::ItemsChanged(int first, int last)
{
    // Our own mirroring of a Qt selection into the core comes back here; Qt already shows it.
    if (!FPage || FSyncing) return;
    if (last - first >= kMeasuredSelectionLimit || FModel->Filtered()) {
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
    FNotifiedRows = FModel->rowCount();
    FSyncing = false;
    if (FPage->Count() > 0) SyncSelection(0, FPage->Count() - 1);
}

void TPaletteView::ItemsReordered()
{
    if (!FPage) return;
    if (FModel->Filtered()) {  // the rows are other items now
        ItemsReset();
        return;
    }
    if (!RepaintInPlace()) ItemsReset();
}

void TPaletteView::FilterRowsChanged()
{
    // A text every name holds shows every colour again, and typing on within it keeps that:
    // a million rows that would be laid out anew to land where they stand.
    if (!FPage) return;
    if (FModel->rowCount() != FNotifiedRows || !RepaintInPlace()) ItemsReset();
}

bool TPaletteView::RepaintInPlace()
{
    // Same count, uniform cells: every cell keeps its place and only shows another colour,
    // so a repaint stands in for the reset that would lay out a million cells again. The
    // selection is mirrored anew.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(FList), static_cast<QAbstractItemView*>(FReport)})
        if (view && view->viewport()->isAncestorOf(QApplication::focusWidget())) return false;  // a name editor is open
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(FList), static_cast<QAbstractItemView*>(FReport)})
        if (view) view->viewport()->update();
    if (FPage->Count() > 0) SyncSelection(0, FPage->Count() - 1);
    if (FModel->RowOfItem(FPage->FocusedIndex()) < 0 && FSelection->currentIndex().isValid()) {
        // As a reset would: no current cell when the focused colour is not shown.
        FSyncing = true;
        FSelection->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        FSyncing = false;
    }
    return true;
}

void TPaletteView::PageChanged()
{
    if (!FPage) return;
    NameViews();
    ApplyViewPalette();
    if (FPage->ViewStyle() != FShownStyle) ApplyViewStyle(FPage->ViewStyle());
}

void TPaletteView::SyncSelection(int first, int last)
{
    if (!FPage || first > last) return;
    if (FModel->Filtered()) {
        SyncFilteredSelection();
        return;
    }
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

void TPaletteView::SyncFilteredSelection()
{
    // The rows of a filter need not ascend with the items (nearest first), so the runs are
    // runs of rows; a filter shows what a user can look through, so all of them are read.
    FSyncing = true;
    const int rows = FModel->rowCount();
    QItemSelection on, off;
    const auto selected = [this](int row) {
        const int item = FModel->ItemOf(row);
        return item >= 0 && FPage->Item(item).Selected;
    };
    int runStart = 0;
    bool runSelected = rows > 0 && selected(0);
    for (int row = 1; row <= rows; ++row) {
        const bool s = row < rows && selected(row);
        if (row < rows && s == runSelected) continue;
        (runSelected ? on : off).select(FModel->index(runStart, 0), FModel->index(row - 1, 0));
        runStart = row;
        runSelected = s;
    }
    if (!off.isEmpty()) FSelection->select(off, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    if (!on.isEmpty()) FSelection->select(on, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const int focused = FModel->RowOfItem(FPage->FocusedIndex());
    if (focused >= 0 && FSelection->currentIndex().row() != focused)
        FSelection->setCurrentIndex(FModel->index(focused, 0), QItemSelectionModel::NoUpdate);
    FSyncing = false;
}

void TPaletteView::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (FSyncing || !FPage) return;
    FSyncing = true;
    const auto select = [this](int row, bool on) {
        const int item = FModel->ItemOf(row);
        if (item >= 0) FPage->SetSelected(item, on);
    };
    for (const QItemSelectionRange& r : deselected)
        for (int row = r.top(); row <= r.bottom(); ++row) select(row, false);
    int reported = -1;
    const int current = FSelection->currentIndex().row();
    for (const QItemSelectionRange& r : selected) {
        for (int row = r.top(); row <= r.bottom(); ++row) select(row, true);
        if (current >= r.top() && current <= r.bottom())
            reported = current;
        else if (reported < 0)
            reported = r.top();
    }
    FSyncing = false;
    reported = reported >= 0 ? FModel->ItemOf(reported) : -1;
    // One selection notice per user action: the item the user landed on, so a rubber band
    // over many colours does not put each of them on the clipboard in turn.
    if (reported >= 0 && reported < FPage->Count()) FForm.ListViewSelectItem(*FPage, reported);
}

void TPaletteView::OnCurrentChanged(const QModelIndex& current)
{
    if (FSyncing || !FPage) return;
    FPage->SetFocusedIndex(current.isValid() ? FModel->ItemOf(current.row()) : -1);
}

void TPaletteView::ScrollToItem(int index)
{
    if (!FPage || index < 0 || index >= FPage->Count()) return;
    const int row = FModel->RowOfItem(index);
    if (row >= 0) ActiveView()->scrollTo(FModel->index(row, 0), QAbstractItemView::PositionAtTop);
}

void TPaletteView::EditItemCaption(int index)
{
    if (!FPage || index < 0 || index >= FPage->Count()) return;
    const int row = FModel->RowOfItem(index);
    if (row < 0) return;
    const QModelIndex i = FModel->index(row, 0);
    ActiveView()->scrollTo(i);
    ActiveView()->edit(i);
}

void TPaletteView::FocusList()
{
    ActiveView()->setFocus(Qt::OtherFocusReason);
}

bool TPaletteView::AcceptsMoveDrop(const QMimeData& mime) const
{
    const std::optional<quint64> source = DecodePaletteItems(mime);
    return FPage && source && *source == FPage->Id() && FForm.CanReorderByDrag(*FPage);
}

int TPaletteView::DropRow(QAbstractItemView& view, QPoint pos) const
{
    if (!FPage) return -1;
    if (&view == FList) return FList->InsertionAt(pos);  // beside a row is after its last cell
    const QModelIndex at = view.indexAt(pos);
    if (!at.isValid()) return FModel->rowCount();  // past the last row
    const QRect cell = view.visualRect(at);
    return at.row() + (pos.y() > cell.center().y());
}

QLine TPaletteView::DropLine(QAbstractItemView& view, QPoint pos) const
{
    const int row = DropRow(view, pos);
    const int rows = FModel->rowCount();
    if (row < 0 || rows == 0) return {};
    // The line stands at the front edge of the cell the colours would go before, or at the
    // back edge of the one they would follow where that one is on the line under the mouse:
    // the end of a row, or the last cell.
    const bool rowFlow = IsRowFlow(view);
    const auto onLineOf = [&](const QRect& cell) {
        return rowFlow ? pos.y() >= cell.top() && pos.y() <= cell.bottom()
                       : pos.x() >= cell.left() && pos.x() <= cell.right();
    };
    const QRect next = row < rows ? view.visualRect(FModel->index(row, 0)) : QRect();
    const QRect previous = row > 0 ? view.visualRect(FModel->index(row - 1, 0)) : QRect();
    const bool after = row >= rows || (!onLineOf(next) && row > 0 && onLineOf(previous));
    const QRect cell = after ? previous : next;
    if (rowFlow) {
        const int x = after ? cell.right() : cell.left();
        return {x, cell.top(), x, cell.bottom()};
    }
    const int y = after ? cell.bottom() : cell.top();
    return {cell.left(), y, cell.right(), y};
}

bool TPaletteView::IsRowFlow(const QAbstractItemView& view) const
{
    // Icons and small icons run left to right in rows; the list and the report top to bottom.
    return &view == FList && FList->flow() == QListView::LeftToRight;
}

void TPaletteView::MoveDrop(int row)
{
    if (!FPage) return;
    FForm.ListViewDragReorder(*FPage, FModel->DropItemOf(row));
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

bool TPaletteView::AcceptsDrop(const QMimeData& mime) const
{
    if (!FPage || FForm.Reading() || DecodePaletteItems(mime)) return false;
    if (!DroppedFiles(mime).empty()) return true;
    return !ColorsOfTransfer(ReadColorTransfer(mime)).empty();
}

void TPaletteView::Drop(const QMimeData& mime)
{
    if (std::vector<std::string> files = DroppedFiles(mime); !files.empty()) {
        OpenDroppedFiles(FForm, this, std::move(files));
        return;
    }
    FForm.DropColors(ReadColorTransfer(mime));
}

void TPaletteView::StartDrag()
{
    if (!FPage || FPage->SelectedCount() == 0) return;
    const QModelIndex current = FSelection->currentIndex();
    const int at = current.isValid() ? FModel->ItemOf(current.row()) : -1;
    const int item = at >= 0 && FPage->Item(at).Selected ? at : FPage->FirstSelected();
    auto* drag = new QDrag(this);
    auto* dragData = new TColorsDragData(FForm, *FPage);
    std::unique_ptr<QMimeData> items(FModel->mimeData({FModel->index(FModel->RowOfItem(item), 0)}));
    for (const QString& format : items->formats()) dragData->setData(format, items->data(format));
    if (items->hasColor()) dragData->setColorData(items->colorData());
    if (items->hasText()) dragData->setText(items->text());
    drag->setMimeData(dragData);
    QPixmap swatch(kDragSwatch, kDragSwatch);
    swatch.fill(ToQColor(FPage->Item(item).Color));
    drag->setPixmap(swatch);
    drag->setHotSpot(QPoint(kDragSwatch / 2, kDragSwatch / 2));
    // The move itself is the tab control's drop handler in the core; the list only lets go.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

}  // namespace varnel::gui
