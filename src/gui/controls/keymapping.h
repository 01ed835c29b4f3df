#pragma once

#include <optional>

#include <Qt>

#include "options/shortcut.h"

namespace varnel::gui {

// The key of a Qt key event as a virtual key with its modifiers. A press of a modifier key
// alone gives TVirtualKey::None; keys without a virtual key give none.
std::optional<TKeyPress> KeyPressFromQt(int key, Qt::KeyboardModifiers modifiers);

}  // namespace varnel::gui
