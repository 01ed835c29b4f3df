/*
 * Packs a key press into one integer, unpacks it again and spells it as text. The key code sits
 * unshifted under kShortCutKeyMask, with one flag each for Shift, Ctrl and Alt ORed in.
 * ShortCutToText unpacks the word with KeyPressOf and asks KeyName for the key's part.
 */
#include "options/shortcut.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace varnel {
namespace {

struct TKeyNameEntry {
    TVirtualKey Key;
    std::string_view Name;
};

// Keys whose names are not simply their character or a numbered series.
constexpr std::array<TKeyNameEntry, 36> kKeyNames = {{
    {TVirtualKey::Back, "Backspace"},
    {TVirtualKey::Tab, "Tab"},
    {TVirtualKey::Return, "Enter"},
    {TVirtualKey::Pause, "Pause"},
    {TVirtualKey::Capital, "Caps Lock"},
    {TVirtualKey::Escape, "Esc"},
    {TVirtualKey::Space, "Space"},
    {TVirtualKey::Prior, "PgUp"},
    {TVirtualKey::Next, "PgDn"},
    {TVirtualKey::End, "End"},
    {TVirtualKey::Home, "Home"},
    {TVirtualKey::Left, "Left"},
    {TVirtualKey::Up, "Up"},
    {TVirtualKey::Right, "Right"},
    {TVirtualKey::Down, "Down"},
    {TVirtualKey::Snapshot, "Print Screen"},
    {TVirtualKey::Insert, "Ins"},
    {TVirtualKey::Delete, "Del"},
    {TVirtualKey::Multiply, "Num *"},
    {TVirtualKey::Add, "Num +"},
    {TVirtualKey::Subtract, "Num -"},
    {TVirtualKey::Decimal, "Num ."},
    {TVirtualKey::Divide, "Num /"},
    {TVirtualKey::NumLock, "Num Lock"},
    {TVirtualKey::Scroll, "Scroll Lock"},
    {TVirtualKey::OemSemicolon, ";"},
    {TVirtualKey::OemPlus, "="},
    {TVirtualKey::OemComma, ","},
    {TVirtualKey::OemMinus, "-"},
    {TVirtualKey::OemPeriod, "."},
    {TVirtualKey::OemSlash, "/"},
    {TVirtualKey::OemGrave, "`"},
    {TVirtualKey::OemOpenBracket, "["},
    {TVirtualKey::OemBackslash, "\\"},
    {TVirtualKey::OemCloseBracket, "]"},
    {TVirtualKey::OemQuote, "'"},
}};

}  // namespace

int ShortCutOf(const TKeyPress& press)
{
    // The key code goes in unmasked and must fit kShortCutKeyMask, or KeyPressOf would not give
    // the same key back.
    int word = static_cast<int>(press.Key);
    if (press.Shift) word |= kShortCutShift;
    if (press.Ctrl) word |= kShortCutCtrl;
    if (press.Alt) word |= kShortCutAlt;
    return word;
}

TKeyPress KeyPressOf(int shortCut)
{
    TKeyPress press;
    press.Key = static_cast<TVirtualKey>(shortCut & kShortCutKeyMask);
    press.Shift = (shortCut & kShortCutShift) != 0;
    press.Ctrl = (shortCut & kShortCutCtrl) != 0;
    press.Alt = (shortCut & kShortCutAlt) != 0;
    return press;
}

std::string KeyName(TVirtualKey key)
{
    const int code = static_cast<int>(key);
    // Letter and digit key codes equal their ASCII characters, so 0x41 is simply "A".
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return std::string(1, static_cast<char>(code));
    // 0x65 gives "Num 5", which keeps the keypad digit apart from the "5" of the main row.
    if (code >= 0x60 && code <= 0x69) return "Num " + std::to_string(code - 0x60);
    // The range ends at F24: 0x87 - 0x70 + 1 = 24.
    if (code >= 0x70 && code <= 0x87) return "F" + std::to_string(code - 0x70 + 1);
    for (const TKeyNameEntry& entry : kKeyNames)
        if (entry.Key == key) return std::string(entry.Name);
    // A key without a name still shows its code, padded to two hex digits: 7 becomes "0x07".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", static_cast<unsigned>(code));
    return buffer;
}

std::string ShortCutToText(int shortCut)
{
    const TKeyPress press = KeyPressOf(shortCut);
    std::string text;
    if (press.Ctrl) text += "Ctrl+";
    if (press.Shift) text += "Shift+";
    if (press.Alt) text += "Alt+";
    // Modifiers alone keep their trailing plus, as in "Ctrl+Shift+", which the hot-key field shows
    // while it waits for a key.
    if (press.Key != TVirtualKey::None) text += KeyName(press.Key);
    return text;
}

}  // namespace varnel
