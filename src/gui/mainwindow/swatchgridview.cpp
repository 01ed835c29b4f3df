#include "mainwindow/swatchgridview.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionRubberBand>

#include <algorithm>

#include "mainwindow/swatchaccessible.h"

namespace varnel::gui {

namespace {

TCellGrid::TRect FromQRect(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

// EnsureVisible falls to Nearest through the default.
TShowAt ShowAt(QAbstractItemView::ScrollHint hint)
{
    switch (hint) {
    case QAbstractItemView::PositionAtTop: return TShowAt::Start;
    case QAbstractItemView::PositionAtBottom: return TShowAt::End;
    case QAbstractItemView::PositionAtCenter: return TShowAt::Centre;
    default: return TShowAt::Nearest;
    }
}

}  // namespace

TSwatchGridView::TSwatchGridView(QWidget* parent) : QListView(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&TSwatchListAccessible::Factory);
        return true;
    }();
    Q_UNUSED(installed);
    setViewMode(ListMode);
    setWrapping(true);
    setUniformItemSizes(true);
}

// Built anew at each call from the model, flow, cell size and style, so there is no cached
// geometry to invalidate; callers that need it several times keep a local copy.
TCellGrid TSwatchGridView::Grid() const
{
    // The room the lines fill is the list's: the viewport as if no scroll bar showed, less
    // the room of the bar across the lines, so that the bar coming and going never moves a
    // cell (and never lays the cells out twice).
    const QSize max = maximumViewportSize();
    int frame = 0;
    // Styles that frame only the contents put the scroll bar outside the frame, which costs two
    // more frame widths.
    if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this)) {
        QStyleOption option;
        option.initFrom(this);
        frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) * 2;
    }
    const bool rows = flow() == LeftToRight;
    const auto barRoom = [&](const QScrollBar* bar, Qt::ScrollBarPolicy policy) {
        // Only a bar that comes and goes needs room set aside: maximumViewportSize has already
        // taken off one that is always on, one that is always off takes none, and an overlapping
        // bar lies over the cells.
        if (policy != Qt::ScrollBarAsNeeded ||
            style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, bar))
            return 0;
        return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar) + frame;
    };
    // With a maximum width of 600, a bar of 17 and no extra frame, the lines get 583 pixels
    // whether or not the bar shows.
    const int room = rows ? max.width() - barRoom(verticalScrollBar(), verticalScrollBarPolicy())
                          : max.height() - barRoom(horizontalScrollBar(), horizontalScrollBarPolicy());
    // Without a model, or with a model that has no columns, the grid is empty.
    const int count = model() && model()->columnCount(rootIndex()) > 0 ? model()->rowCount(rootIndex()) : 0;
    const QSize cell = gridSize();
    return {rows ? TCellGrid::TFlow::Rows : TCellGrid::TFlow::Columns, cell.width(), cell.height(), count, room};
}

bool TSwatchGridView::ScrollsByLines() const
{
    return flow() == LeftToRight ? verticalScrollMode() == ScrollPerItem : horizontalScrollMode() == ScrollPerItem;
}

// The bar that moves from line to line: the vertical one when the lines are rows, the horizontal
// one when they are columns.
QScrollBar* TSwatchGridView::AcrossBar() const
{
    return flow() == LeftToRight ? verticalScrollBar() : horizontalScrollBar();
}

int TSwatchGridView::AcrossUnit() const
{
    if (!ScrollsByLines()) return 1;
    return flow() == LeftToRight ? gridSize().height() : gridSize().width();
}

QRect TSwatchGridView::ToViewport(const TCellGrid::TRect& r) const
{
    // An empty grid rectangle becomes a null QRect, which callers can test with isValid();
    // translating it would give a position to a cell that has none.
    if (r.Width <= 0 || r.Height <= 0) return {};
    return QRect(r.Left, r.Top, r.Width, r.Height).translated(-Offset());
}

int TSwatchGridView::horizontalOffset() const
{
    // Only the across bar can count in lines. The other one counts in pixels, hence the factor of
    // 1.
    return horizontalScrollBar()->value() * (flow() == TopToBottom ? AcrossUnit() : 1);
}

