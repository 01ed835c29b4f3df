#include "controls/speedlabelstate.h"

namespace varnel {

TColor TSpeedLabelState::MouseEnter()
{
    FInside = true;
    FFontColor = FDown ? FMouseDownColor : FMouseEnterColor;
    return FFontColor;
}

TColor TSpeedLabelState::MouseLeave()
{
    FInside = false;
    // Still held: the press stays visible while the pointer is dragged out and back.
    FFontColor = FDown ? FMouseDownColor : FNormalColor;
    return FFontColor;
}

TColor TSpeedLabelState::MouseDown(TMouseButton button)
{
    if (button != TMouseButton::Left) return FFontColor;
    FDown = true;
    FFontColor = FMouseDownColor;
    return FFontColor;
}

TColor TSpeedLabelState::MouseUp(TMouseButton button)
{
    if (button != TMouseButton::Left) return FFontColor;
    FDown = false;
    FFontColor = FInside ? FMouseEnterColor : FNormalColor;
    return FFontColor;
}

}  // namespace varnel
