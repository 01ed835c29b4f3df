#pragma once

#include <functional>
#include <memory>

#include <QAbstractNativeEventFilter>
#include <QObject>

#include "platform/platform.h"

struct xcb_connection_t;

namespace varnel::gui {

// A system-wide key combination on X11: a passive grab of the key on the root window, so
// the X server hands the press to us whichever window has the keyboard. Caps Lock and
// Num Lock change the modifier state a press carries, so the key is grabbed once for each
// of their four combinations.
class TX11HotKey final : public QAbstractNativeEventFilter {
public:
    // Null when the program does not run on X11.
    static std::unique_ptr<TX11HotKey> Create();
    ~TX11HotKey() override;

    // Grabs a shortcut word in place of the one before; 0 only releases that one.
    THotKeyStatus Register(int shortCut, std::function<void()> pressed);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    TX11HotKey(xcb_connection_t* connection, unsigned root);
    void Release();
    // The modifier bit that Num Lock sets on this keyboard; 0 when it has none.
    unsigned NumLockMask() const;

    xcb_connection_t* FConnection;
    unsigned FRoot;
    unsigned FKeyCode = 0;  // 0: nothing grabbed
    unsigned FModifiers = 0;
    unsigned FIgnored = 0;  // Caps Lock and Num Lock bits
    std::function<void()> FPressed;
    // Presses are handed on through it; one queued before the key changed or this went
    // away is dropped with it.
    std::unique_ptr<QObject> FReceiver = std::make_unique<QObject>();
};

}  // namespace varnel::gui