int TSwatchGridView::verticalOffset() const
{
    return verticalScrollBar()->value() * (flow() == LeftToRight ? AcrossUnit() : 1);
}

QRect TSwatchGridView::visualRect(const QModelIndex& index) const
{
    // Indexes of another column or parent have no cell here.
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()) return {};
    return ToViewport(Grid().CellRect(index.row()));
}

QModelIndex TSwatchGridView::indexAt(const QPoint& point) const
{
    const QPoint at = point + Offset();
    const int cell = Grid().CellAt(at.x(), at.y());
    return cell < 0 ? QModelIndex() : model()->index(cell, modelColumn(), rootIndex());
}

int TSwatchGridView::InsertionAt(const QPoint& point) const
{
    const QPoint at = point + Offset();
    return Grid().InsertionAt(at.x(), at.y());
}

void TSwatchGridView::doItemsLayout()
{
    // Nothing to place: the grid answers for every cell. What is left of a layout is the
    // scroll ranges and a repaint.
    QAbstractItemView::doItemsLayout();
}

void TSwatchGridView::updateGeometries()
{
    const TCellGrid grid = Grid();
    const bool rows = grid.Flow() == TCellGrid::TFlow::Rows;
    QScrollBar* across = AcrossBar();
    // The first cell of the line at the top, as the cells stood before this layout.
    const int acrossOffset = rows ? verticalOffset() : horizontalOffset();
    // Worked out before the ranges below are set, since they may clamp the bar's value. The
    // division drops a partly hidden line: offset 250 with lines of 72 and 5 cells in each gives
    // 250 / 72 = 3, so cell 15. If either remembered number is 0, cell 0 is taken and nothing
    // counts as reflowed.
    const int topCell = FShownPerLine > 0 && FShownLineExtent > 0 ? acrossOffset / FShownLineExtent * FShownPerLine : 0;
    const bool reflowed = FShownPerLine > 0 && grid.PerLine() != FShownPerLine;
    FShownPerLine = grid.PerLine();
    FShownLineExtent = grid.LineExtent();
    QScrollBar* along = rows ? horizontalScrollBar() : verticalScrollBar();
    // Zero ranges also bring both bars back to 0, so a list that fills again starts at its first
    // cell.
    if (grid.Count() == 0 || geometry().isEmpty()) {
        across->setRange(0, 0);
        along->setRange(0, 0);
    } else {
        const int viewAcross = rows ? viewport()->height() : viewport()->width();
        const int viewAlong = rows ? viewport()->width() : viewport()->height();
        const int contentsAcross = rows ? grid.ContentsHeight() : grid.ContentsWidth();
        const int contentsAlong = rows ? grid.ContentsWidth() : grid.ContentsHeight();
        if (ScrollsByLines()) {
            // As Qt's list: a page of every line, and one more, when all of them show.
            const int page = contentsAcross > viewAcross ? grid.LinesIn(viewAcross) : grid.Lines() + 1;
            across->setSingleStep(1);
            across->setPageStep(page);
            across->setRange(0, contentsAcross > viewAcross ? std::max(0, grid.Lines() - page) : 0);
        } else {
            across->setSingleStep(grid.LineExtent());
            across->setPageStep(viewAcross);
            across->setRange(0, std::max(0, contentsAcross - viewAcross));
        }
        along->setSingleStep(grid.CellExtent());
        along->setPageStep(viewAlong);
        along->setRange(0, std::max(0, contentsAlong - viewAlong));
        // A new width puts other cells in each line: the line of the cell that stood first
        // comes to the top, where a kept pixel offset would show cells far from it.
        if (reflowed && topCell < grid.Count()) {
            across->setValue(grid.LineOf(topCell) * grid.LineExtent() / AcrossUnit());
        }
    }
    // Last, because the base class places open editors by visualRect, which depends on the bar
    // values set above.
    QAbstractItemView::updateGeometries();
}

