#pragma once

#include "tools/hsvcontrol.h"

namespace varnel::gui {

// The slider under the colour field: saturation from grey at the left to full at the right,
// drawn at the field's hue and value, with its arrow below the strip. Any arrow moves it:
// right and up for more.
class TSaturationSlider : public THsvControl {
    Q_OBJECT

public:
    explicit TSaturationSlider(QWidget* parent = nullptr);

    int SpokenValue() const override { return Value().Saturation; }
    int SpokenMaximum() const override { return kMaxSaturation; }

protected:
    THsv ValueAt(const QPoint& pos) const override;
    THsv Moved(THsv value, int across, int up) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect Strip() const;
};

}  // namespace varnel::gui
