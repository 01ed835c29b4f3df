#pragma once

#include <functional>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "platform/platform.h"

namespace varnel::gui {

// One shortcut as the portal passes it, a(sa{sv}): an id and its properties.
struct TPortalShortcut {
    QString Id;
    QVariantMap Properties;
};
QDBusArgument& operator<<(QDBusArgument& arg, const TPortalShortcut& s);
const QDBusArgument& operator>>(const QDBusArgument& arg, TPortalShortcut& s);
// Makes the shortcut list known to the bus; done by every TPortalHotKey.
void RegisterPortalShortcutTypes();

// A system-wide key combination on Wayland, where only the desktop may watch the keyboard:
// a session of the desktop portal's GlobalShortcuts with one shortcut bound to it. Only
// Activated signals from the portal's own bus name for our session and shortcut count.
class TPortalHotKey : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultTimeout = 30000;  // ms: the desktop may first ask the user
    static const QString kShortcutId;

    explicit TPortalHotKey(QDBusConnection bus = QDBusConnection::sessionBus(), int timeoutMs = kDefaultTimeout,
                           QObject* parent = nullptr);
    ~TPortalHotKey() override;

    // Binds a shortcut word in a new session in place of the one before; 0 only closes that.
    THotKeyStatus Register(int shortCut, std::function<void()> pressed);
    // The portal's session object, empty without one.
    QString Session() const { return FSession; }

private slots:
    void Activated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong timestamp,
                   const QVariantMap& options);

private:
    void CloseSession();

    QDBusConnection FBus;
    int FTimeout;
    QString FSession;
    std::function<void()> FPressed;
    bool FListening = false;
};

}  // namespace varnel::gui

Q_DECLARE_METATYPE(varnel::gui::TPortalShortcut)
