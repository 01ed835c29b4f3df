#pragma once

#include <cstdint>
#include <string>

namespace varnel {

// Keys by their Windows virtual-key codes: the stored shortcut word keeps them in its low
// byte, so settings files written by the Windows program read back as the same keys.
// Letters and digits are their upper-case ASCII codes (VkLetter, VkDigit).
enum class TVirtualKey : std::uint8_t {
    None = 0x00,
    Back = 0x08,
    Tab = 0x09,
    Return = 0x0D,
    Pause = 0x13,
    Capital = 0x14,
    Escape = 0x1B,
    Space = 0x20,
    Prior = 0x21,
    Next = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Snapshot = 0x2C,
    Insert = 0x2D,
    Delete = 0x2E,
    Numpad0 = 0x60,  // .. Numpad9 = 0x69
    Multiply = 0x6A,
    Add = 0x6B,
    Subtract = 0x6D,
    Decimal = 0x6E,
    Divide = 0x6F,
    F1 = 0x70,  // .. F24 = 0x87
    NumLock = 0x90,
    Scroll = 0x91,
    OemSemicolon = 0xBA,
    OemPlus = 0xBB,  // the "=" key
    OemComma = 0xBC,
    OemMinus = 0xBD,
    OemPeriod = 0xBE,
    OemSlash = 0xBF,
    OemGrave = 0xC0,
    OemOpenBracket = 0xDB,
    OemBackslash = 0xDC,
    OemCloseBracket = 0xDD,
    OemQuote = 0xDE,
};

constexpr TVirtualKey VkLetter(char upper)
{
    return static_cast<TVirtualKey>(upper);
}  // 'A'..'Z'
constexpr TVirtualKey VkDigit(int digit)
{
    return static_cast<TVirtualKey>('0' + digit);
}
constexpr TVirtualKey VkNumpad(int digit)
{
    return static_cast<TVirtualKey>(0x60 + digit);
}
constexpr TVirtualKey VkFunction(int n)
{
    return static_cast<TVirtualKey>(0x70 + n - 1);
}  // F1..F24

// The modifier bits of a shortcut word.
constexpr int kShortCutShift = 0x2000;
constexpr int kShortCutCtrl = 0x4000;
constexpr int kShortCutAlt = 0x8000;
constexpr int kShortCutKeyMask = 0x00FF;
constexpr int kShortCutMask = kShortCutKeyMask | kShortCutShift | kShortCutCtrl | kShortCutAlt;

// A key combination as a keyboard reports it, independent of any window toolkit.
struct TKeyPress {
    TVirtualKey Key = TVirtualKey::None;  // None while only modifiers are held
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    friend bool operator==(const TKeyPress&, const TKeyPress&) = default;
};

// The shortcut word of a combination: key in the low byte, 0x2000 Shift, 0x4000 Ctrl,
// 0x8000 Alt.
int ShortCutOf(const TKeyPress& press);
// The combination a shortcut word names; bits outside the encoding are dropped.
TKeyPress KeyPressOf(int shortCut);
// The name of a key as a hot-key field shows it ("A", "F12", "Num 5", "PgUp"); a code
// without a name shows as its hexadecimal value.
std::string KeyName(TVirtualKey key);
// "Ctrl+Shift+F5"; modifiers only end with "+"; empty for 0.
std::string ShortCutToText(int shortCut);

}  // namespace varnel
