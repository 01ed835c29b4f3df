#include "controls/radiogroup.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>

namespace varnel::gui {

TRadioGroup::TRadioGroup(const QString& caption, int columns, QWidget* parent)
    : QGroupBox(caption, parent), FColumns(columns < 1 ? 1 : columns), FGroup(new QButtonGroup(this))
{
}

void TRadioGroup::SetItems(const QStringList& items)
{
    for (QRadioButton* button : FButtons) delete button;
    FButtons.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        FGroup->addButton(button, i);
        FButtons.push_back(button);
        button->show();
    }
    ArrangeButtons();
}

int TRadioGroup::ItemIndex() const { return FGroup->checkedId(); }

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

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

// Rows share the height below the caption evenly; columns share the width.
void TRadioGroup::ArrangeButtons()
{
    if (FButtons.empty()) return;
    const int count = ItemCount();
    const int perColumn = (count + FColumns - 1) / FColumns;
    const int textHeight = QFontMetrics(font()).height();
    const int columnWidth = (width() - 10) / FColumns;
    const int free = height() - textHeight - 5;
    const int rowHeight = free / perColumn;
    const int top = textHeight + 1 + (free % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        Button(i)->setGeometry(8 + columnWidth * (i / perColumn), top + (i % perColumn) * rowHeight, columnWidth,
                               rowHeight);
}

}  // namespace varnel::gui