// dx and dy arrive in bar units. Moving down one line gives dy = -1, which becomes -72 pixels when
// the lines are 72 high.
void TSwatchGridView::scrollContentsBy(int dx, int dy)
{
    // A bar that moves by lines moves the contents by cells.
    if (flow() == LeftToRight)
        dy *= AcrossUnit();
    else
        dx *= AcrossUnit();
    // The viewport's pixels and its children (an open name editor) move with the cells.
    // QAbstractItemView leaves this to each view; QListView's own would consult its layout.
    viewport()->scroll(dx, dy);
}

QSize TSwatchGridView::viewportSizeHint() const
{
    const TCellGrid grid = Grid();
    return {grid.ContentsWidth(), grid.ContentsHeight()};
}

void TSwatchGridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The scroll ranges come with the layout, which may still be on its way.
    executeDelayedItemsLayout();
    // Measured after the pending layout, since that can move the bars and with them the cell.
    const QRect rect = visualRect(index);
    if (!rect.isValid()) return;
    const QRect area = viewport()->rect();
    // A cell already in full view is repainted without moving anything.
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    const TCellGrid grid = Grid();
    const bool rows = grid.Flow() == TCellGrid::TFlow::Rows;
    QScrollBar* across = AcrossBar();
    const int viewAcross = rows ? area.height() : area.width();
    if (ScrollsByLines()) {
        const int line = grid.LineOf(index.row());
        across->setValue(
            ScrollToShow(across->value(), line - across->value(), 1, grid.LinesIn(viewAcross), ShowAt(hint)));
    } else {
        across->setValue(ScrollToShow(across->value(), rows ? rect.top() : rect.left(), grid.LineExtent(), viewAcross,
                                      ShowAt(hint)));
    }
    // Along the lines the cells fit the room; only a view narrower than one cell scrolls.
    QScrollBar* along = rows ? horizontalScrollBar() : verticalScrollBar();
    const TShowAt alongAt = hint == PositionAtCenter ? TShowAt::Centre : TShowAt::Nearest;
    // The rectangle was measured before the across bar moved, which is harmless here: that move
    // does not change the cell's place along its line.
    along->setValue(ScrollToShow(along->value(), rows ? rect.left() : rect.top(), grid.CellExtent(),
                                 rows ? area.width() : area.height(), alongAt));
}

QModelIndex TSwatchGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const TCellGrid grid = Grid();
    if (grid.Count() == 0) return {};
    const QModelIndex current = currentIndex();
    // With no current item, whatever key was pressed goes to the first cell.
    if (!current.isValid()) return model()->index(0, modelColumn(), rootIndex());
    using TStep = TCellGrid::TStep;
    const bool rows = grid.Flow() == TCellGrid::TFlow::Rows;
    TStep step;
    // Arrows follow the screen, so their meaning depends on the flow: Right is the next cell when
    // lines are rows, but the next line when they are columns. Previous and next share the cases
    // of up and down.
    switch (action) {
    case MoveLeft: step = rows ? TStep::Back : TStep::LineBack; break;
    case MoveRight: step = rows ? TStep::Forward : TStep::LineForward; break;
    case MoveUp:
    case MovePrevious: step = rows ? TStep::LineBack : TStep::Back; break;
    case MoveDown:
    case MoveNext: step = rows ? TStep::LineForward : TStep::Forward; break;
    case MovePageUp: step = TStep::Up; break;
    case MovePageDown: step = TStep::Down; break;
    case MoveHome: step = TStep::First; break;
    case MoveEnd: step = TStep::Last; break;
    // An action not listed leaves the current item where it is.
    default: return current;
    }
    // The page is measured by height in both flows, because the page keys move up and down on the
    // screen.
    const int to = grid.Step(current.row(), step, PageCells(viewport()->height(), grid.CellHeight()));
    return model()->index(to, modelColumn(), rootIndex());
}

