/*
 * Maps cell indexes to pixels and back by division alone. The constructor fixes how many cells a
 * line holds, and the hit tests, area queries, content sizes and moves build on that number. Rows
 * and columns share most of the arithmetic: x and y become a distance along the line and one
 * across it, divided by CellExtent and LineExtent. No method changes a grid, so a new room needs a
 * new one.
 */
#include "controls/cellgrid.h"

#include <algorithm>

namespace varnel {

namespace {

// Floor division for coordinates left of or above the contents.
int FloorDiv(int a, int b)
{
    // Plain division rounds towards zero and would put -1 in cell 0. With b = 10, -1 gives -(10 /
    // 10) = -1 and -11 gives -(20 / 10) = -2.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

// Sizes below 1 become 1, so no later division is by zero. Cells of 25 in a room of 100 stand 99 /
// 25 = 3 to a line; a room of 101 takes 4.
TCellGrid::TCellGrid(TFlow flow, int cellWidth, int cellHeight, int count, int room)
    : FFlow(flow), FCellWidth(std::max(cellWidth, 1)), FCellHeight(std::max(cellHeight, 1)), FCount(std::max(count, 0)),
      FRoom(room)
{
    // A cell joins a line while it ends before the room's last pixel, as Qt's list wraps.
    FPerLine = std::max(1, (room - 1) / CellExtent());
}

int TCellGrid::Lines() const
{
    // Rounds up: 10 cells at 4 per line make 13 / 4 = 3 lines, and no cells make none.
    return (FCount + FPerLine - 1) / FPerLine;
}

TCellGrid::TRect TCellGrid::CellRect(int index) const
{
    if (index < 0 || index >= FCount) return {};
    const int line = index / FPerLine;
    const int place = index % FPerLine;
    if (FFlow == TFlow::Rows) return {place * FCellWidth, line * FCellHeight, FCellWidth, FCellHeight};
    return {line * FCellWidth, place * FCellHeight, FCellWidth, FCellHeight};
}

int TCellGrid::CellAt(int x, int y) const
{
    // Refused before dividing, since -1 / 20 is 0 and would hit the first cell.
    if (x < 0 || y < 0) return -1;
    const int line = FFlow == TFlow::Rows ? y / FCellHeight : x / FCellWidth;
    const int place = FFlow == TFlow::Rows ? x / FCellWidth : y / FCellHeight;
    if (place >= FPerLine || line >= Lines()) return -1;
    const long long index = static_cast<long long>(line) * FPerLine + place;
    return index < FCount ? static_cast<int>(index) : -1;
}

int TCellGrid::InsertionAt(int x, int y) const
{
    const bool rows = FFlow == TFlow::Rows;
    // Points before the contents count as 0, so every point yields an index, unlike in CellAt.
    const int along = std::max(rows ? x : y, 0);
    const int line = std::max(rows ? y : x, 0) / LineExtent();
    if (line >= Lines()) return FCount;
    const int lineStart = line * FPerLine;
    const int lineEnd = std::min(lineStart + FPerLine, FCount);
    const int place = along / CellExtent();
    if (place >= lineEnd - lineStart) return lineEnd;
    // Past the middle pixel of the cell (the left of two for an even width) is after it.
    return lineStart + place + (along - place * CellExtent() > (CellExtent() - 1) / 2 ? 1 : 0);
}

std::vector<TCellGrid::TRun> TCellGrid::CellsIn(const TRect& area) const
{
    std::vector<TRun> runs;
    if (area.Width <= 0 || area.Height <= 0 || FCount == 0) return runs;
    const bool rows = FFlow == TFlow::Rows;
    const int alongStart = rows ? area.Left : area.Top;
    // Ends are inclusive, hence the -1: 20 pixels from 0 end at pixel 19 and do not touch a second
    // cell of width 20.
    const int alongEnd = alongStart + (rows ? area.Width : area.Height) - 1;
    const int acrossStart = rows ? area.Top : area.Left;
    const int acrossEnd = acrossStart + (rows ? area.Height : area.Width) - 1;
    const int firstPlace = std::max(0, FloorDiv(alongStart, CellExtent()));
    const int lastPlace = std::min(FPerLine - 1, FloorDiv(alongEnd, CellExtent()));
    const int firstLine = std::max(0, FloorDiv(acrossStart, LineExtent()));
    const int lastLine = std::min(Lines() - 1, FloorDiv(acrossEnd, LineExtent()));
    if (firstPlace > lastPlace) return runs;
    for (int line = firstLine; line <= lastLine; ++line) {
        const int first = line * FPerLine + firstPlace;
        // The last line may be short; its run is trimmed, or dropped when the area lies wholly
        // past its cells.
        const int last = std::min(line * FPerLine + lastPlace, FCount - 1);
        if (first <= last) runs.push_back({first, last});
    }
    return runs;
}

int TCellGrid::ContentsAlong() const
{
    if (FCount == 0) return 0;
    // A room narrower than one cell still holds the whole cell.
    return Lines() == 1 ? FCount * CellExtent() : std::max(FRoom - 1, FPerLine * CellExtent());
}

int TCellGrid::ContentsAcross() const
{
    return Lines() * LineExtent();
}

int TCellGrid::ContentsWidth() const
{
    return FFlow == TFlow::Rows ? ContentsAlong() : ContentsAcross();
}

int TCellGrid::ContentsHeight() const
{
    return FFlow == TFlow::Rows ? ContentsAcross() : ContentsAlong();
}

int TCellGrid::Step(int current, TStep step, int pageCells) const
{
    if (FCount == 0) return -1;
    // With no valid current cell, any move, even Last, lands on the first cell.
    if (current < 0 || current >= FCount) return 0;
    const int last = FCount - 1;
    const int line = current / FPerLine;
    const int lineStart = line * FPerLine;
    const int lineEnd = std::min(lineStart + FPerLine - 1, last);
    pageCells = std::max(pageCells, 1);
    switch (step) {
    case TStep::Back: return std::max(current - 1, 0);
    case TStep::Forward: return std::min(current + 1, last);
    case TStep::LineBack: return current >= FPerLine ? current - FPerLine : current;
    case TStep::LineForward: return current + FPerLine <= last ? current + FPerLine : current;
    case TStep::First: return 0;
    case TStep::Last: return last;
    case TStep::Up:
        if (FFlow == TFlow::Columns) return std::max(current - pageCells, lineStart);
        // Moving by whole lines keeps the column: from index 9 at 4 per line, a page of 5 is
        // limited to 2 lines and lands on 1.
        return current - std::min(pageCells, line) * FPerLine;
    // With 10 cells at 4 per line, a page of 5 from index 3 aims at 11, which does not exist, and
    // steps back to 7.
    case TStep::Down: {
        if (FFlow == TFlow::Columns) return std::min(current + pageCells, lineEnd);
        // The last row may be short: then the page ends in the row above it.
        int target = current + std::min(pageCells, Lines() - 1 - line) * FPerLine;
        while (target > last) target -= FPerLine;
        return target;
    }
    }
    return current;
}

int ScrollToShow(int value, int start, int length, int view, TShowAt at)
{
    const int end = start + length;
    switch (at) {
    case TShowAt::Nearest:
        if (start < 0) return value + start;
        // A span longer than the view stops at its start: start 10, length 50 and view 40 move by
        // min(10, 20) = 10.
        if (end > view) return value + std::min(start, end - view);
        return value;
    case TShowAt::Start: return value + start;
    case TShowAt::End: return value + std::min(start, end - view);
    // The result is not limited to the bar's range: a span of 20 at 0 in a view of 100 gives -40.
    case TShowAt::Centre: return value + start - (view - length) / 2;
    }
    return value;
}

int PageCells(int viewHeight, int cellHeight)
{
    if (cellHeight <= 0) return 1;
    // One cell is taken off for the current one: 100 pixels of 20-pixel cells move 4.
    return std::max(1, (viewHeight - cellHeight) / cellHeight);
}

}  // namespace varnel
