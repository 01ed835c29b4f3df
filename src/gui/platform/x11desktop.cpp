/*
 * Finds the desktop's rectangle and monitors, and moves the pointer, by talking to the X server
 * over the connection Qt already holds. DesktopLayout starts from Qt's screens and turns to
 * QueryX11Desktop only where Qt does not scale. Off X11 the native interface is null, so the query
 * returns empty rectangles and the warp returns false.
 */
#include "platform/x11desktop.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>
#include <xcb/xinerama.h>

namespace varnel::gui {

namespace {

// xcb hands out replies in malloc memory, which has to go back through free, not delete.
struct TFree {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using TReply = std::unique_ptr<T, TFree>;

QList<QRect> XineramaHeads(xcb_connection_t* c)
{
    QList<QRect> heads;
    TReply<xcb_xinerama_is_active_reply_t> active(xcb_xinerama_is_active_reply(c, xcb_xinerama_is_active(c), nullptr));
    if (!active || !active->state) return heads;
    TReply<xcb_xinerama_query_screens_reply_t> screens(
        xcb_xinerama_query_screens_reply(c, xcb_xinerama_query_screens(c), nullptr));
    if (!screens) return heads;
    const xcb_xinerama_screen_info_t* info = xcb_xinerama_query_screens_screen_info(screens.get());
    const int count = xcb_xinerama_query_screens_screen_info_length(screens.get());
    for (int i = 0; i < count; ++i) heads.push_back(QRect(info[i].x_org, info[i].y_org, info[i].width, info[i].height));
    // A single head says no more than the root rectangle does, so it counts as no list.
    if (heads.size() < 2) heads.clear();
    return heads;
}

}  // namespace

TX11Desktop QueryX11Desktop()
{
    TX11Desktop out;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return out;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return out;
    out.Root = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    out.Monitors = XineramaHeads(c);
    return out;
}

TDesktopLayout DesktopLayout()
{
    TDesktopLayout out;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) out.Desktop = primary->virtualGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) out.Monitors.push_back(screen->geometry());
    // Qt scales logical pixels on HiDPI screens; the X server's figures are device pixels,
    // so they are only taken where Qt does not scale.
    if (primary && primary->devicePixelRatio() != 1.0) return out;
    const TX11Desktop x11 = QueryX11Desktop();
    // With Qt at 1280x800 and a root of 2560x800, contains is false and the root is taken; a root
    // of equal size leaves Qt's figures.
    if (x11.Root.isEmpty() || out.Desktop.contains(x11.Root)) return out;
    out.Desktop = x11.Root;
    // Without heads the whole root stands as one monitor, so the list is not empty here.
    out.Monitors = x11.Monitors.isEmpty() ? QList<QRect>{x11.Root} : x11.Monitors;
    return out;
}

bool WarpX11Pointer(QPoint p)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;
    // No source window and a zero source rectangle make the move unconditional; with the root as
    // destination, p counts from the root's corner.
    xcb_warp_pointer(c, XCB_NONE, screen->root, 0, 0, 0, 0, static_cast<std::int16_t>(p.x()),
                     static_cast<std::int16_t>(p.y()));
    // xcb only queues the request; without the flush the pointer could stay put until something
    // else is sent.
    xcb_flush(c);
    return true;
}

}  // namespace varnel::gui
