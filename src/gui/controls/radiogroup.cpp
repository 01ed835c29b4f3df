/*
 * Builds the radio buttons and keeps three views of them in step: the vector for access by index,
 * the button group for exclusiveness and ids, and the grid for placement. SetItems replaces all
 * the buttons and then lays them out anew.
 */
#include "controls/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace varnel::gui {

// At least one column is kept, since ArrangeButtons divides by the number.
TRadioGroup::TRadioGroup(const QString& caption, int columns, QWidget* parent)
    : QGroupBox(caption, parent), FColumns(columns < 1 ? 1 : columns), FGroup(new QButtonGroup(this)),
      FGrid(new QGridLayout(this))
{
    FGrid->setContentsMargins(6, 0, 4, 0);
    FGrid->setVerticalSpacing(0);
}

void TRadioGroup::SetItems(const QStringList& items)
{
    // A deleted button leaves its group and layout by itself, but the vector would keep dangling
    // pointers until cleared.
    for (QRadioButton* button : FButtons) delete button;
    FButtons.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // The id equals the index, which lets ItemIndex return checkedId directly.
        FGroup->addButton(button, i);
        FButtons.push_back(button);
        button->show();
    }
    ArrangeButtons();
}

int TRadioGroup::ItemIndex() const
{
    return FGroup->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index >= 0 && index < ItemCount()) {
        Button(index)->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    FGroup->setExclusive(false);
    for (QRadioButton* button : FButtons) button->setChecked(false);
    FGroup->setExclusive(true);
}

// Filled column by column; the rows share the height below the caption evenly and the
// columns share the width.
void TRadioGroup::ArrangeButtons()
{
    const int count = ItemCount();
    if (count == 0) return;
    // Rounded up: 7 items in 3 columns give 3 rows, filled 3, 3 and 1.
    const int perColumn = (count + FColumns - 1) / FColumns;
    // The grid does not shrink, so rows left from a longer list must give up their stretch.
    for (int row = 0; row < FGrid->rowCount(); ++row) FGrid->setRowStretch(row, 0);
    for (int i = 0; i < count; ++i) FGrid->addWidget(Button(i), i % perColumn, i / perColumn);
    for (int row = 0; row < perColumn; ++row) FGrid->setRowStretch(row, 1);
    for (int column = 0; column < FColumns; ++column) FGrid->setColumnStretch(column, 1);
}

}  // namespace varnel::gui
