#pragma once

#include <span>
#include <string>
#include <vector>

#include "access/contrasttable.h"
#include "palette/coloritem.h"

namespace varnel {

class TMainForm;
class TPalettePage;

// The contrast table dialog's logic: the colours it compares (a page's, or its selection's),
// their grid of ratios, and the two exports.
class TContrastTableLogic {
public:
    TContrastTableLogic(TMainForm& form, std::string caption, std::vector<TColorItem> items);

    const std::string& Caption() const { return FCaption; }
    std::span<const TColorItem> Items() const { return FItems; }
    const TContrastGrid& Grid() const { return FGrid; }
    // "#RRGGBB", or the name and "#RRGGBB": the row and column headings.
    std::string Label(int index) const;
    // A cell as a screen reader says it, with its level in the language in use ("7.34, AAA").
    std::string CellText(int row, int column) const;

    // Asks for a file and writes the table as HTML or CSV; false when nothing was written
    // (cancelled, or failed and reported).
    bool ExportHtml();
    bool ExportCsv();

private:
    bool Export(const char* extension, const char* filter, const std::string& bytes);

    TMainForm& FForm;
    std::string FCaption;
    std::vector<TColorItem> FItems;
    TContrastGrid FGrid;
};

// The colours a contrast table or page check is about: the selected colours of a page when
// two or more are selected, else all of them.
std::vector<TColorItem> ColorsToCompare(const TPalettePage& page);

}  // namespace varnel
