#include "app/contrasttablelogic.h"

#include "app/accesstexts.h"
#include "app/busycursor.h"
#include "app/exchangeformats.h"
#include "app/mainform.h"
#include "io/fileio.h"
#include "platform/platform.h"

namespace varnel {

namespace {

std::vector<TColor> ColorsOf(std::span<const TColorItem> items)
{
    std::vector<TColor> colors;
    colors.reserve(items.size());
    for (const TColorItem& item : items) colors.push_back(item.Color);
    return colors;
}

}  // namespace

std::vector<TColorItem> ColorsToCompare(const TPalettePage& page)
{
    std::vector<TColorItem> items;
    // A single selected colour has nothing to be compared with, so it counts as no selection.
    if (page.SelectedCount() >= 2) {
        for (const int index : page.SelectedIndexes()) items.push_back(page.Item(index));
    } else {
        items.assign(page.Items().begin(), page.Items().end());
    }
    return items;
}

// FGrid is built from FItems, not from `items`, which is already moved from; this relies on FItems
// being declared before FGrid.
TContrastTableLogic::TContrastTableLogic(TMainForm& form, std::string caption, std::vector<TColorItem> items)
    : FForm(form), FCaption(std::move(caption)), FItems(std::move(items)), FGrid(ColorsOf(FItems))
{
}

std::string TContrastTableLogic::Label(int index) const
{
    const TColorItem& item = FItems[static_cast<std::size_t>(index)];
    const std::string hex = ColorToHtmlRGB(item.Color);
    // A colour named after its own value, such as "#FF0000", is shown once instead of twice.
    return item.Name.empty() || item.Name == hex ? hex : item.Name + " " + hex;
}

std::string TContrastTableLogic::CellText(int row, int column) const
{
    return ContrastCellText(FForm.Messages(), FGrid.Ratio(row, column));
}

bool TContrastTableLogic::ExportHtml()
{
    return Export("html", "HTML|*.html", WriteContrastTableHtml(FCaption, FItems));
}

bool TContrastTableLogic::ExportCsv()
{
    return Export("csv", "CSV|*.csv", WriteContrastTableCsv(FItems));
}

bool TContrastTableLogic::Export(const char* extension, const char* filter, const std::string& bytes)
{
    TPlatform& platform = FForm.Platform();
    TFileDialogOptions options;
    options.DefaultExt = extension;
    options.Filter = filter;
    options.FileName = ProposedFileName(FCaption, extension);
    const std::optional<std::string> path = platform.SaveFileDialog(options);
    if (!path) return false;
    // Begins after the dialog has closed, so the busy cursor covers only the writing.
    TBusyCursor busy(platform);
    std::string error;
    if (!WriteFileAtomically(*path, bytes, error)) {
        platform.ShowError(error);
        return false;
    }
    return true;
}

}  // namespace varnel
