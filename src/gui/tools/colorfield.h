#pragma once

#include <QImage>
#include <QWidget>

#include "tools/hsvcolor.h"

namespace varnel::gui {

// The picker's two-dimensional colour field: hue across, value down, at the saturation the
// slider sets. It shows a value and reports the user's choice; it decides nothing.
class TColorField : public QWidget {
    Q_OBJECT

public:
    explicit TColorField(QWidget* parent = nullptr);

    // Shows a value without reporting it.
    void SetValue(THsv value);
    THsv Value() const { return FValue; }

signals:
    // The user pressed or dragged to this value.
    void UserChanged(varnel::THsv value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Pick(const QPoint& pos);

    THsv FValue{160, 255, 255};
    QImage FImage;
    int FImageSaturation = -1;
};

}  // namespace varnel::gui
