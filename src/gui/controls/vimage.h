#pragma once

#include <QPixmap>
#include <QWidget>

#include "controls/hovercontrol.h"

namespace varnel::gui {

// A picture that reports the pointer entering and leaving it, and its clicks. The picture
// is drawn at its own size from the top-left corner, or stretched over the whole control.
class TVImage : public THoverControl<QWidget> {
    Q_OBJECT
public:
    explicit TVImage(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return FPicture; }
    void SetPicture(const QPixmap& picture);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    // With AutoSize the control takes the size of its picture.
    void SetAutoSize(bool autoSize);

    QSize sizeHint() const override;

signals:
    void OnMouseEnter(varnel::gui::TVImage* sender);
    void OnMouseLeave(varnel::gui::TVImage* sender);
    void OnClick(varnel::gui::TVImage* sender);

protected:
    void MouseEnter() override;
    void MouseLeave() override;
    void Click() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap FPicture;
    bool FStretch = false;
    bool FAutoSize = false;
};

}  // namespace varnel::gui
