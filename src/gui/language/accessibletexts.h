#pragma once

#include <span>

class QWidget;

namespace varnel::gui {

// What a screen reader says of one component of a window, by the component's object name,
// in the built-in language; the window's ".Accessible" section of a language file replaces it.
struct TAccessibleText {
    const char* Component;
    const char* Name;
    const char* Description;  // may be empty
};

// Gives each named widget of `window` its accessible name and description.
void SetAccessibleTexts(QWidget& window, std::span<const TAccessibleText> texts);

}  // namespace varnel::gui
