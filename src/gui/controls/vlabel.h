#pragma once

#include <QLabel>

#include "controls/hovercontrol.h"

namespace varnel::gui {

// A text label that reports the pointer entering and leaving it, and its clicks.
class TVLabel : public THoverControl<QLabel> {
    Q_OBJECT
public:
    explicit TVLabel(QWidget* parent = nullptr);

signals:
    void OnMouseEnter(varnel::gui::TVLabel* sender);
    void OnMouseLeave(varnel::gui::TVLabel* sender);
    void OnClick(varnel::gui::TVLabel* sender);

protected:
    void MouseEnter() override;
    void MouseLeave() override;
    void Click() override;
};

}  // namespace varnel::gui
