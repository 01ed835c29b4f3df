#pragma once

#include <QTimer>
#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace varnel {
class TMainForm;
}

namespace varnel::gui {

// `FilterBar`: the search field above the active page. What passes is decided by the core
// (TMainForm::SetFilter); the bar hands it the text and distance and shows how many passed.
class TFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit TFilterBar(TMainForm& form, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return FEdit; }
    QDoubleSpinBox* DistanceBox() const { return FDistance; }
    QLabel* CountLabel() const { return FCount; }
    // Shows the bar with the keyboard in the field, its text selected.
    void Open();
    // Runs a change still waiting for the keyboard to rest (tests, and before commands).
    void ApplyPending();
    // The count and the distance box follow the core's filter.
    void ShowState();

signals:
    // Escape or the close button: the filter was cleared and the bar hidden.
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Close();

    TMainForm& FForm;
    QLineEdit* FEdit;
    QDoubleSpinBox* FDistance;
    QLabel* FCount;
    QToolButton* FClose;
    // Keys that arrive while a large page is being filtered wait in the event queue; the
    // filter runs once after all of them, so typing never falls behind.
    QTimer FPending;
};

}  // namespace varnel::gui
