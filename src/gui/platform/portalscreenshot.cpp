#include "platform/portalscreenshot.h"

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

}  // namespace varnel::gui
