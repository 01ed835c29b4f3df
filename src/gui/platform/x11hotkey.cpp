/*
 * Holds one system-wide shortcut by grabbing its key on the X root window and watching Qt's native
 * events for the press. Create installs the object as an event filter; Register turns a shortcut
 * word into a key code and modifier bits, grabs them and stores them; nativeEventFilter compares
 * each key press with what was stored. Release undoes the grab before a new registration, after a
 * failed one and on destruction. FKeyCode is the switch they share: at 0, events pass by
 * untouched.
 */
#include "platform/x11hotkey.h"

#include <memory>

#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include "options/shortcut.h"
#include "platform/keysyms.h"

namespace varnel::gui {

namespace {

constexpr unsigned kKeySymNumLock = 0xff7f;
constexpr std::uint8_t kBadAccess = 10;  // the X error of a key another client has grabbed

struct TFree {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using TReply = std::unique_ptr<T, TFree>;

struct TKeySymbols {
    explicit TKeySymbols(xcb_connection_t* c) : Symbols(xcb_key_symbols_alloc(c)) {}
    ~TKeySymbols() { xcb_key_symbols_free(Symbols); }
    // The first key code that produces the keysym at any level; 0 for none.
    unsigned KeyCode(unsigned keySym) const
    {
        TReply<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(Symbols, keySym));
        // xcb ends the list with XCB_NO_SYMBOL, so that value in first place means no key gives
        // the keysym.
        return codes && codes.get()[0] != XCB_NO_SYMBOL ? codes.get()[0] : 0;
    }
    xcb_key_symbols_t* Symbols;
};

}  // namespace

std::unique_ptr<TX11HotKey> TX11HotKey::Create()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return nullptr;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return nullptr;
    std::unique_ptr<TX11HotKey> hotKey(new TX11HotKey(c, screen->root));
    qApp->installNativeEventFilter(hotKey.get());
    return hotKey;
}

TX11HotKey::TX11HotKey(xcb_connection_t* connection, unsigned root) : FConnection(connection), FRoot(root) {}

TX11HotKey::~TX11HotKey()
{
    Release();
    if (qApp) qApp->removeNativeEventFilter(this);
}

unsigned TX11HotKey::NumLockMask() const
{
    const TKeySymbols symbols(FConnection);
    const unsigned numLock = symbols.KeyCode(kKeySymNumLock);
    if (numLock == 0) return 0;
    TReply<xcb_get_modifier_mapping_reply_t> map(
        xcb_get_modifier_mapping_reply(FConnection, xcb_get_modifier_mapping(FConnection), nullptr));
    if (!map) return 0;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int perModifier = map->keycodes_per_modifier;
    // The reply holds eight runs of perModifier key codes, for Shift, Lock, Control and Mod1 to
    // Mod5 in turn. Num Lock's code found in run 4 gives 1 << 4, or 0x10, the Mod2 bit.
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int i = 0; i < perModifier; ++i)
            if (codes[modifier * perModifier + i] == numLock) return 1u << modifier;
    return 0;
}

void TX11HotKey::Release()
{
    if (FKeyCode == 0) return;
    // The same four combinations that Register grabbed, rebuilt from FIgnored; FModifiers and
    // FIgnored must still hold the values of that grab.
    for (const unsigned lock : {0u, XCB_MOD_MASK_LOCK + 0u, FIgnored & ~XCB_MOD_MASK_LOCK, FIgnored})
        xcb_ungrab_key(FConnection, static_cast<xcb_keycode_t>(FKeyCode), FRoot,
                       static_cast<std::uint16_t>(FModifiers | lock));
    xcb_flush(FConnection);
    FKeyCode = 0;
    FPressed = nullptr;
    FReceiver = std::make_unique<QObject>();
}

THotKeyStatus TX11HotKey::Register(int shortCut, std::function<void()> pressed)
{
    // The old key goes first, so any outcome but Registered leaves no shortcut in force.
    Release();
    if (shortCut == 0) return THotKeyStatus::Cleared;
    const TKeyPress press = KeyPressOf(shortCut);
    const unsigned keyCode = TKeySymbols(FConnection).KeyCode(KeySymOfVirtualKey(static_cast<int>(press.Key)));
    if (keyCode == 0) return THotKeyStatus::Unsupported;
    unsigned modifiers = 0;
    if (press.Shift) modifiers |= XCB_MOD_MASK_SHIFT;
    if (press.Ctrl) modifiers |= XCB_MOD_MASK_CONTROL;
    if (press.Alt) modifiers |= XCB_MOD_MASK_1;
    const unsigned numLock = NumLockMask();
    // On a keyboard without Num Lock the last two entries repeat the first two, which X allows: a
    // client may grab its own key again.
    const unsigned locks[] = {0u, XCB_MOD_MASK_LOCK, numLock, XCB_MOD_MASK_LOCK | numLock};
    // All four asked at once, then their answers read: one round trip, and a key that
    // another client holds in any of them is not half ours.
    xcb_void_cookie_t cookies[4];
    for (int i = 0; i < 4; ++i)
        cookies[i] =
            xcb_grab_key_checked(FConnection, 1, FRoot, static_cast<std::uint16_t>(modifiers | locks[i]),
                                 static_cast<xcb_keycode_t>(keyCode), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    bool inUse = false;
    bool failed = false;
    for (const xcb_void_cookie_t cookie : cookies) {
        // A null answer means the grab was granted. A key held by another client is told apart
        // from other errors, because the caller gets InUse for the one and Unsupported for the
        // other.
        TReply<xcb_generic_error_t> error(xcb_request_check(FConnection, cookie));
        if (!error) continue;
        (error->error_code == kBadAccess ? inUse : failed) = true;
    }
    // Stored before the outcome is looked at: Release needs these values to give back the granted
    // variants, and does nothing while FKeyCode is 0.
    FKeyCode = keyCode;
    FModifiers = modifiers;
    FIgnored = XCB_MOD_MASK_LOCK | numLock;
    if (inUse || failed) {
        Release();  // also the variants that were granted
        return inUse ? THotKeyStatus::InUse : THotKeyStatus::Unsupported;
    }
    FPressed = std::move(pressed);
    return THotKeyStatus::Registered;
}

bool TX11HotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (FKeyCode == 0 || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event that a client sent with SendEvent, so it is left out of the
    // comparison.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS) return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->detail != FKeyCode || key->event != FRoot) return false;
    constexpr unsigned kModifierBits = 0xff;
    // Ctrl+Shift with Num Lock on 0x10 arrives as 0x15; without the ignored bits 0x12 it is 0x05,
    // equal to FModifiers. An extra Alt would leave 0x0d and fail. Bits above 0xff are mouse
    // buttons.
    if ((key->state & kModifierBits & ~FIgnored) != FModifiers) return false;
    // Later, from the event loop: the dropper runs a modal loop of its own, which must not
    // run inside the X event dispatch.
    QTimer::singleShot(0, FReceiver.get(), [this] {
        if (FPressed) FPressed();
    });
    // True ends the event here, so Qt does not also treat it as ordinary typing.
    return true;
}

}  // namespace varnel::gui
