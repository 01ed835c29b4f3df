#include "tools/dropperrunner.h"

#include <QDBusConnection>
#include <QGuiApplication>

#include "app/mainform.h"
#include "platform/platform.h"
#include "language/portalfailuretext.h"
#include "platform/portalscreenshot.h"
#include "platform/waylandsession.h"
#include "tools/dropperform.h"
#include "tools/screendropper.h"

namespace varnel::gui {

int RunPortalDropper(TMainForm& form, TPlatform& platform, int zoom, QWidget* owner, const QDBusConnection& bus,
                     int timeoutMs)
{
    TPortalScreenshot portal(bus);
    const TPortalScreenshot::TResult shot = portal.Take(timeoutMs);
    // With no image, the reason is shown and the zoom returns unchanged.
    if (shot.Image.isNull()) {
        const std::string why =
            PortalFailureText(form.Messages(), TPortalRequestKind::Screenshot, shot.Failure, shot.Detail.toStdString());
        platform.MessageBox(form.Messages().msgDropperNoPortalShot + "\n" + why, TMsgIcon::Warning, TMsgButtons::OK);
        return zoom;
    }
    TScreenDropper dropper(form, owner);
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
    // False also for a grab of zero width or height.
    if (!dropper.FormCreate()) {
        platform.MessageBox(form.Messages().msgDropperNoScreen, TMsgIcon::Warning, TMsgButtons::OK);
        return zoom;
    }
    dropper.SetZoom(zoom);
    dropper.ShowModal();
    // Read after the modal loop ends, so it includes zoom changes made while the lens was open.
    return dropper.Logic().Zoom();
}

}  // namespace varnel::gui
