#pragma once

class QDBusConnection;
class QWidget;

namespace varnel {
class TMainForm;
class TPlatform;
}  // namespace varnel

namespace varnel::gui {

// Runs one use of the screen dropper and returns when it closes. This is the one place that
// chooses how the screen is read: the platform's snapshot and the round window that follows
// the pointer, or on Wayland the desktop portal's picture and a full-screen window over it.
// When neither gives a picture the user is told why. Returns the zoom factor the user left
// the dropper at.
int RunDropperWindow(TMainForm& form, TPlatform& platform, int zoom, QWidget* owner);

// The Wayland way: the portal's picture on `bus` and the full-screen dropper over it; the user
// is told why when the portal gives no picture within `timeoutMs`.
int RunPortalDropper(TMainForm& form, TPlatform& platform, int zoom, QWidget* owner, const QDBusConnection& bus,
                     int timeoutMs);

}  // namespace varnel::gui
