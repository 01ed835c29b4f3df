#pragma once

#include <QLineEdit>

#include "options/hotkeyfield.h"

namespace varnel::gui {

// The hot-key field: shows the key combination the user presses and yields it as a
// shortcut word. Backspace or Delete alone clear it; Tab and Enter keep their dialog uses.
class THotKeyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit THotKeyEdit(QWidget* parent = nullptr);

    int Value() const { return FField.Value(); }
    void SetValue(int shortCut);

signals:
    void ValueChanged(int shortCut);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowText();
    THotKeyField FField;
};

}  // namespace varnel::gui
