#pragma once

#include <QColor>

#include "palette/color.h"

namespace varnel {
class TVisionSimulation;
}

namespace varnel::gui {

// The colour-vision simulation the swatches are drawn with. It changes only what is painted:
// the colours themselves, their text forms, the clipboard and every file stay as they are.
void SetSeenSimulation(const TVisionSimulation& simulation);

// A colour as a swatch paints it now: as it is, or as seen with the simulated deficiency.
// Worked out per painted swatch, which costs a matrix and a few powers, far less than the
// paint itself.
QColor SeenColor(TColor color);
QColor SeenColor(const QColor& color);

}  // namespace varnel::gui
