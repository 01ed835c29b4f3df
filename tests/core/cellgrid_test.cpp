#include <gtest/gtest.h>

#include "controls/cellgrid.h"

namespace varnel {
namespace {

using TFlow = TCellGrid::TFlow;
using TStep = TCellGrid::TStep;
using TRect = TCellGrid::TRect;
using TRun = TCellGrid::TRun;

// Ten 80x72 cells in a room of 250 pixels: three a line (the fourth would end on the room's
// last pixel), four lines, the last holding one cell.
TCellGrid Rows()
{
    return {TFlow::Rows, 80, 72, 10, 250};
}
TCellGrid Columns()
{
    return {TFlow::Columns, 150, 20, 10, 70};
}

TEST(CellGrid, PlacesCellsInRowsOrColumns)
{
    const TCellGrid rows = Rows();
    EXPECT_EQ(rows.PerLine(), 3);
    EXPECT_EQ(rows.Lines(), 4);
    EXPECT_EQ(rows.CellRect(0), (TRect{0, 0, 80, 72}));
    EXPECT_EQ(rows.CellRect(5), (TRect{160, 72, 80, 72}));
    EXPECT_EQ(rows.CellRect(9), (TRect{0, 216, 80, 72}));
    EXPECT_EQ(rows.CellRect(10), TRect{});
    EXPECT_EQ(rows.ContentsWidth(), 249);
    EXPECT_EQ(rows.ContentsHeight(), 288);

    const TCellGrid columns = Columns();
    EXPECT_EQ(columns.PerLine(), 3);
    EXPECT_EQ(columns.CellRect(4), (TRect{150, 20, 150, 20}));
    EXPECT_EQ(columns.ContentsWidth(), 600);
    EXPECT_EQ(columns.ContentsHeight(), 69);

    // A room that holds every cell in one line, and one smaller than a cell.
    EXPECT_EQ(TCellGrid(TFlow::Rows, 80, 72, 2, 400).ContentsWidth(), 160);
    const TCellGrid narrow(TFlow::Rows, 80, 72, 3, 50);
    EXPECT_EQ(narrow.PerLine(), 1);
    EXPECT_EQ(narrow.CellRect(2), (TRect{0, 144, 80, 72}));
    EXPECT_EQ(narrow.ContentsWidth(), 80);
    EXPECT_EQ(TCellGrid(TFlow::Rows, 80, 72, 0, 400).ContentsHeight(), 0);
}

TEST(CellGrid, FindsTheCellAtAPoint)
{
    const TCellGrid rows = Rows();
    struct Case {
        int X, Y, Cell;
    } const cases[] = {
        {0, 0, 0},     {79, 71, 0},  {80, 0, 1},
        {239, 143, 5}, {240, 0, -1},  // right of the last place, inside the room
        {80, 216, -1},                // beside the short last row
        {0, 288, -1},                 // below the last row
        {-1, 0, -1},   {0, -1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(rows.CellAt(c.X, c.Y), c.Cell) << c.X << "," << c.Y;
    EXPECT_EQ(Columns().CellAt(151, 45), 5);
    EXPECT_EQ(Columns().CellAt(450, 0), 9);
    EXPECT_EQ(Columns().CellAt(450, 20), -1);
}

TEST(CellGrid, DropsGoBetweenTheCellsNearestThePoint)
{
    const TCellGrid rows = Rows();
    struct Case {
        int X, Y, Place;
    } const cases[] = {
        {0, 0, 0},      {39, 10, 0},   {40, 10, 1},  // either side of the first cell's middle
        {190, 80, 5},   {239, 80, 6},                // either half of a row's last cell
        {245, 80, 6},   {1000, 80, 6},               // beside the row: after its last cell
        {100, 220, 10}, {10, 220, 9},                // beside the short last row; on its cell
        {10, 300, 10},  {-5, -5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(rows.InsertionAt(c.X, c.Y), c.Place) << c.X << "," << c.Y;
    EXPECT_EQ(Columns().InsertionAt(160, 15), 4);  // below the middle of cell 3
    EXPECT_EQ(Columns().InsertionAt(160, 65), 6);  // under the column's last cell
    EXPECT_EQ(TCellGrid(TFlow::Rows, 80, 72, 0, 250).InsertionAt(5, 5), 0);
}

TEST(CellGrid, ListsTheCellsMeetingAnArea)
{
    const TCellGrid rows = Rows();
    EXPECT_EQ(rows.CellsIn({70, 60, 20, 20}), (std::vector<TRun>{{0, 1}, {3, 4}}));
    EXPECT_EQ(rows.CellsIn({-50, -50, 1000, 1000}), (std::vector<TRun>{{0, 2}, {3, 5}, {6, 8}, {9, 9}}));
    EXPECT_EQ(rows.CellsIn({100, 200, 50, 50}), (std::vector<TRun>{{7, 7}}));  // nothing beside the short row
    EXPECT_TRUE(rows.CellsIn({245, 0, 5, 300}).empty());
    EXPECT_TRUE(rows.CellsIn({0, 0, 0, 10}).empty());
    EXPECT_EQ(Columns().CellsIn({140, 10, 20, 20}), (std::vector<TRun>{{0, 1}, {3, 4}}));
}

TEST(CellGrid, StepsMoveTheCurrentCellAndStopAtTheEdges)
{
    struct Case {
        TFlow Flow;
        int From;
        TStep Step;
        int Page, To;
    } const cases[] = {
        {TFlow::Rows, 0, TStep::Back, 1, 0},
        {TFlow::Rows, 2, TStep::Forward, 1, 3},  // on into the next row
        {TFlow::Rows, 9, TStep::Forward, 1, 9},
        {TFlow::Rows, 1, TStep::LineBack, 1, 1},
        {TFlow::Rows, 4, TStep::LineBack, 1, 1},
        {TFlow::Rows, 6, TStep::LineForward, 1, 9},
        {TFlow::Rows, 7, TStep::LineForward, 1, 7},  // no cell below it
        {TFlow::Rows, 1, TStep::Down, 2, 7},
        {TFlow::Rows, 4, TStep::Down, 5, 7},  // the short last row has no cell there
        {TFlow::Rows, 0, TStep::Down, 5, 9},
        {TFlow::Rows, 8, TStep::Up, 2, 2},
        {TFlow::Rows, 8, TStep::Up, 9, 2},
        {TFlow::Rows, 5, TStep::First, 1, 0},
        {TFlow::Rows, 5, TStep::Last, 1, 9},
        {TFlow::Columns, 3, TStep::LineForward, 1, 6},
        {TFlow::Columns, 7, TStep::LineForward, 1, 7},
        {TFlow::Columns, 3, TStep::Down, 9, 5},  // pages stay inside the column
        {TFlow::Columns, 5, TStep::Up, 9, 3},
        {TFlow::Columns, 9, TStep::Down, 2, 9},
    };
    for (const Case& c : cases) {
        const TCellGrid grid = c.Flow == TFlow::Rows ? Rows() : Columns();
        EXPECT_EQ(grid.Step(c.From, c.Step, c.Page), c.To) << c.From << " step " << static_cast<int>(c.Step);
    }
    EXPECT_EQ(TCellGrid(TFlow::Rows, 80, 72, 0, 250).Step(0, TStep::Forward), -1);
    EXPECT_EQ(Rows().Step(-1, TStep::Forward), 0);  // no current cell: the first
}

TEST(CellGrid, ScrollsJustFarEnoughToShowASpan)
{
    // A 72-pixel cell and a 300-pixel view scrolled to 1000.
    struct Case {
        int Start;
        TShowAt At;
        int Value;
    } const cases[] = {
        {10, TShowAt::Nearest, 1000},   // shows whole: stays
        {-30, TShowAt::Nearest, 970},   // above: its top at the top
        {250, TShowAt::Nearest, 1022},  // below: its bottom at the bottom
        {250, TShowAt::Start, 1250},   {250, TShowAt::End, 1022},
        {-400, TShowAt::End, 372},  // far above: its bottom at the bottom
        {250, TShowAt::Centre, 1136},
    };
    for (const Case& c : cases) EXPECT_EQ(ScrollToShow(1000, c.Start, 72, 300, c.At), c.Value) << c.Start;
    // In lines: line 12 of a view of 5 lines scrolled to line 3.
    EXPECT_EQ(ScrollToShow(3, 12 - 3, 1, 5, TShowAt::Nearest), 8);
    EXPECT_EQ(ScrollToShow(3, 12 - 3, 1, 5, TShowAt::Centre), 10);
}

TEST(CellGrid, PageKeysMoveTheWholeCellsBelowTheCurrentOne)
{
    EXPECT_EQ(PageCells(300, 72), 3);
    EXPECT_EQ(PageCells(144, 72), 1);
    EXPECT_EQ(PageCells(100, 72), 1);
    EXPECT_EQ(PageCells(50, 72), 1);
}

}  // namespace
}  // namespace varnel
