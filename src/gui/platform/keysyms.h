#pragma once

#include <string>

namespace varnel::gui {

// The X keysym of a key a shortcut word names by its virtual-key code; 0 for a key that
// has none (the lock keys, codes without a key).
unsigned KeySymOfVirtualKey(int virtualKey);
// The keysym's name as the desktop's shortcut services write triggers ("p", "F9", "Left",
// "KP_Add"); empty for a key without a keysym.
std::string KeySymNameOfVirtualKey(int virtualKey);
// A shortcut word as a trigger of the shortcut services: "CTRL+ALT+p"; empty when the key
// has no keysym.
std::string ShortcutTrigger(int shortCut);

}  // namespace varnel::gui
