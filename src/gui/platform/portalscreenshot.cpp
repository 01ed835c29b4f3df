#include "platform/portalscreenshot.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include "platform/portalrequest.h"

namespace varnel::gui {

namespace {

const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
constexpr uint kResponseSuccess = 0;
constexpr uint kResponseCancelled = 1;
// A screenshot is a few megabytes; anything far larger is not a picture of a screen.
constexpr qint64 kMaxImageBytes = 512LL * 1024 * 1024;
constexpr uint kPickColorVersion = 2;
constexpr int kVersionTimeout = 2000;  // ms: a local property, answered at once or never

}  // namespace

TPortalScreenshot::TPortalScreenshot(QDBusConnection bus, QObject* parent) : QObject(parent), FBus(std::move(bus)) {}

TPortalScreenshot::TResult TPortalScreenshot::Take(int timeoutMs)
{
    TResult result;
    if (!FBus.isConnected()) {
        result.Error = tr("There is no session bus to reach the desktop portal.");
        return result;
    }
    QVariantMap options;
    options.insert(QStringLiteral("interactive"), false);
    options.insert(QStringLiteral("modal"), true);
    TPortalRequest request(FBus);
    const TPortalRequest::TAnswer answer =
        request.Call(kScreenshot, QStringLiteral("Screenshot"), {QString(), options}, timeoutMs);

    if (!answer.CallError.isEmpty()) {
        result.Error = tr("The desktop portal did not answer the screenshot request (%1).").arg(answer.CallError);
        return result;
    }
    if (!answer.Answered) {
        result.Error = tr("The desktop portal did not answer the screenshot request in time.");
        return result;
    }
    if (answer.Response == kResponseCancelled) {
        result.Error = tr("The screenshot was cancelled.");
        return result;
    }
    if (answer.Response != kResponseSuccess) {
        result.Error = tr("The desktop portal refused the screenshot.");
        return result;
    }
    const QUrl uri(answer.Results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile()) {
        result.Error = tr("The desktop portal answered with a screenshot that is not a local file.");
        return result;
    }
    const QFileInfo file(uri.toLocalFile());
    if (!file.isFile() || file.size() > kMaxImageBytes) {
        result.Error = tr("The screenshot file of the desktop portal cannot be read.");
        return result;
    }
    QImageReader reader(file.absoluteFilePath());
    result.Image = reader.read();
    if (result.Image.isNull())
        result.Error = tr("The screenshot file of the desktop portal cannot be read (%1).").arg(reader.errorString());
    return result;
}

bool TPortalScreenshot::OffersPickColor()
{
    if (!FBus.isConnected()) return false;
    QDBusMessage get =
        QDBusMessage::createMethodCall(TPortalRequest::kService, TPortalRequest::kObject,
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    // Events go on while waiting, as they do for the requests: the window keeps painting.
    const QDBusMessage reply = FBus.call(get, QDBus::BlockWithGui, kVersionTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toUInt() >= kPickColorVersion;
}

TPortalScreenshot::TPick TPortalScreenshot::PickColor(int timeoutMs)
{
    TPick pick;
    if (!FBus.isConnected()) {
        pick.Error = tr("There is no session bus to reach the desktop portal.");
        return pick;
    }
    TPortalRequest request(FBus);
    const TPortalRequest::TAnswer answer =
        request.Call(kScreenshot, QStringLiteral("PickColor"), {QString(), QVariantMap()}, timeoutMs);
    if (!answer.CallError.isEmpty()) {
        pick.Error = tr("The desktop portal did not answer the colour pick (%1).").arg(answer.CallError);
        return pick;
    }
    if (!answer.Answered) {
        pick.Error = tr("The desktop portal did not answer the colour pick in time.");
        return pick;
    }
    if (answer.Response == kResponseCancelled) return pick;
    if (answer.Response != kResponseSuccess) {
        pick.Error = tr("The desktop portal refused the colour pick.");
        return pick;
    }
    // The colour comes as three doubles from 0 to 1, (ddd) on the bus.
    const QDBusArgument color = answer.Results.value(QStringLiteral("color")).value<QDBusArgument>();
    double rgb[3] = {-1, -1, -1};
    if (color.currentType() == QDBusArgument::StructureType) {
        color.beginStructure();
        for (double& channel : rgb)
            if (!color.atEnd()) color >> channel;
        color.endStructure();
    }
    for (const double channel : rgb) {
        if (!(channel >= 0.0 && channel <= 1.0)) {
            pick.Error = tr("The desktop portal answered the colour pick with no colour.");
            return pick;
        }
    }
    pick.Color = QColor::fromRgbF(float(rgb[0]), float(rgb[1]), float(rgb[2]));
    return pick;
}

}  // namespace varnel::gui
