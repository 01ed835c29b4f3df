/*
 * Turns key presses into one shortcut word. KeyDown first lets PassesOn claim the dialog's keys,
 * then holds modifiers pressed alone in FPending, clears FValue or records the combination in it.
 * KeyUp shrinks FPending as modifiers are released, and Text shows FPending ahead of FValue.
 */
#include "options/hotkeyfield.h"

namespace varnel {

void THotKeyField::SetValue(int shortCut)
{
    FValue = shortCut & kShortCutMask;
    FPending = 0;
}

bool THotKeyField::PassesOn(const TKeyPress& press)
{
    const bool bare = !press.Shift && !press.Ctrl && !press.Alt;
    // Tab, Shift+Tab and Enter keep the dialog usable from the keyboard: they move the
    // focus or press OK instead of becoming the shortcut.
    if (press.Key == TVirtualKey::Tab && !press.Ctrl && !press.Alt) return true;
    if (press.Key == TVirtualKey::Return && bare) return true;
    return press.Key == TVirtualKey::None && bare;
}

THotKeyAction THotKeyField::KeyDown(const TKeyPress& press)
{
    if (PassesOn(press)) return THotKeyAction::PassedOn;
    const bool bare = !press.Shift && !press.Ctrl && !press.Alt;
    if (press.Key == TVirtualKey::None) {
        FPending = ShortCutOf(press);
        return THotKeyAction::Pending;
    }
    FPending = 0;
    if (bare && (press.Key == TVirtualKey::Back || press.Key == TVirtualKey::Delete)) {
        FValue = 0;
        return THotKeyAction::Cleared;
    }
    FValue = ShortCutOf(press);
    return THotKeyAction::Recorded;
}

void THotKeyField::KeyUp(const TKeyPress& held)
{
    // Once a key is recorded FPending is 0, so releasing its modifiers changes nothing; releasing
    // the last pending modifier brings back the old value's text.
    if (FPending) FPending = ShortCutOf(TKeyPress{TVirtualKey::None, held.Shift, held.Ctrl, held.Alt});
}

std::string THotKeyField::Text() const
{
    return ShortCutToText(FPending ? FPending : FValue);
}

}  // namespace varnel
