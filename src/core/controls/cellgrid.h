#pragma once

#include <algorithm>
#include <vector>

namespace varnel {

// Where the cells of a palette's icon, small-icon and list styles stand: cells of one size
// laid in rows (left to right, a new row below when the room runs out) or in columns (top
// to bottom, a new column to the right). Every place is arithmetic on the index, so a grid
// of a million cells takes no time to lay out, keeps nothing per cell and is laid out anew
// for every width at once.
//
// Coordinates are the contents' pixels from the first cell's corner, y downwards. A line is
// a row of the row flow or a column of the column flow; a place is a cell's position along
// its line.
class TCellGrid {
public:
    enum class TFlow { Rows, Columns };
    struct TRect {
        int Left = 0, Top = 0, Width = 0, Height = 0;
        friend bool operator==(const TRect&, const TRect&) = default;
    };
    // The cells of one line inside an area: indexes First to Last.
    struct TRun {
        int First = 0, Last = 0;
        friend bool operator==(const TRun&, const TRun&) = default;
    };
    // Moves of the current cell. Back and Forward go one cell along the flow; LineBack and
    // LineForward to the same place in the line before or after; Up and Down by cell heights,
    // across rows in the row flow and inside the column in the column flow.
    enum class TStep { Back, Forward, LineBack, LineForward, Up, Down, First, Last };

    TCellGrid() = default;
    // `room` is the length the lines may fill: the width for rows, the height for columns.
    // A line holds at least one cell however small the room.
    TCellGrid(TFlow flow, int cellWidth, int cellHeight, int count, int room);

    TFlow Flow() const { return FFlow; }
    int Count() const { return FCount; }
    int CellHeight() const { return FCellHeight; }
    int PerLine() const { return FPerLine; }
    int Lines() const;
    // A line's length along the flow and across it (a row's width and height).
    int LineExtent() const { return FFlow == TFlow::Rows ? FCellHeight : FCellWidth; }
    int CellExtent() const { return FFlow == TFlow::Rows ? FCellWidth : FCellHeight; }

    int LineOf(int index) const { return index / FPerLine; }
    // The whole lines a view `extent` pixels across them shows, at least one.
    int LinesIn(int extent) const { return std::max(1, extent / LineExtent()); }
    TRect CellRect(int index) const;
    // The cell standing at a point, or -1.
    int CellAt(int x, int y) const;
    // Where cells dropped at a point go, 0 to Count: before the cell under it, or after it
    // past its middle along the flow; after a line's last cell beyond the end of the line;
    // after every cell beyond the last line.
    int InsertionAt(int x, int y) const;
    // The cells meeting an area, one run per line, in index order.
    std::vector<TRun> CellsIn(const TRect& area) const;
    // The contents' width and height. Lines that wrap fill the room but for its last pixel
    // (as Qt's list lays them out, whose scroll ranges these make); a single line is as long
    // as its cells.
    int ContentsWidth() const;
    int ContentsHeight() const;

    // The cell a move from `current` lands on; it stays where there is no cell to go to.
    // `pageCells` is how many cell heights Up and Down move.
    int Step(int current, TStep step, int pageCells = 1) const;

private:
    int ContentsAlong() const;
    int ContentsAcross() const;

    TFlow FFlow = TFlow::Rows;
    int FCellWidth = 1;
    int FCellHeight = 1;
    int FCount = 0;
    int FRoom = 0;
    int FPerLine = 1;
};

// Where a scroll bar goes to show a span of the contents: at the nearest edge (nothing moves
// when it shows whole), at the start or end of the view, or in its middle. `value` is the
// bar's value now; `start` is the span's start relative to what shows at `value`. The units
// are the bar's own, pixels or lines.
enum class TShowAt { Nearest, Start, End, Centre };
int ScrollToShow(int value, int start, int length, int view, TShowAt at);

// The cell heights a page key moves when `viewHeight` pixels show: as many whole cells as
// fit below the current one, at least one.
int PageCells(int viewHeight, int cellHeight);

}  // namespace varnel
