#pragma once

#include <QWidget>

#include "tools/hsvcolor.h"

namespace varnel::gui {

// The slider under the colour field: saturation from grey at the left to full at the right,
// drawn at the field's hue and value, with its arrow below the strip.
class TSaturationSlider : public QWidget {
    Q_OBJECT

public:
    explicit TSaturationSlider(QWidget* parent = nullptr);

    void SetValue(THsv value);
    THsv Value() const { return FValue; }

signals:
    void UserChanged(varnel::THsv value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect Strip() const;
    void Pick(int x);

    THsv FValue{160, 255, 255};
};

}  // namespace varnel::gui
