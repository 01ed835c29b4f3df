#pragma once

#include <string>

#include "options/shortcut.h"

namespace varnel {

// What a key press in the hot-key field does.
enum class THotKeyAction {
    Recorded,  // the combination became the field's value
    Cleared,   // the field now holds no key
    Pending,   // only modifiers are held; they are shown until a key or their release
    PassedOn,  // left to the dialog: focus movement and the default button
};

// The hot-key entry: shows and records one key combination as a shortcut word.
class THotKeyField {
public:
    int Value() const { return FValue; }
    // Takes a stored shortcut word; bits outside the encoding are dropped.
    void SetValue(int shortCut);

    THotKeyAction KeyDown(const TKeyPress& press);
    // Keys the field leaves to the dialog (KeyDown answers PassedOn and changes nothing).
    static bool PassesOn(const TKeyPress& press);
    // The modifiers still held after a key was released.
    void KeyUp(const TKeyPress& held);

    // What the field shows: the held modifiers while a combination is being typed, else the
    // value's text (empty for no key).
    std::string Text() const;

private:
    int FValue = 0;
    int FPending = 0;  // modifier bits held with no key yet
};

}  // namespace varnel
