#pragma once

class QScrollArea;

namespace varnel::gui {

// Makes `area` pass the focus on to its controls instead of taking a Tab stop of its own,
// and scroll whichever of them gets the focus into view, also when Tab comes from outside.
void ScrollToFocus(QScrollArea& area);

}  // namespace varnel::gui
