#pragma once

#include <span>

#include "palette/color.h"

namespace varnel {

// The two colours of the contrast panel; the dropper's keys pick into either.
enum class TContrastSlot { Foreground, Background };

// Where the dropper and the colour picker put the colours the user takes: all they need of
// the main window's logic.
class TColorSink {
public:
    virtual ~TColorSink() = default;
    // Appends the colours to the active palette as one step of the history. With `select`
    // the last one is selected and the list goes on from it; without, it is brought into view.
    virtual void AddPickedColors(std::span<const TColor> colors, bool select) = 0;
    // The dropper's foreground and background keys: the colour goes into the contrast panel.
    virtual void PickContrastColor(TContrastSlot slot, TColor color) = 0;
};

}  // namespace varnel
