#pragma once

#include <QAbstractTableModel>

namespace varnel {
class TMainForm;
class TPalettePage;
}  // namespace varnel

namespace varnel::gui {

// A Qt table over one core palette page: one row per colour, the columns of the report view:
// the name, the three text forms, then every optional column of the core's table
// (app/reportcolumns.h), shown or hidden by the view. It holds nothing of its own; texts are
// formed when a view asks for them, for the rows it paints, so a million colours cost no
// more than the core items do. While the core's filter shows this page, the rows are the
// filter's rows (TPageFilter), in its order; rows and items then differ.
class TPaletteModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // ColSource: the colour as its file gave it (CMYK, Lab, ...), empty for most colours.
    enum TColumn { ColName, ColHtml, ColPhotoshop, ColWindows, ColSource, FixedColumnCount };
    enum TRole { ColorRole = Qt::UserRole + 1, FrameRole, CutRole };

    TPaletteModel(TMainForm& form, TPalettePage& page, QObject* parent = nullptr);

    TPalettePage& Page() const { return FPage; }
    // Whether the filter shows this page, so rows name only some items.
    bool Filtered() const;
    // The item a row shows, and the row showing an item (-1: hidden).
    int ItemOf(int row) const;
    int RowOfItem(int item) const;
    // The item a drop before `row` goes before (rowCount(): after the last row shown).
    int DropItemOf(int row) const;
    // The fixed columns and the optional ones.
    static int AllColumnCount();
    // The model column of the core's optional column `index`.
    static int OptionalColumn(int index) { return FixedColumnCount + index; }
    // The captions of the optional columns follow the language.
    void NotifyCaptionsChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

    // The core page reported a change; these bring the views up to date.
    void NotifyAppended(int first, int count);
    void NotifyChanged(int first, int last);
    void NotifyReset();

private:
    TMainForm& FForm;
    TPalettePage& FPage;
};

}  // namespace varnel::gui
