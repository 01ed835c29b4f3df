#pragma once

#include <QWidget>

#include "tools/hsvcolor.h"

namespace varnel::gui {

// What the colour field and the saturation slider share: a value shown without being
// reported, and the user's left-button presses and drags, or arrow keys, reported as the
// new value. The controls decide nothing.
class THsvControl : public QWidget {
    Q_OBJECT

public:
    explicit THsvControl(QWidget* parent = nullptr);

    // Shows a value without reporting it.
    void SetValue(THsv value);
    THsv Value() const { return FValue; }
    // What a screen reader reads as the slider's value, and its largest: the hue across the
    // field, the saturation along the bar.
    virtual int SpokenValue() const = 0;
    virtual int SpokenMaximum() const = 0;

signals:
    // The user pressed, dragged or stepped to this value.
    void UserChanged(varnel::THsv value);

protected:
    // The value a press at this point of the control stands for.
    virtual THsv ValueAt(const QPoint& pos) const = 0;
    // The value after `across` steps to the right and `up` steps upwards.
    virtual THsv Moved(THsv value, int across, int up) const = 0;
    // The focus frame, drawn last by a subclass's paintEvent when the control has the focus.
    void PaintFocus(QPainter& painter, const QRect& around) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Pick(const QPoint& pos);
    void Report(THsv value);

    THsv FValue{160, 255, 255};
};

}  // namespace varnel::gui