// Selects in item order, not by area: with 5 cells in a line, going from cell 3 to cell 12 takes
// all ten cells 3 to 12, including those outside the rectangle between the two points. Both points
// are in viewport coordinates, and if either misses a cell the result is empty.
QItemSelection TSwatchGridView::Between(const QPoint& from, const QPoint& to) const
{
    const TCellGrid grid = Grid();
    const QPoint a = from + Offset();
    const QPoint b = to + Offset();
    const int first = grid.CellAt(a.x(), a.y());
    const int last = grid.CellAt(b.x(), b.y());
    QItemSelection selection;
    if (first < 0 || last < 0) return selection;
    // The end may come before the start, while a selection range needs its smaller row first.
    selection.select(model()->index(std::min(first, last), modelColumn(), rootIndex()),
                     model()->index(std::max(first, last), modelColumn(), rootIndex()));
    return selection;
}

// Selects by area, joining runs that follow on from each other so the selection holds few ranges.
// With 5 cells in a line, runs 0-4 and 5-9 become one range 0-9, while 1-3 and 6-8 stay two.
// Expects contents coordinates, unlike Between.
QItemSelection TSwatchGridView::Meeting(const QRect& contentsArea) const
{
    QItemSelection selection;
    int first = -1;
    int last = -1;
    const auto flush = [&] {
        // Before the first run there is nothing to store; first is still -1.
        if (first >= 0)
            selection.select(model()->index(first, modelColumn(), rootIndex()),
                             model()->index(last, modelColumn(), rootIndex()));
    };
    for (const TCellGrid::TRun& run : Grid().CellsIn(FromQRect(contentsArea))) {
        if (first >= 0 && run.First == last + 1) {
            last = run.Last;
            continue;
        }
        flush();
        first = run.First;
        last = run.Last;
    }
    // The loop stores a range only when the next one starts, so the last is still pending here.
    flush();
    return selection;
}

void TSwatchGridView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel() || !model()) return;
    // The rectangle runs from where the selection started to where it ends now, and may
    // point up or left: its corners say which cells, in that order.
    const TCellGrid grid = Grid();
    // Widened to the viewport, so blank space beside or below the cells counts as inside. A
    // rectangle wholly outside leaves the selection as it was.
    const QRect contents(0, 0, std::max(grid.ContentsWidth(), viewport()->width()),
                         std::max(grid.ContentsHeight(), viewport()->height()));
    if (!contents.intersects(rect.normalized().translated(Offset()))) return;
    QItemSelection selection;
    if (rect.width() == 1 && rect.height() == 1) {
        const QModelIndex at = indexAt(rect.topLeft());
        if (at.isValid()) selection.select(at, at);
    } else if (state() == DragSelectingState) {
        // A rubber band takes the cells it touches, whatever direction it was drawn in.
        selection = Meeting(rect.normalized().translated(Offset()));
    } else {
        // Not normalized: the top left is the start and the bottom right the end even when the
        // rectangle points backwards, and swapping coordinates could put both corners on other
        // cells.
        selection = Between(rect.topLeft(), rect.bottomRight());
    }
    // An empty selection is passed on too: with a clearing command, a click on blank space
    // deselects everything.
    selectionModel()->select(selection, command);
}

QRegion TSwatchGridView::visualRegionForSelection(const QItemSelection& selection) const
{
    // Only the cells that show are measured, however many are selected.
    const TCellGrid grid = Grid();
    const QRect view = viewport()->rect();
    const std::vector<TCellGrid::TRun> shown = grid.CellsIn(FromQRect(view.translated(Offset())));
    QRegion region;
    if (shown.empty()) return region;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex() || range.left() > modelColumn() ||
            range.right() < modelColumn())
            continue;
        // Limits the loop to the span from the first to the last cell in view. That span can still
        // hold cells out of view, when the view is narrower than a line, hence the test on each
        // rectangle.
        const int top = std::max(range.top(), shown.front().First);
        const int bottom = std::min(range.bottom(), shown.back().Last);
        for (int row = top; row <= bottom; ++row) {
            const QRect rect = ToViewport(grid.CellRect(row));
            if (view.intersects(rect)) region += rect;
        }
    }
    return region;
}

