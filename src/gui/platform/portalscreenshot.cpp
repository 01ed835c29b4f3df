#include "platform/portalscreenshot.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace varnel::gui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kResponseSuccess = 0;
constexpr uint kResponseCancelled = 1;
// A screenshot is a few megabytes; anything far larger is not a picture of a screen.
constexpr qint64 kMaxImageBytes = 512LL * 1024 * 1024;

}  // namespace

TPortalScreenshot::TPortalScreenshot(QDBusConnection bus, QObject* parent) : QObject(parent), FBus(std::move(bus)) {}

bool TPortalScreenshot::Subscribe(const QString& path)
{
    if (path == FSubscribed) return true;
    Unsubscribe();
    // Naming the service makes the bus deliver only signals sent by the portal itself, so
    // no other client on the bus can answer in its place.
    if (!FBus.connect(kService, path, kRequest, QStringLiteral("Response"), this,
                      SLOT(Response(uint, QVariantMap))))
        return false;
    FSubscribed = path;
    return true;
}

void TPortalScreenshot::Unsubscribe()
{
    if (FSubscribed.isEmpty()) return;
    FBus.disconnect(kService, FSubscribed, kRequest, QStringLiteral("Response"), this,
                    SLOT(Response(uint, QVariantMap)));
    FSubscribed.clear();
}

void TPortalScreenshot::Response(uint response, const QVariantMap& results)
{
    FAnswered = true;
    FResponse = response;
    FResults = results;
}

TPortalScreenshot::TResult TPortalScreenshot::Take(int timeoutMs)
{
    TResult result;
    if (!FBus.isConnected()) {
        result.Error = tr("There is no session bus to reach the desktop portal.");
        return result;
    }
    FAnswered = false;
    FResults.clear();

    // The request object's path is known before the call: the sender's unique name with
    // '.' for '_' and without ':', then our token.
    const QString token = QStringLiteral("varnel%1").arg(QRandomGenerator::global()->generate());
    QString sender = FBus.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString expected = kObject + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    Subscribe(expected);

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kObject, kScreenshot, QStringLiteral("Screenshot"));
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("interactive"), false);
    options.insert(QStringLiteral("modal"), true);
    call << QString() << options;

    QElapsedTimer clock;
    clock.start();
    QDBusPendingReply<QDBusObjectPath> reply = FBus.asyncCall(call, timeoutMs);
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(20);
    bool handleFollowed = false;
    connect(&tick, &QTimer::timeout, &loop, [&] {
        if (reply.isFinished() && !reply.isError() && !handleFollowed) {
            // Older portals choose the path themselves: follow the one they answered.
            handleFollowed = true;
            Subscribe(reply.value().path());
        }
        if (FAnswered || clock.elapsed() >= timeoutMs || (reply.isFinished() && reply.isError())) loop.quit();
    });
    tick.start();
    loop.exec();
    tick.stop();
    Unsubscribe();

    if (reply.isFinished() && reply.isError()) {
        result.Error = tr("The desktop portal did not answer the screenshot request (%1).").arg(reply.error().message());
        return result;
    }
    if (!FAnswered) {
        result.Error = tr("The desktop portal did not answer the screenshot request in time.");
        return result;
    }
    if (FResponse == kResponseCancelled) {
        result.Error = tr("The screenshot was cancelled.");
        return result;
    }
    if (FResponse != kResponseSuccess) {
        result.Error = tr("The desktop portal refused the screenshot.");
        return result;
    }
    const QUrl uri(FResults.value(QStringLiteral("uri")).toString());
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

}  // namespace varnel::gui
