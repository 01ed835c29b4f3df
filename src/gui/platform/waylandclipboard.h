#pragma once

#include <QString>

namespace varnel::gui {

// A Wayland selection dies with the client that set it: no clipboard manager takes it over, as
// X11's does. What must outlast the program is handed to wl-copy (of wl-clipboard), which serves
// it from a process of its own until another client takes the clipboard. False where wl-copy
// could not be run or could not set the selection.
bool KeepTextOnWaylandClipboard(const QString& text);

}  // namespace varnel::gui
