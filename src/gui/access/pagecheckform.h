#pragma once

#include <QDialog>

#include "controls/translatehook.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace varnel {
class TPageCheckLogic;
struct TMessages;
}  // namespace varnel

namespace varnel::gui {

// `PageCheckForm`: the pairs of a page's colours that each colour-vision deficiency makes
// hard to tell apart, under a threshold the user can change; a pair clicked is selected in
// the page.
class TPageCheckForm : public QDialog {
    Q_OBJECT

public:
    TPageCheckForm(TPageCheckLogic& check, const TMessages& texts, QWidget* owner,
                   const TTranslateHook& translate = {});

    QTreeWidget* Pairs() const { return FPairs; }
    QDoubleSpinBox* ThresholdBox() const { return FThresholdBox; }

private:
    void ShowRows();
    void RowChosen(QTreeWidgetItem* item);

    TPageCheckLogic& FCheck;
    const TMessages& FTexts;
    QLabel* FNote = nullptr;
    QLabel* FThresholdLabel = nullptr;
    QDoubleSpinBox* FThresholdBox = nullptr;
    QTreeWidget* FPairs = nullptr;
    QLabel* FNoneLabel = nullptr;
    QPushButton* FCloseButton = nullptr;
};

}  // namespace varnel::gui
