/*
 * Presents one palette page to Qt's item views as a table, holding references to the form and the
 * page but no copy of the items. Calls that take a view row turn it into an item number first,
 * because the form's filter may show just some of the page's items. Edits go to the form instead
 * of being written here. The core changes its data first, and the Notify methods then tell the
 * views what to read again.
 */
#include "mainwindow/palettemodel.h"

#include <QMimeData>

#include "app/mainform.h"
#include "app/reportcolumns.h"
#include "common/colormime.h"
#include "palette/palettepage.h"

namespace varnel::gui {

TPaletteModel::TPaletteModel(TMainForm& form, TPalettePage& page, QObject* parent)
    : QAbstractTableModel(parent), FForm(form), FPage(page)
{
}

// Asked afresh on each call, so the meaning of a row changes as soon as the filter starts or stops
// showing this page. Views need a NotifyReset then, or they keep rows counted under the old
// mapping.
bool TPaletteModel::Filtered() const
{
    return FForm.Filter().Shows(FPage);
}

// Returns -1 for a row that shows no item. With filter rows 2, 5, 9, row 1 gives item 5 and row 3
// gives -1; without a filter the row is the item number.
int TPaletteModel::ItemOf(int row) const
{
    if (!Filtered()) return row >= 0 && row < FPage.Count() ? row : -1;
    const auto& rows = FForm.Filter().Rows();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return -1;
    const int item = rows[static_cast<std::size_t>(row)];
    // An entry in the filter's list may lie past the end of the page, so it is checked before a
    // caller can index the page with it.
    return item < FPage.Count() ? item : -1;
}

int TPaletteModel::RowOfItem(int item) const
{
    return Filtered() ? FForm.Filter().RowOf(item) : item;
}

// Gives the item number to insert before. With filter rows 2, 5, 9, a drop at row 1 gives 5, while
// row 3 or -1 gives 10, just behind the last item shown. If the filter shows nothing, the drop
// goes to the end of the page. Without a filter the row is passed on unchecked, -1 included.
int TPaletteModel::DropItemOf(int row) const
{
    if (!Filtered()) return row;
    // A filter in page order: before the item shown there, or just after the last one shown.
    const auto& rows = FForm.Filter().Rows();
    if (rows.empty()) return FPage.Count();
    if (row >= 0 && static_cast<std::size_t>(row) < rows.size()) return rows[static_cast<std::size_t>(row)];
    return rows.back() + 1;
}

int TPaletteModel::AllColumnCount()
{
    return FixedColumnCount + static_cast<int>(ReportColumns().size());
}

int TPaletteModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks this for cells too; a table's cells have no children, so a valid parent has to give
    // 0.
    if (parent.isValid()) return 0;
    return Filtered() ? static_cast<int>(FForm.Filter().Rows().size()) : FPage.Count();
}

int TPaletteModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : AllColumnCount();
}

QVariant TPaletteModel::data(const QModelIndex& index, int role) const
{
    const int at = index.isValid() ? ItemOf(index.row()) : -1;
    if (at < 0) return {};
    const TColorItem& item = FPage.Item(at);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case ColName: return QString::fromStdString(item.Name);
        case ColHtml: return QString::fromStdString(ColorToHtmlRGB(item.Color));
        case ColPhotoshop: return QString::fromStdString(ColorToPhotoshopRGB(item.Color));
        case ColWindows: return QString::fromStdString(ColorToWindowsRGB(item.Color));
        case ColSource: return item.Source ? QString::fromStdString(SourceDisplayTextTypeset(*item.Source)) : QString();
        default: break;
        }
        // Report columns follow the fixed ones, so column FixedColumnCount + 2 reads entry 2 of
        // ReportColumns().
        if (index.column() < AllColumnCount())
            return QString::fromStdString(
                ReportColumns()[static_cast<std::size_t>(index.column() - FixedColumnCount)].Text(item));
        return {};
    case Qt::EditRole: return index.column() == ColName ? QString::fromStdString(item.Name) : QVariant();
    case Qt::AccessibleTextRole:
        if (index.column() != ColName) return {};
        return QString::fromStdString(AccessibleColorName(item.Name, item.Color));
    case ColorRole: return item.Color;
    case FrameRole: return item.Frame;
    case CutRole: return item.Cut;
    default: return {};
    }
}

QVariant TPaletteModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Built by the program, not by the language files, like the rest of the column captions.
    switch (section) {
    case ColName: return QStringLiteral("Name");
    case ColHtml: return QStringLiteral("HTML RGB");
    case ColPhotoshop: return QStringLiteral("Photoshop RGB");
    case ColWindows: return QStringLiteral("Windows RGB");
    case ColSource: return QString::fromStdString(FForm.Messages().msgSourceColumn);
    default: break;
    }
    if (section >= FixedColumnCount && section < AllColumnCount())
        return QString::fromStdString(
            FForm.ReportColumnCaption(ReportColumns()[static_cast<std::size_t>(section - FixedColumnCount)]));
    return {};
}

Qt::ItemFlags TPaletteModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (index.column() == ColName) f |= Qt::ItemIsEditable;
    return f;
}

bool TPaletteModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != ColName) return false;
    const int at = ItemOf(index.row());
    if (at < 0) return false;
    // The name is not stored and dataChanged is not emitted here; the form gets the item number,
    // not the row. True is returned whatever the form does with the text.
    FForm.ListViewEdited(FPage, at, value.toString().toStdString());
    return true;
}

QStringList TPaletteModel::mimeTypes() const
{
    return {QString::fromLatin1(kPaletteItemsMime), QStringLiteral("text/plain"),
            QStringLiteral("application/x-color")};
}

QMimeData* TPaletteModel::mimeData(const QModelIndexList& indexes) const
{
    // What moves is the core selection; the drag data names the page it comes from and,
    // for other programs, the colour of the item the drag started on.
    auto* data = new QMimeData;
    EncodePaletteItems(*data, FPage.Id());
    int row = -1;
    // Finds the topmost row, as the indexes may come in any order and one row can appear once per
    // column: rows 7, 3, 5 give 3. With no valid index, the page's first selected item is used
    // instead.
    for (const QModelIndex& i : indexes)
        if (i.isValid() && (row < 0 || i.row() < row)) row = i.row();
    row = row < 0 ? FPage.FirstSelected() : ItemOf(row);
    if (row >= 0 && row < FPage.Count()) EncodeColorMime(*data, FPage.Item(row).Color);
    return data;
}

Qt::DropActions TPaletteModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions TPaletteModel::supportedDragActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

// Both numbers count view rows, and count must be at least 1: first 10 with count 3 announces rows
// 10 to 12, whereas a count of 0 would give an end before its start.
void TPaletteModel::NotifyAppended(int first, int count)
{
    // The core has already appended; views only need to learn the new row range.
    beginInsertRows({}, first, first + count - 1);
    endInsertRows();
}

void TPaletteModel::NotifyChanged(int first, int last)
{
    emit dataChanged(index(first, 0), index(last, AllColumnCount() - 1));
}

void TPaletteModel::NotifyCaptionsChanged()
{
    emit headerDataChanged(Qt::Horizontal, FixedColumnCount, AllColumnCount() - 1);
}

// Makes views ask again for rows, columns and contents. They also drop their selection and current
// index, so the narrower notifications suit smaller changes better.
void TPaletteModel::NotifyReset()
{
    beginResetModel();
    endResetModel();
}

}  // namespace varnel::gui
