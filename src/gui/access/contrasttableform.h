#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QPixmap>

#include <vector>

#include "controls/translatehook.h"

class QLabel;
class QPushButton;
class QTableView;

namespace varnel {
class TContrastTableLogic;
}

namespace varnel::gui {

// The grid of ratios as a table model: row colour as text over column colour as background,
// each cell coloured by the best level its ratio passes.
class TContrastTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TContrastTableModel(const TContrastTableLogic& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TContrastTableLogic& FTable;
    QStringList FLabels;
    QStringList FShortLabels;
    std::vector<QPixmap> FChips;  // made once: a header asks for them at every layout
};

// `ContrastTableForm`: the contrast table of a page or of its selection, with its exports.
class TContrastTableForm : public QDialog {
    Q_OBJECT

public:
    TContrastTableForm(TContrastTableLogic& table, QWidget* owner, const TTranslateHook& translate = {});

    QTableView* Table() const { return FView; }

private:
    TContrastTableLogic& FTable;
    TContrastTableModel* FModel = nullptr;
    QTableView* FView = nullptr;
    QLabel* FPageName = nullptr;
    QLabel* FLegend = nullptr;
    QPushButton* FExportHtmlButton = nullptr;
    QPushButton* FExportCsvButton = nullptr;
    QPushButton* FCloseButton = nullptr;
};

}  // namespace varnel::gui
