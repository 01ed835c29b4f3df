/*
 * Turns Windows virtual-key codes into X keysym numbers and names, and a packed shortcut into a
 * trigger text. Both lookups go the same way: ranges that follow a rule are computed, and what is
 * left is searched for in kKeySyms. ShortcutTrigger builds on the name lookup, so a key without a
 * name has no trigger either.
 */
#include "platform/keysyms.h"

#include <array>

#include "options/shortcut.h"

namespace varnel::gui {

namespace {

// Number and name share a row, so a key added here is known to both lookups at once.
struct TKeySymRow {
    TVirtualKey Key;
    unsigned KeySym;
    const char* Name;
};

// The keys beyond letters, digits, the keypad digits and F1..F24, which follow a rule.
constexpr std::array<TKeySymRow, 33> kKeySyms{{
    {TVirtualKey::Back, 0xff08, "BackSpace"},
    {TVirtualKey::Tab, 0xff09, "Tab"},
    {TVirtualKey::Return, 0xff0d, "Return"},
    {TVirtualKey::Pause, 0xff13, "Pause"},
    {TVirtualKey::Escape, 0xff1b, "Escape"},
    {TVirtualKey::Space, 0x20, "space"},
    {TVirtualKey::Prior, 0xff55, "Prior"},
    {TVirtualKey::Next, 0xff56, "Next"},
    {TVirtualKey::End, 0xff57, "End"},
    {TVirtualKey::Home, 0xff50, "Home"},
    {TVirtualKey::Left, 0xff51, "Left"},
    {TVirtualKey::Up, 0xff52, "Up"},
    {TVirtualKey::Right, 0xff53, "Right"},
    {TVirtualKey::Down, 0xff54, "Down"},
    {TVirtualKey::Snapshot, 0xff61, "Print"},
    {TVirtualKey::Insert, 0xff63, "Insert"},
    {TVirtualKey::Delete, 0xffff, "Delete"},
    {TVirtualKey::Multiply, 0xffaa, "KP_Multiply"},
    {TVirtualKey::Add, 0xffab, "KP_Add"},
    {TVirtualKey::Subtract, 0xffad, "KP_Subtract"},
    {TVirtualKey::Decimal, 0xffae, "KP_Decimal"},
    {TVirtualKey::Divide, 0xffaf, "KP_Divide"},
    {TVirtualKey::OemSemicolon, ';', "semicolon"},
    {TVirtualKey::OemPlus, '=', "equal"},
    {TVirtualKey::OemComma, ',', "comma"},
    {TVirtualKey::OemMinus, '-', "minus"},
    {TVirtualKey::OemPeriod, '.', "period"},
    {TVirtualKey::OemSlash, '/', "slash"},
    {TVirtualKey::OemGrave, '`', "grave"},
    {TVirtualKey::OemOpenBracket, '[', "bracketleft"},
    {TVirtualKey::OemBackslash, '\\', "backslash"},
    {TVirtualKey::OemCloseBracket, ']', "bracketright"},
    {TVirtualKey::OemQuote, '\'', "apostrophe"},
}};

// The first of a run: the keypad digits, and likewise F1 to F24 below, have consecutive keysyms,
// so adding the offset is enough.
constexpr unsigned kKeySymKeypad0 = 0xffb0;
constexpr unsigned kKeySymF1 = 0xffbe;

}  // namespace

unsigned KeySymOfVirtualKey(int vk)
{
    // X names letters by the lower case; digits are their ASCII codes in both.
    if (vk >= 'A' && vk <= 'Z') return static_cast<unsigned>(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') return static_cast<unsigned>(vk);
    if (vk >= 0x60 && vk <= 0x69) return kKeySymKeypad0 + static_cast<unsigned>(vk - 0x60);
    // 0x74 is F5: 0xffbe + 4 gives 0xffc2. The last code, 0x87, is F24.
    if (vk >= 0x70 && vk <= 0x87) return kKeySymF1 + static_cast<unsigned>(vk - 0x70);
    for (const TKeySymRow& row : kKeySyms)
        if (static_cast<int>(row.Key) == vk) return row.KeySym;
    // 0 means that the key has no keysym here.
    return 0;
}

std::string KeySymNameOfVirtualKey(int vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return std::string(1, static_cast<char>(KeySymOfVirtualKey(vk)));
    if (vk >= 0x60 && vk <= 0x69) return "KP_" + std::to_string(vk - 0x60);
    // Counted from 1, unlike the keypad digits: 0x70 gives "F1".
    if (vk >= 0x70 && vk <= 0x87) return "F" + std::to_string(vk - 0x70 + 1);
    for (const TKeySymRow& row : kKeySyms)
        if (static_cast<int>(row.Key) == vk) return row.Name;
    return {};
}

// The modifiers come in a fixed order before the key: Ctrl, Shift and C give "CTRL+SHIFT+c", the
// letter in lower case as its keysym is named. An unknown key gives an empty text, not the
// modifiers alone.
std::string ShortcutTrigger(int shortCut)
{
    const TKeyPress press = KeyPressOf(shortCut);
    std::string key = KeySymNameOfVirtualKey(static_cast<int>(press.Key));
    if (key.empty()) return {};
    std::string trigger;
    if (press.Ctrl) trigger += "CTRL+";
    if (press.Alt) trigger += "ALT+";
    if (press.Shift) trigger += "SHIFT+";
    return trigger + key;
}

}  // namespace varnel::gui