void TSwatchGridView::paintEvent(QPaintEvent* event)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const TCellGrid grid = Grid();
    const QModelIndex current = currentIndex();
    const QItemSelectionModel* selections = selectionModel();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    // One option serves all cells. Its initial state is kept and restored for each cell, so that
    // selection or focus does not carry over to the next.
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    // Only the cells that meet the area to repaint are visited, so the cost does not grow with the
    // length of the list.
    for (const TCellGrid::TRun& run : grid.CellsIn(FromQRect(event->rect().translated(Offset())))) {
        for (int row = run.First; row <= run.Last; ++row) {
            const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
            option.rect = ToViewport(grid.CellRect(row));
            option.state = state;
            if (selections && selections->isSelected(index)) option.state |= QStyle::State_Selected;
            if (enabled) {
                const bool itemEnabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
                if (!itemEnabled) option.state &= ~QStyle::State_Enabled;
                // Set both ways, since the palette is not restored between cells and a disabled
                // item would grey the enabled ones after it.
                option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
            }
            if (focus && index == current) {
                option.state |= QStyle::State_HasFocus;
                if (this->state() == EditingState) option.state |= QStyle::State_Editing;
            }
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }
    // Drawn after the cells so that it lies on top of them.
    if (FBand.isValid()) {
        QStyleOptionRubberBand band;
        band.initFrom(this);
        band.shape = QRubberBand::Rectangle;
        band.opaque = false;
        // After scrolling, the band can reach far beyond the view. It is cut 16 pixels outside, so
        // the cut edges stay out of sight.
        band.rect = FBand.translated(-Offset()).intersected(viewport()->rect().adjusted(-16, -16, 16, 16));
        style()->drawControl(QStyle::CE_RubberBand, &band, &painter);
    }
}

void TSwatchGridView::resizeEvent(QResizeEvent* event)
{
    // The list would lay out every cell a tenth of a second later; the grid is laid out now.
    QAbstractItemView::resizeEvent(event);
}

void TSwatchGridView::mousePressEvent(QMouseEvent* event)
{
    // Held in contents coordinates, so the band's start stays with the cells if the view scrolls
    // during the drag.
    FPressed = event->position().toPoint() + Offset();
    QListView::mousePressEvent(event);
}

void TSwatchGridView::mouseMoveEvent(QMouseEvent* event)
{
    // The base class goes first, because it decides whether this move starts or continues a drag
    // selection.
    QListView::mouseMoveEvent(event);
    const bool banding = state() == DragSelectingState && isSelectionRectVisible() &&
                         selectionMode() != SingleSelection && selectionMode() != NoSelection;
    // An empty rectangle takes the band away when the state or selection mode does not call for
    // one.
    SetBand(banding ? QRect(FPressed, event->position().toPoint() + Offset()).normalized() : QRect());
}

void TSwatchGridView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    SetBand({});
}

void TSwatchGridView::SetBand(const QRect& band)
{
    if (band == FBand) return;
    const QRect old = FBand;
    FBand = band;
    // The area covers the old band as well as the new one, so a shrinking band leaves no trace;
    // the extra pixel on each side allows for its outline.
    viewport()->update(old.united(band).translated(-Offset()).adjusted(-1, -1, 1, 1));
}

void TSwatchGridView::AnnounceCurrent(QAccessible::Event kind, const QModelIndex& index)
{
    if (!QAccessible::isActive() || !index.isValid() || !hasFocus()) return;
    QAccessibleEvent event(this, kind);
    event.setChild(index.row());
    QAccessible::updateAccessibility(&event);
}

// QListView's own events number the items through its layout, which this view does not keep,
// and count every column: they go around it, to the view's base.
void TSwatchGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    AnnounceCurrent(QAccessible::Focus, current);
}

void TSwatchGridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive() || !hasFocus()) return;
    const QModelIndex current = currentIndex();
    if (selected.contains(current)) AnnounceCurrent(QAccessible::SelectionAdd, current);
    QAccessibleEvent event(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
}

void TSwatchGridView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    AnnounceCurrent(QAccessible::Focus, currentIndex());
}

}  // namespace varnel::gui
