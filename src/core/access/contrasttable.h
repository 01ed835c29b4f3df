#pragma once

// The contrast table of a set of colours: the WCAG ratio of every colour as text over every
// other as background, and its exports.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "palette/color.h"

namespace varnel {

struct TColorItem;

// The best level a ratio passes, for colouring a cell.
enum class TContrastGrade { AAA, AA, Large, Fail };
TContrastGrade GradeOf(double ratio);

// Ratios row by row: Ratio(r, c) is text colour r over background c. The ratio is symmetric,
// so each pair is computed once.
class TContrastGrid {
public:
    explicit TContrastGrid(std::span<const TColor> colors);
    int Size() const { return FSize; }
    double Ratio(int row, int column) const { return FRatios[static_cast<std::size_t>(row) * FSize + column]; }

private:
    int FSize;
    std::vector<double> FRatios;
};

// Comma-separated values, one header row of the colours and one row per text colour, ratios to
// two decimals, lines ending in CR LF. Names are quoted when they hold a comma, quote or line
// break, and those a spreadsheet would take for a formula (= + - @, tab or carriage return
// first) are prefixed with '.
std::string WriteContrastTableCsv(std::span<const TColorItem> items);
// An HTML page with the grid, each cell coloured by its grade; texts escaped as in the colour
// table.
std::string WriteContrastTableHtml(std::string_view caption, std::span<const TColorItem> items);

}  // namespace varnel
