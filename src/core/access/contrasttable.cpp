/*
 * Works out the WCAG 2 ratio for a set of colours taken two by two and writes the resulting square
 * as CSV or as an HTML page. Both writers pull the colours out of the items, build a grid from
 * them and walk it row by row, so index r stands for items[r] in the headings and in the cells
 * alike. The HTML writer also turns each ratio into a grade, and the grade into the CSS class that
 * colours the cell. Ratios stay unrounded until they are printed.
 */
#include "access/contrasttable.h"

#include <algorithm>
#include <cstdio>

#include "access/contrast.h"
#include "color/measures.h"
#include "formats/htmltable.h"
#include "palette/coloritem.h"

namespace varnel {

// The tests run from the strictest threshold down, so the first to pass is the best: 5.2 misses 7,
// reaches 4.5 and gives AA. With AALarge tested first, 7.5 would come out as Large.
TContrastGrade GradeOf(double ratio)
{
    if (Passes(ratio, TContrastLevel::AAA)) return TContrastGrade::AAA;
    if (Passes(ratio, TContrastLevel::AA)) return TContrastGrade::AA;
    if (Passes(ratio, TContrastLevel::AALarge)) return TContrastGrade::Large;
    return TContrastGrade::Fail;
}

TContrastGrid::TContrastGrid(std::span<const TColor> colors) : FSize(static_cast<int>(colors.size()))
{
    const std::size_t n = colors.size();
    // Starting at 1 already settles the diagonal, where a colour meets itself; the loops below
    // fill only the cells off it.
    FRatios.assign(n * n, 1.0);
    std::vector<double> luminance(n);
    for (std::size_t i = 0; i < n; ++i) luminance[i] = RelativeLuminance(colors[i]);
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = r + 1; c < n; ++c) {
            // Putting the lighter on top makes the result the same for either order, so one value
            // fills both mirrored cells. Black and white give 1.05 / 0.05 = 21.
            const double hi = std::max(luminance[r], luminance[c]), lo = std::min(luminance[r], luminance[c]);
            FRatios[r * n + c] = FRatios[c * n + r] = (hi + 0.05) / (lo + 0.05);
        }
}

namespace {

constexpr std::string_view kEol = "\r\n";

std::string Fixed2(double v)
{
    char buffer[32];
    // Rounding is for show only: 4.499 prints as 4.50 but is still graded Large.
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

std::string Label(const TColorItem& item)
{
    const std::string hex = ColorToHtmlRGB(item.Color);
    // The comparison is exact, so only a name identical to the hex text is dropped as a repeat.
    return item.Name.empty() || item.Name == hex ? hex : item.Name + " " + hex;
}

void AppendCsvField(std::string& out, const std::string& text)
{
    // What a spreadsheet reads as the start of a formula; some skip a tab or a carriage
    // return before looking, so those start one as well.
    constexpr std::string_view kFormulaStarts("=+-@\t\r", 6);
    const bool formula = !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos;
    const bool quote = formula || text.find_first_of(",\"\r\n") != std::string::npos;
    if (quote) out.push_back('"');
    // The apostrophe goes inside the quotes, as the first character of the value itself: =A1 is
    // written as "'=A1".
    if (formula) out.push_back('\'');
    for (char ch : text) {
        // A quote in the text has already forced the field to be quoted, so doubling happens only
        // there: a"b becomes "a""b".
        if (ch == '"') out.push_back('"');
        out.push_back(ch);
    }
    if (quote) out.push_back('"');
}

std::vector<TColor> ColorsOf(std::span<const TColorItem> items)
{
    std::vector<TColor> colors;
    colors.reserve(items.size());
    for (const TColorItem& item : items) colors.push_back(item.Color);
    return colors;
}

std::string_view GradeClass(TContrastGrade grade)
{
    switch (grade) {
    case TContrastGrade::AAA: return "aaa";
    case TContrastGrade::AA: return "aa";
    case TContrastGrade::Large: return "large";
    case TContrastGrade::Fail: return "fail";
    }
    return "fail";
}

}  // namespace

std::string WriteContrastTableCsv(std::span<const TColorItem> items)
{
    // The temporary vector ends with this statement, which is enough: the grid keeps the ratios
    // and not the colours.
    const TContrastGrid grid(ColorsOf(items));
    std::string out = "text \\ background";
    for (const TColorItem& item : items) {
        out.push_back(',');
        AppendCsvField(out, Label(item));
    }
    out += kEol;
    for (int r = 0; r < grid.Size(); ++r) {
        AppendCsvField(out, Label(items[static_cast<std::size_t>(r)]));
        for (int c = 0; c < grid.Size(); ++c) out += "," + Fixed2(grid.Ratio(r, c));
        out += kEol;
    }
    return out;
}

std::string WriteContrastTableHtml(std::string_view caption, std::span<const TColorItem> items)
{
    const TContrastGrid grid(ColorsOf(items));
    std::string out;
    const auto line = [&out](std::string_view text) {
        out += text;
        out += kEol;
    };
    line("<!DOCTYPE html>");
    line("<html><head><title>" + HtmlEscape(caption) + "</title><style>");
    line("table{border-collapse:collapse;font:12px sans-serif}td,th{border:1px solid #999;padding:2px 4px;"
         "text-align:right}.aaa{background:#1b7f3b;color:#fff}.aa{background:#8fd19e}.large{background:#ffe08a}"
         ".fail{background:#f4a6a6}.chip{display:inline-block;width:12px;height:12px;border:1px solid #000;"
         "vertical-align:middle;margin-right:4px}");
    line("</style></head><body>");
    line("<h1>" + HtmlEscape(caption) + "</h1>");
    line("<p>WCAG 2 contrast ratio of each row's colour as text on each column's colour as background. "
         "AAA 7:1, AA 4.5:1, large text 3:1.</p>");
    const auto chip = [](const TColorItem& item) {
        // The label may carry a name of any characters, so it is escaped; the style takes only the
        // formatted colour.
        return "<span class=\"chip\" style=\"background:" + ColorToHtmlRGB(item.Color) + "\"></span>" +
               HtmlEscape(Label(item));
    };
    std::string header = "<table><tr><th></th>";
    for (const TColorItem& item : items) header += "<th>" + chip(item) + "</th>";
    line(header + "</tr>");
    for (int r = 0; r < grid.Size(); ++r) {
        std::string row = "<tr><th>" + chip(items[static_cast<std::size_t>(r)]) + "</th>";
        for (int c = 0; c < grid.Size(); ++c) {
            const double ratio = grid.Ratio(r, c);
            row += "<td class=\"" + std::string(GradeClass(GradeOf(ratio))) + "\">" + Fixed2(ratio) + "</td>";
        }
        line(row + "</tr>");
    }
    line("</table></body></html>");
    return out;
}

}  // namespace varnel
