#include "platform/portalrequest.h"

#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>

namespace varnel::gui {

const QString TPortalRequest::kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString TPortalRequest::kObject = QStringLiteral("/org/freedesktop/portal/desktop");

namespace {

const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

}  // namespace

TPortalRequest::TPortalRequest(QDBusConnection bus, QObject* parent) : QObject(parent), FBus(std::move(bus)) {}

TPortalRequest::~TPortalRequest()
{
    Unsubscribe();
}

bool TPortalRequest::Subscribe(const QString& path)
{
    if (path == FSubscribed) return true;
    Unsubscribe();
    // Naming the service makes the bus deliver only signals sent by the portal itself, so
    // no other client on the bus can answer in its place.
    if (!FBus.connect(kService, path, kRequest, QStringLiteral("Response"), this, SLOT(Response(uint, QVariantMap))))
        return false;
    FSubscribed = path;
    return true;
}

void TPortalRequest::Unsubscribe()
{
    if (FSubscribed.isEmpty()) return;
    FBus.disconnect(kService, FSubscribed, kRequest, QStringLiteral("Response"), this,
                    SLOT(Response(uint, QVariantMap)));
    FSubscribed.clear();
}

void TPortalRequest::Response(uint response, const QVariantMap& results)
{
    FAnswered = true;
    FResponse = response;
    FResults = results;
    if (FLoop) FLoop->quit();
}

TPortalRequest::TAnswer TPortalRequest::Call(const QString& interface, const QString& method, QList<QVariant> arguments,
                                             int timeoutMs)
{
    TAnswer answer;
    FAnswered = false;
    FResults.clear();

    // The request object's path is known before the call: the sender's unique name with
    // '.' for '_' and without ':', then our token.
    const QString token = QStringLiteral("varnel%1").arg(QRandomGenerator::global()->generate());
    QString sender = FBus.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    Subscribe(kObject + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    QVariantMap options = arguments.isEmpty() ? QVariantMap() : arguments.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    arguments.append(options);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kObject, interface, method);
    call.setArguments(arguments);

    // Woken by the call's reply, by the Response signal or by the time running out; nothing
    // is polled.
    QEventLoop loop;
    FLoop = &loop;
    bool failed = false;
    QDBusPendingCallWatcher watcher(FBus.asyncCall(call, timeoutMs));
    connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        if (reply.isError()) {
            answer.CallError = reply.error().message();
            failed = true;
            loop.quit();
            return;
        }
        // Older portals choose the path themselves: follow the one they answered.
        Subscribe(reply.value().path());
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    FLoop = nullptr;
    Unsubscribe();

    if (failed) return answer;
    answer.Answered = FAnswered;
    answer.Response = FResponse;
    answer.Results = FResults;
    return answer;
}

}  // namespace varnel::gui
