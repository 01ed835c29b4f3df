// A stand-in for the desktop's Settings portal on the bus the end-to-end test starts:
// answers ReadOne for the colour scheme with the number given, and on each line read from
// standard input (a number) stores it and tells the clients through SettingChanged.
// Prints "ready" once it owns the portal's name.
#include <cstdio>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QSocketNotifier>
#include <QTextStream>

namespace {

const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");

}  // namespace

class TSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint Scheme = 0;

    void Change(uint scheme)
    {
        Scheme = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(kObject, "org.freedesktop.portal.Settings", "SettingChanged");
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme)));
        QDBusConnection::sessionBus().send(signal);
    }

public slots:
    QDBusVariant ReadOne(const QString& group, const QString& key)
    {
        Q_UNUSED(group);
        Q_UNUSED(key);
        return QDBusVariant(QVariant::fromValue(Scheme));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TSettingsPortal portal;
    if (argc > 1) portal.Scheme = QString::fromLocal8Bit(argv[1]).toUInt();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(kObject, &portal, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fputs("cannot serve the portal\n", stderr);
        return 1;
    }
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[32];
        if (!std::fgets(line, sizeof line, stdin)) {
            app.quit();
            return;
        }
        portal.Change(QString::fromLatin1(line).trimmed().toUInt());
    });
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}

#include "settingsportal.moc"
