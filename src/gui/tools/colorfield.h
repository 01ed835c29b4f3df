#pragma once

#include <QImage>

#include "tools/hsvcontrol.h"

namespace varnel::gui {

// The picker's two-dimensional colour field: hue across, value down, at the saturation the
// slider sets. The arrows move the mark: left and right the hue, up and down the value.
class TColorField : public THsvControl {
    Q_OBJECT

public:
    explicit TColorField(QWidget* parent = nullptr);

    int SpokenValue() const override { return Value().Hue; }
    int SpokenMaximum() const override { return kHueSteps; }

protected:
    THsv ValueAt(const QPoint& pos) const override;
    THsv Moved(THsv value, int across, int up) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage FImage;
    int FImageSaturation = -1;
};

}  // namespace varnel::gui
