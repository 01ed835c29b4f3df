#pragma once

#include <QWidget>

#include "tools/hsvcolor.h"

namespace varnel::gui {

// What the colour field and the saturation slider share: a value shown without being
// reported, and the user's left-button presses and drags reported as the value under the
// pointer. The controls decide nothing.
class THsvControl : public QWidget {
    Q_OBJECT

public:
    explicit THsvControl(QWidget* parent = nullptr);

    // Shows a value without reporting it.
    void SetValue(THsv value);
    THsv Value() const { return FValue; }

signals:
    // The user pressed or dragged to this value.
    void UserChanged(varnel::THsv value);

protected:
    // The value a press at this point of the control stands for.
    virtual THsv ValueAt(const QPoint& pos) const = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Pick(const QPoint& pos);

    THsv FValue{160, 255, 255};
};

}  // namespace varnel::gui
