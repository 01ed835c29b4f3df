#include "tools/dropperrunner.h"

#include <QDBusConnection>
#include <QGuiApplication>

#include "platform/platform.h"
#include "platform/portalscreenshot.h"
#include "tools/dropperform.h"
#include "tools/dropperscreenform.h"

namespace varnel::gui {

bool IsWaylandSession()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int RunPortalDropper(TMainForm& form, TPlatform& platform, int zoom, QWidget* owner, const QDBusConnection& bus,
                      int timeoutMs)
{
    TPortalScreenshot portal(bus);
    const TPortalScreenshot::TResult shot = portal.Take(timeoutMs);
    if (shot.Image.isNull()) {
        platform.MessageBox("The screen dropper cannot run: on Wayland only the desktop portal may take a "
                            "picture of the screen, and it gave none.\n" + shot.Error.toStdString(),
                            TMsgIcon::Warning, TMsgButtons::OK);
        return zoom;
    }
    TDropperScreenForm dropper(form, owner);
    dropper.FormCreate(shot.Image);
    dropper.SetZoom(zoom);
    dropper.ShowModal();
    return dropper.Logic().Zoom();
}

int RunDropperWindow(TMainForm& form, TPlatform& platform, int zoom, QWidget* owner)
{
    if (IsWaylandSession())
        return RunPortalDropper(form, platform, zoom, owner, QDBusConnection::sessionBus(),
                                TPortalScreenshot::kDefaultTimeout);
    TDropperForm dropper(form, platform, owner);
    if (!dropper.FormCreate()) {
        platform.MessageBox("The screen dropper cannot run: the window system gave no picture of the screen.",
                            TMsgIcon::Warning, TMsgButtons::OK);
        return zoom;
    }
    dropper.SetZoom(zoom);
    dropper.ShowModal();
    return dropper.Logic().Zoom();
}

}  // namespace varnel::gui
