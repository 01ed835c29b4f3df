#pragma once

#include "controls/speedlabelstate.h"
#include "controls/vlabel.h"

namespace varnel::gui {

// A label whose text colour shows hover and press: NormalColor, MouseEnterColor (blue by
// default) under the pointer, MouseDownColor (red) while the left button is held.
class TVSpeedLabel : public TVLabel {
    Q_OBJECT
public:
    explicit TVSpeedLabel(QWidget* parent = nullptr);

    TColor NormalColor() const { return FState.NormalColor(); }
    TColor MouseDownColor() const { return FState.MouseDownColor(); }
    TColor MouseEnterColor() const { return FState.MouseEnterColor(); }
    // Shown at once.
    void SetNormalColor(TColor color);
    // Shown from the next hover or press.
    void SetMouseDownColor(TColor color) { FState.SetMouseDownColor(color); }
    void SetMouseEnterColor(TColor color) { FState.SetMouseEnterColor(color); }

    // The text colour shown now.
    TColor FontColor() const;

protected:
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(Qt::MouseButton button) override;
    void MouseUp(Qt::MouseButton button) override;

private:
    void ShowColor(TColor color);
    TSpeedLabelState FState;
};

}  // namespace varnel::gui
