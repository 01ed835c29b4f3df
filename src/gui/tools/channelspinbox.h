#pragma once

#include <QSpinBox>

namespace varnel::gui {

// The colour picker's red, green and blue number boxes. A plain spin box refuses a digit that
// would take the number past its maximum, so typing 300 leaves 30 in the box; here every
// whole number the box's few characters can hold is taken, one above the range counting as
// the maximum, and leaving the box shows the number it counts as.
class TChannelSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TChannelSpinBox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;

private:
    void ShowCountedValue();
};

}  // namespace varnel::gui
