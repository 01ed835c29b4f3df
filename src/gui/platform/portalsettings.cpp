#include "platform/portalsettings.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QTimer>

#include "platform/portalrequest.h"

namespace varnel::gui {

namespace {

const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kReadOne = QStringLiteral("ReadOne");
const QString kRead = QStringLiteral("Read");
// A portal that is started on demand takes a moment; a stuck one must not hold the window.
constexpr int kCallTimeout = 5000;

}  // namespace

TPortalSettings::TPortalSettings(QDBusConnection bus, QObject* parent) : QObject(parent), FBus(std::move(bus)) {}

TPortalSettings::~TPortalSettings()
{
    if (FSubscribed)
        FBus.disconnect(TPortalRequest::kService, TPortalRequest::kObject, kSettings, QStringLiteral("SettingChanged"),
                        this, SLOT(SettingChanged(QString, QString, QDBusVariant)));
}

std::optional<unsigned> TPortalSettings::SchemeFromReply(const QVariant& reply)
{
    QVariant value = reply;
    // Read of old portals wraps the value once more; two levels are all there is.
    for (int depth = 0; depth < 2 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        value = qvariant_cast<QDBusVariant>(value).variant();
    if (value.metaType() != QMetaType::fromType<uint>()) return std::nullopt;
    return value.toUInt();
}

void TPortalSettings::Start()
{
    if (!FBus.isConnected()) {
        Settle(std::nullopt);
        return;
    }
    // The bus finds the slot by its argument types' names, which a type declared to the
    // meta-type system only has once it is registered.
    qRegisterMetaType<QDBusVariant>();
    // Naming the service lets only the portal itself tell us of a change.
    FSubscribed =
        FBus.connect(TPortalRequest::kService, TPortalRequest::kObject, kSettings, QStringLiteral("SettingChanged"),
                     this, SLOT(SettingChanged(QString, QString, QDBusVariant)));
    Ask(kReadOne);
}

void TPortalSettings::Ask(const QString& method)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(TPortalRequest::kService, TPortalRequest::kObject, kSettings, method);
    call << kAppearance << kColorScheme;
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call, kCallTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (reply.isError()) {
            // ReadOne is only in newer portals; Read is in every one.
            if (method == kReadOne && reply.error().type() == QDBusError::UnknownMethod)
                Ask(kRead);
            else
                Settle(std::nullopt);
            return;
        }
        Settle(SchemeFromReply(QVariant::fromValue(reply.value())));
    });
}

void TPortalSettings::Settle(std::optional<unsigned> value)
{
    const bool first = !FAnswered;
    FAnswered = true;
    if (!FHeardChange && value != FColorScheme) {
        FColorScheme = value;
        emit ColorSchemeChanged();
    }
    if (first) emit Answered();
}

bool TPortalSettings::WaitForAnswer(int timeoutMs)
{
    if (FAnswered) return true;
    QEventLoop loop;
    connect(this, &TPortalSettings::Answered, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return FAnswered;
}

void TPortalSettings::SettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != kAppearance || key != kColorScheme) return;
    const std::optional<unsigned> scheme = SchemeFromReply(QVariant::fromValue(value));
    FHeardChange = true;
    if (scheme == FColorScheme) return;
    FColorScheme = scheme;
    emit ColorSchemeChanged();
}

}  // namespace varnel::gui
