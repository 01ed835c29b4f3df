// The hot key through the desktop portal's GlobalShortcuts, against a fake portal on a
// private session bus: a granted key and its presses, a key the desktop leaves out, a
// refusal, no portal at all, changing the key, and presses that are not the portal's.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QTest>

#include "options/shortcut.h"
#include "platform/portalhotkey.h"
#include "privatebus.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

enum class TBind { Grant, LeaveOut, Refuse };

// A portal that answers CreateSession and BindShortcuts as told, and records what it was
// asked. Handles raw messages, so it reads the shortcut list as it is on the bus.
class TFakeShortcutsPortal : public QDBusVirtualObject {
public:
    explicit TFakeShortcutsPortal(QDBusConnection bus) : FBus(std::move(bus)) {}

    TBind Bind = TBind::Grant;
    QStringList Triggers;       // preferred_trigger of each BindShortcuts
    QStringList BoundSessions;  // the session of each BindShortcuts
    QStringList Closed;         // sessions closed

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        const QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        if (message.interface() == "org.freedesktop.portal.Session" && member == "Close") {
            Closed << message.path();
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != kInterface) return false;
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().constLast());
        const QString request = kObject + "/request/" + sender + "/" + options.value("handle_token").toString();
        if (member == "CreateSession") {
            const QString session =
                kObject + "/session/" + sender + "/" + options.value("session_handle_token").toString();
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            Answer(request, 0, {{"session_handle", session}});
            return true;
        }
        if (member == "BindShortcuts") {
            BoundSessions << qdbus_cast<QDBusObjectPath>(message.arguments().at(0)).path();
            const auto asked = qdbus_cast<QList<TPortalShortcut>>(message.arguments().at(1));
            for (const TPortalShortcut& s : asked) Triggers << s.Properties.value("preferred_trigger").toString();
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            const QString id = asked.isEmpty() ? QString() : asked.first().Id;
            AnswerShortcuts(request, Bind == TBind::Refuse ? 1 : 0, Bind == TBind::Grant ? id : QString());
            return true;
        }
        return false;
    }

    // Sends Activated as the portal would, or from another client on the bus.
    static void Activate(QDBusConnection& from, const QString& session, const QString& id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kObject, kInterface, "Activated");
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
        from.send(signal);
    }

private:
    void Answer(const QString& path, uint code, const QVariantMap& results)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
        signal << code << results;
        FBus.send(signal);
    }
    // Response(u, {"shortcuts": a(sa{sv})}) holding `id` when it is not empty.
    void AnswerShortcuts(const QString& path, uint code, const QString& id)
    {
        QList<TPortalShortcut> granted;
        if (!id.isEmpty()) granted.append({id, {{"trigger_description", "Ctrl+Alt+P"}}});
        Answer(path, code, {{"shortcuts", QVariant::fromValue(granted)}});
    }

    QDBusConnection FBus;
};

constexpr int kCtrlAltP = kShortCutCtrl | kShortCutAlt | 'P';
constexpr int kShiftF9 = kShortCutShift | 0x78;

}  // namespace

class PortalHotKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void pressesComeOnlyFromThePortalForOurSession();
    void changingTheKeyClosesTheOldSession();
    void noPortalMeansUnsupported();

private:
    QDBusConnection Connect(const QString& name) { return FBus.Connect(name); }

    TPrivateBus FBus;
    std::unique_ptr<TFakeShortcutsPortal> FPortal;
};

void PortalHotKeyTest::initTestCase()
{
    VARNEL_START_PRIVATE_BUS(FBus);
    QDBusConnection service = Connect("portal");
    FPortal = std::make_unique<TFakeShortcutsPortal>(service);
    QVERIFY(service.registerVirtualObject(kObject, FPortal.get(), QDBusConnection::SubPath));
    QVERIFY(service.registerService(kService));
}

void PortalHotKeyTest::cleanupTestCase()
{
    FPortal.reset();
    FBus.Stop();
}

void PortalHotKeyTest::answers_data()
{
    QTest::addColumn<int>("bind");
    QTest::addColumn<int>("status");
    QTest::newRow("granted") << int(TBind::Grant) << int(THotKeyStatus::Registered);
    QTest::newRow("taken: left out of the answer") << int(TBind::LeaveOut) << int(THotKeyStatus::InUse);
    QTest::newRow("refused by the user") << int(TBind::Refuse) << int(THotKeyStatus::Unsupported);
}

