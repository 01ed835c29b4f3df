#pragma once

#include "palette/color.h"

namespace varnel {

enum class TMouseButton { Left, Right, Middle };

// The font colour rules of a hover label: the colour follows the pointer and the left
// button. Each operation returns the font colour to show.
class TSpeedLabelState {
public:
    // The normal colour is the label's font colour when it is made.
    explicit TSpeedLabelState(TColor normalColor) : FNormalColor(normalColor) {}

    TColor NormalColor() const { return FNormalColor; }
    TColor MouseDownColor() const { return FMouseDownColor; }
    TColor MouseEnterColor() const { return FMouseEnterColor; }
    // The label shows a new normal colour at once; the other two wait for the next event.
    void SetNormalColor(TColor c) { FNormalColor = c; }
    void SetMouseDownColor(TColor c) { FMouseDownColor = c; }
    void SetMouseEnterColor(TColor c) { FMouseEnterColor = c; }

    bool Inside() const { return FInside; }
    bool Down() const { return FDown; }

    TColor MouseEnter();
    TColor MouseLeave();
    // Other buttons than the left change nothing: the current colour comes back.
    TColor MouseDown(TMouseButton button);
    TColor MouseUp(TMouseButton button);
    // The colour the label shows now.
    TColor FontColor() const { return FFontColor; }

private:
    TColor FNormalColor;
    TColor FMouseDownColor = RGB(255, 0, 0);
    TColor FMouseEnterColor = RGB(0, 0, 255);
    TColor FFontColor = FNormalColor;
    bool FInside = false;
    bool FDown = false;
};

}  // namespace varnel
