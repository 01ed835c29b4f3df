#pragma once

#include <QAbstractTableModel>

namespace varnel {
class TMainForm;
class TPalettePage;
}

namespace varnel::gui {

// A Qt table over one core palette page: one row per colour, the columns of the report view.
// It holds nothing of its own; texts are formed when a view asks for them, so a million
// colours cost no more than the core items do.
class TPaletteModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // ColSource: the colour as its file gave it (CMYK, Lab, ...), empty for most colours.
    enum TColumn { ColName, ColHtml, ColPhotoshop, ColWindows, ColSource, ColumnCount };
    enum TRole { ColorRole = Qt::UserRole + 1, FrameRole, CutRole };

    TPaletteModel(TMainForm& form, TPalettePage& page, QObject* parent = nullptr);

    TPalettePage& Page() const { return FPage; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

    // The core page reported a change; these bring the views up to date.
    void NotifyAppended(int first, int count);
    void NotifyChanged(int first, int last);
    void NotifyReset();

private:
    TMainForm& FForm;
    TPalettePage& FPage;
};

}  // namespace varnel::gui
