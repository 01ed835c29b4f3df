#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;
class QButtonGroup;
class QGridLayout;

namespace varnel::gui {

// A framed group of mutually exclusive choices laid out in columns, filled column by column.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, int columns, QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    int ItemCount() const { return static_cast<int>(FButtons.size()); }
    QRadioButton* Button(int index) const { return FButtons[static_cast<std::size_t>(index)]; }
    // -1 when no item is checked.
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    void ArrangeButtons();
    int FColumns;
    QButtonGroup* FGroup;
    QGridLayout* FGrid;
    std::vector<QRadioButton*> FButtons;
};

}  // namespace varnel::gui
