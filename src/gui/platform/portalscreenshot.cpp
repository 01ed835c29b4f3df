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

// Why a request's answer brought nothing; None when the portal answered with success.
TPortalFailure AnswerFailure(const TPortalRequest::TAnswer& answer)
{
    if (!answer.CallError.isEmpty()) return TPortalFailure::CallFailed;
    if (!answer.Answered) return TPortalFailure::NoAnswer;
    if (answer.Response == kResponseCancelled) return TPortalFailure::Cancelled;
    if (answer.Response != kResponseSuccess) return TPortalFailure::Refused;
    return TPortalFailure::None;
}

}  // namespace

TPortalScreenshot::TPortalScreenshot(QDBusConnection bus, QObject* parent) : QObject(parent), FBus(std::move(bus)) {}

TPortalScreenshot::TResult TPortalScreenshot::Take(int timeoutMs)
{
    TResult result;
    if (!FBus.isConnected()) {
        result.Failure = TPortalFailure::NoBus;
        return result;
    }
    QVariantMap options;
    options.insert(QStringLiteral("interactive"), false);
    options.insert(QStringLiteral("modal"), true);
    TPortalRequest request(FBus);
    const TPortalRequest::TAnswer answer =
        request.Call(kScreenshot, QStringLiteral("Screenshot"), {QString(), options}, timeoutMs);

    result.Failure = AnswerFailure(answer);
    if (result.Failure != TPortalFailure::None) {
        result.Detail = answer.CallError;  // the bus's reason, when the call itself failed
        return result;
    }
    const QUrl uri(answer.Results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile()) {
        result.Failure = TPortalFailure::NotLocalFile;
        return result;
    }
    const QFileInfo file(uri.toLocalFile());
    if (!file.isFile() || file.size() > kMaxImageBytes) {
        result.Failure = TPortalFailure::FileUnreadable;
        return result;
    }
    QImageReader reader(file.absoluteFilePath());
    result.Image = reader.read();
    if (result.Image.isNull()) {
        result.Failure = TPortalFailure::ImageUnreadable;
        result.Detail = reader.errorString();
    }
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
    // An error reply, a timeout included, counts as no picker.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    // Get answers with a variant, hence the unwrapping; a value that is no number becomes 0, and 0
    // >= 2 is false.
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toUInt() >= kPickColorVersion;
}

TPortalScreenshot::TPick TPortalScreenshot::PickColor(int timeoutMs)
{
    TPick pick;
    if (!FBus.isConnected()) {
        pick.Failure = TPortalFailure::NoBus;
        return pick;
    }
    TPortalRequest request(FBus);
    const TPortalRequest::TAnswer answer =
        request.Call(kScreenshot, QStringLiteral("PickColor"), {QString(), QVariantMap()}, timeoutMs);
    pick.Failure = AnswerFailure(answer);
    if (pick.Failure != TPortalFailure::None) {
        pick.Detail = answer.CallError;  // the bus's reason, when the call itself failed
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
            pick.Failure = TPortalFailure::NoColor;
            return pick;
        }
    }
    pick.Color = QColor::fromRgbF(float(rgb[0]), float(rgb[1]), float(rgb[2]));
    return pick;
}

}  // namespace varnel::gui