void PortalHotKeyTest::answers()
{
    QFETCH(int, bind);
    QFETCH(int, status);
    FPortal->Bind = TBind(bind);
    FPortal->Triggers.clear();
    FPortal->Closed.clear();
    TPortalHotKey hotKey(Connect("client"), 2000);
    QCOMPARE(int(hotKey.Register(kCtrlAltP, [] {})), status);
    QCOMPARE(FPortal->Triggers, QStringList{"CTRL+ALT+p"});
    // A session that holds nothing is not left open.
    QCOMPARE(hotKey.Session().isEmpty(), status != int(THotKeyStatus::Registered));
    QCOMPARE(FPortal->Closed.size(), status == int(THotKeyStatus::Registered) ? 0 : 1);
}

void PortalHotKeyTest::pressesComeOnlyFromThePortalForOurSession()
{
    FPortal->Bind = TBind::Grant;
    TPortalHotKey hotKey(Connect("client"), 2000);
    int presses = 0;
    QCOMPARE(hotKey.Register(kCtrlAltP, [&] { ++presses; }), THotKeyStatus::Registered);
    const QString session = hotKey.Session();
    QVERIFY(session.startsWith(kObject + "/session/"));

    QDBusConnection impostor = Connect("impostor");
    QDBusConnection portal = Connect("portal");
    TFakeShortcutsPortal::Activate(impostor, session, TPortalHotKey::kShortcutId);
    TFakeShortcutsPortal::Activate(portal, kObject + "/session/other", TPortalHotKey::kShortcutId);
    TFakeShortcutsPortal::Activate(portal, session, "another-shortcut");
    TFakeShortcutsPortal::Activate(portal, session, TPortalHotKey::kShortcutId);
    QTRY_COMPARE(presses, 1);
    QTest::qWait(200);  // the others, had they counted, would be in by now
    QCOMPARE(presses, 1);
}

void PortalHotKeyTest::changingTheKeyClosesTheOldSession()
{
    FPortal->Bind = TBind::Grant;
    FPortal->Triggers.clear();
    FPortal->Closed.clear();
    TPortalHotKey hotKey(Connect("client"), 2000);
    int presses = 0;
    QCOMPARE(hotKey.Register(kCtrlAltP, [&] { ++presses; }), THotKeyStatus::Registered);
    const QString first = hotKey.Session();
    QCOMPARE(hotKey.Register(kShiftF9, [&] { ++presses; }), THotKeyStatus::Registered);
    QCOMPARE(FPortal->Triggers, (QStringList{"CTRL+ALT+p", "SHIFT+F9"}));
    // Earlier tests' sessions may still be closing: look for ours only.
    QTRY_VERIFY(FPortal->Closed.contains(first));
    QVERIFY(hotKey.Session() != first);
    QVERIFY(!FPortal->Closed.contains(hotKey.Session()));

    // A press for the session that was closed comes too late to count.
    QDBusConnection portal = Connect("portal");
    TFakeShortcutsPortal::Activate(portal, first, TPortalHotKey::kShortcutId);
    QTest::qWait(200);
    QCOMPARE(presses, 0);

    const QString second = hotKey.Session();
    QCOMPARE(hotKey.Register(0, {}), THotKeyStatus::Cleared);
    QTRY_VERIFY(FPortal->Closed.contains(second));
}

void PortalHotKeyTest::noPortalMeansUnsupported()
{
    QDBusConnection service = Connect("portal");
    QVERIFY(service.unregisterService(kService));
    TPortalHotKey hotKey(Connect("client"), 20000);
    QElapsedTimer clock;
    clock.start();
    const THotKeyStatus status = hotKey.Register(kCtrlAltP, [] {});
    QVERIFY(service.registerService(kService));
    QCOMPARE(status, THotKeyStatus::Unsupported);
    QVERIFY(clock.elapsed() < 10000);  // the failed call ends the wait, not the timeout
}

QTEST_MAIN(PortalHotKeyTest)
#include "portalhotkey_test.moc"
