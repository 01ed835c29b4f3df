#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

// A D-Bus daemon of the test's own, so that the fake portals on it never meet the desktop's. Its
// configuration names no service directories: with the standard session one, a desktop's installed
// portal would be started on this bus the first time a client asks for it, and take the names the
// fake portals want. Connections are named: a fake portal's own, an impostor's, the client's.
class TPrivateBus {
public:
    enum class TStart { Started, NoDaemon, NoAddress };

    TStart Start()
    {
        FDaemon.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=" VARNEL_TEST_DATA "/dbus/private-session.conf"), "--nofork",
                       "--print-address=1"});
        if (!FDaemon.waitForStarted(5000)) return TStart::NoDaemon;
        QElapsedTimer clock;
        clock.start();
        while (!FDaemon.canReadLine() && clock.elapsed() < 5000) FDaemon.waitForReadyRead(100);
        FAddress = QString::fromUtf8(FDaemon.readLine()).trimmed();
        return FAddress.isEmpty() ? TStart::NoAddress : TStart::Started;
    }

    QDBusConnection Connect(const QString& name)
    {
        if (!FNames.contains(name)) FNames << name;
        return QDBusConnection::connectToBus(FAddress, name);
    }

    // Every connection made closed and the daemon ended; objects served on it must be gone.
    void Stop()
    {
        for (const QString& name : FNames) QDBusConnection::disconnectFromBus(name);
        FNames.clear();
        if (FDaemon.state() != QProcess::NotRunning) {
            FDaemon.terminate();
            FDaemon.waitForFinished(3000);
        }
    }

private:
    QProcess FDaemon;
    QString FAddress;
    QStringList FNames;
};

// In a test case's start: skips the whole test where no daemon can be had.
#define VARNEL_START_PRIVATE_BUS(bus)                                                                                  \
    do {                                                                                                               \
        const TPrivateBus::TStart started = (bus).Start();                                                             \
        if (started == TPrivateBus::TStart::NoDaemon) QSKIP("dbus-daemon is not available");                           \
        QVERIFY2(started == TPrivateBus::TStart::Started, "the private bus printed no address");                       \
    } while (false)
