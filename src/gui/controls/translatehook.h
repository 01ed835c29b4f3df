#pragma once

#include <functional>

class QWidget;

namespace varnel::gui {

// Given by the main window to the windows it creates: translates a freshly built window
// from the language file (the main form's ApplyLanguage). Empty: the built-in texts stay.
using TTranslateHook = std::function<void(QWidget& window)>;

}  // namespace varnel::gui
