/*
 * Binds one system-wide shortcut through the GlobalShortcuts portal and runs a callback when it
 * fires. Register closes any earlier session, creates a new one, binds the shortcut in it and
 * keeps the callback; Activated then filters the portal's signals and queues the callback.
 * FSession holds the live session's path and FPressed the callback, and CloseSession clears both.
 * Each portal request waits in an event loop, so other handlers can run while Register is under
 * way.
 */
#include "platform/portalhotkey.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QRandomGenerator>
#include <QTimer>

#include "platform/keysyms.h"
#include "platform/portalrequest.h"

namespace varnel::gui {

namespace {

const QString kGlobalShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
constexpr uint kResponseSuccess = 0;

}  // namespace

QDBusArgument& operator<<(QDBusArgument& arg, const TPortalShortcut& s)
{
    // The order of the fields is the wire format, (sa{sv}); operator>> must read them in the same
    // order.
    arg.beginStructure();
    arg << s.Id << s.Properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, TPortalShortcut& s)
{
    arg.beginStructure();
    arg >> s.Id >> s.Properties;
    arg.endStructure();
    return arg;
}

void RegisterPortalShortcutTypes()
{
    // The list's D-Bus signature is built from the element's, so both types must be known before
    // BindShortcuts is sent.
    qDBusRegisterMetaType<TPortalShortcut>();
    qDBusRegisterMetaType<QList<TPortalShortcut>>();
}

const QString TPortalHotKey::kShortcutId = QStringLiteral("dropper");

TPortalHotKey::TPortalHotKey(QDBusConnection bus, int timeoutMs, QObject* parent)
    : QObject(parent), FBus(std::move(bus)), FTimeout(timeoutMs)
{
    RegisterPortalShortcutTypes();
}

TPortalHotKey::~TPortalHotKey()
{
    CloseSession();
}

void TPortalHotKey::CloseSession()
{
    // Cleared even without a session: a callback already queued by Activated then finds nothing to
    // run.
    FPressed = nullptr;
    if (FSession.isEmpty()) return;
    // Closing the session unbinds its shortcuts; nobody waits for the answer.
    QDBusMessage close = QDBusMessage::createMethodCall(
        TPortalRequest::kService, FSession, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close"));
    FBus.call(close, QDBus::NoBlock);
    FSession.clear();
}

THotKeyStatus TPortalHotKey::Register(int shortCut, std::function<void()> pressed)
{
    // Goes first, so after a failure below the old combination is no longer bound either.
    CloseSession();
    if (shortCut == 0) return THotKeyStatus::Cleared;
    const QString trigger = QString::fromStdString(ShortcutTrigger(shortCut));
    if (trigger.isEmpty() || !FBus.isConnected()) return THotKeyStatus::Unsupported;

    QVariantMap sessionOptions;
    sessionOptions.insert(QStringLiteral("session_handle_token"),
                          QStringLiteral("varnel%1").arg(QRandomGenerator::global()->generate()));
    TPortalRequest create(FBus);
    const TPortalRequest::TAnswer created =
        create.Call(kGlobalShortcuts, QStringLiteral("CreateSession"), {sessionOptions}, FTimeout);
    // No portal, or one without global shortcuts: nothing on this desktop can do it.
    if (!created.Answered || created.Response != kResponseSuccess) return THotKeyStatus::Unsupported;
    const QString session = created.Results.value(QStringLiteral("session_handle")).toString();
    if (session.isEmpty()) return THotKeyStatus::Unsupported;
    // Stored before binding, so that CloseSession has a path to close when the bind fails.
    FSession = session;

    // One subscription serves later sessions too, since Activated compares the session; a failed
    // connect is tried again at the next Register.
    if (!FListening)
        FListening = FBus.connect(TPortalRequest::kService, TPortalRequest::kObject, kGlobalShortcuts,
                                  QStringLiteral("Activated"), this,
                                  SLOT(Activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));

    TPortalShortcut shortcut{kShortcutId, {}};
    shortcut.Properties.insert(QStringLiteral("description"), QStringLiteral("Pick a colour from the screen"));
    shortcut.Properties.insert(QStringLiteral("preferred_trigger"), trigger);
    const QList<TPortalShortcut> shortcuts{shortcut};
    TPortalRequest bind(FBus);
    const TPortalRequest::TAnswer bound = bind.Call(
        kGlobalShortcuts, QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(session)), QVariant::fromValue(shortcuts), QString(), QVariantMap()},
        FTimeout);
    if (!bound.Answered || bound.Response != kResponseSuccess) {
        CloseSession();
        return THotKeyStatus::Unsupported;
    }
    // The desktop leaves out a shortcut whose combination is taken.
    QList<TPortalShortcut> granted;
    if (const QVariant v = bound.Results.value(QStringLiteral("shortcuts")); v.canConvert<QDBusArgument>())
        v.value<QDBusArgument>() >> granted;
    const bool ours =
        std::any_of(granted.begin(), granted.end(), [](const TPortalShortcut& s) { return s.Id == kShortcutId; });
    if (!ours) {
        CloseSession();
        return THotKeyStatus::InUse;
    }
    // Set last: an activation that arrives during the bind finds FPressed empty and is ignored.
    FPressed = std::move(pressed);
    return THotKeyStatus::Registered;
}

void TPortalHotKey::Activated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong, const QVariantMap&)
{
    if (FSession.isEmpty() || session.path() != FSession || shortcutId != kShortcutId || !FPressed) return;
    // Later, from the event loop: the dropper runs a modal loop of its own.
    QTimer::singleShot(0, this, [this] {
        // FPressed is read when the timer fires, not when the signal came, and copied so that a
        // Register inside the callback cannot destroy the function while it runs.
        if (std::function<void()> pressed = FPressed) pressed();
    });
}

}  // namespace varnel::gui
