/*
 * Turns a Qt key and its modifiers into the virtual key press that shortcuts are stored as. The
 * modifiers are read first, then the key is looked up in the keypad table if Qt marks it so, and
 * in the main table otherwise or when the keypad table has no entry. A key found in neither gives
 * no press at all, which differs from a modifier held alone.
 */
#include "controls/keymapping.h"

namespace varnel::gui {

namespace {

std::optional<TVirtualKey> KeypadKey(int key)
{
    // Qt gives keypad digits the same codes as the main row, so only the caller's KeypadModifier
    // test keeps the two apart.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return VkNumpad(key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return TVirtualKey::Multiply;
    case Qt::Key_Plus: return TVirtualKey::Add;
    case Qt::Key_Minus: return TVirtualKey::Subtract;
    case Qt::Key_Period:
    // Both characters stand for the one decimal key, whose sign depends on the layout.
    case Qt::Key_Comma: return TVirtualKey::Decimal;
    case Qt::Key_Slash: return TVirtualKey::Divide;
    case Qt::Key_Enter: return TVirtualKey::Return;
    default: return std::nullopt;  // the keypad's navigation keys: as on the main block
    }
}

// Qt names the character a key types, so Shift changes the key of a digit or a sign; the
// shortcut word wants the key itself (as on a US layout).
std::optional<TVirtualKey> MainKey(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return VkLetter(static_cast<char>('A' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return VkDigit(key - Qt::Key_0);
    // Function keys count from 1: Key_F5 lies 4 above Key_F1 and gives VkFunction(5).
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VkFunction(key - Qt::Key_F1 + 1);
    switch (key) {
    // Shift+0 on a US layout arrives as a right parenthesis and must be recorded as the 0 key,
    // with Shift kept separately in the press.
    case Qt::Key_ParenRight: return VkDigit(0);
    case Qt::Key_Exclam: return VkDigit(1);
    case Qt::Key_At: return VkDigit(2);
    case Qt::Key_NumberSign: return VkDigit(3);
    case Qt::Key_Dollar: return VkDigit(4);
    case Qt::Key_Percent: return VkDigit(5);
    case Qt::Key_AsciiCircum: return VkDigit(6);
    case Qt::Key_Ampersand: return VkDigit(7);
    // The keypad's asterisk never gets this far, as KeypadKey has already answered with Multiply;
    // here it can only be Shift+8.
    case Qt::Key_Asterisk: return VkDigit(8);
    case Qt::Key_ParenLeft: return VkDigit(9);
    case Qt::Key_Backspace: return TVirtualKey::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return TVirtualKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TVirtualKey::Return;
    case Qt::Key_Pause: return TVirtualKey::Pause;
    case Qt::Key_CapsLock: return TVirtualKey::Capital;
    case Qt::Key_Escape: return TVirtualKey::Escape;
    case Qt::Key_Space: return TVirtualKey::Space;
    case Qt::Key_PageUp: return TVirtualKey::Prior;
    case Qt::Key_PageDown: return TVirtualKey::Next;
    case Qt::Key_End: return TVirtualKey::End;
    case Qt::Key_Home: return TVirtualKey::Home;
    case Qt::Key_Left: return TVirtualKey::Left;
    case Qt::Key_Up: return TVirtualKey::Up;
    case Qt::Key_Right: return TVirtualKey::Right;
    case Qt::Key_Down: return TVirtualKey::Down;
    case Qt::Key_Print: return TVirtualKey::Snapshot;
    case Qt::Key_Insert: return TVirtualKey::Insert;
    case Qt::Key_Delete: return TVirtualKey::Delete;
    case Qt::Key_NumLock: return TVirtualKey::NumLock;
    case Qt::Key_ScrollLock: return TVirtualKey::Scroll;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return TVirtualKey::OemSemicolon;
    case Qt::Key_Equal:
    // Likewise the main block's plus, sharing its key with the equals sign; the keypad's plus is
    // Add.
    case Qt::Key_Plus: return TVirtualKey::OemPlus;
    case Qt::Key_Comma:
    case Qt::Key_Less: return TVirtualKey::OemComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return TVirtualKey::OemMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater: return TVirtualKey::OemPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question: return TVirtualKey::OemSlash;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return TVirtualKey::OemGrave;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return TVirtualKey::OemOpenBracket;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return TVirtualKey::OemBackslash;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return TVirtualKey::OemCloseBracket;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return TVirtualKey::OemQuote;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<TKeyPress> KeyPressFromQt(int key, Qt::KeyboardModifiers modifiers)
{
    TKeyPress press;
    // Qt reports Shift+Tab as Key_Backtab, which MainKey turns back into Tab, so Shift is set here
    // even if the modifiers lack it.
    press.Shift = modifiers.testFlag(Qt::ShiftModifier) || key == Qt::Key_Backtab;
    press.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    press.Alt = modifiers.testFlag(Qt::AltModifier);
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    // Returned as a press rather than nothing, so the caller still learns which modifiers are
    // held. Meta has no flag of its own in the press.
    case Qt::Key_Meta: press.Key = TVirtualKey::None; return press;
    default: break;
    }
    std::optional<TVirtualKey> vk;
    if (modifiers.testFlag(Qt::KeypadModifier)) vk = KeypadKey(key);
    // The keypad table must come first: MainKey also knows the digits and signs and would give
    // them their main-block keys. Keypad Home, for one, falls through to here.
    if (!vk) vk = MainKey(key);
    if (!vk) return std::nullopt;
    press.Key = *vk;
    return press;
}

}  // namespace varnel::gui
