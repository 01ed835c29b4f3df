#pragma once

#include <optional>

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

namespace varnel::gui {

// The desktop's colour-scheme preference (`org.freedesktop.appearance` `color-scheme`) from
// the freedesktop Settings portal, read at start and followed through SettingChanged. Qt 6.4
// has no word of it, so it is asked over D-Bus. Nothing blocks: the answer comes as a signal.
class TPortalSettings : public QObject {
    Q_OBJECT

public:
    explicit TPortalSettings(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~TPortalSettings() override;

    // Subscribes to changes and asks for the current value (ReadOne, or Read where the portal
    // is older). Without a session bus there is nothing to ask: the value stays unknown.
    void Start();
    // Serves events until the first answer (a value, a refusal, no portal) has come or
    // `timeoutMs` has passed; whether it came. A late answer still arrives as a signal.
    bool WaitForAnswer(int timeoutMs);

    // The portal's value (0 no preference, 1 prefer dark, 2 prefer light); none until known,
    // and none when there is no portal or it has no such setting.
    std::optional<unsigned> ColorScheme() const { return FColorScheme; }

    // The number a Settings reply carries, unwrapped from the variant in a variant that older
    // portals' Read answers; none when it holds no unsigned number.
    static std::optional<unsigned> SchemeFromReply(const QVariant& reply);

signals:
    // The value became known or changed.
    void ColorSchemeChanged();
    // The first read finished, with a value or without.
    void Answered();

private slots:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void Ask(const QString& method);
    void Settle(std::optional<unsigned> value);

    QDBusConnection FBus;
    bool FSubscribed = false;
    bool FAnswered = false;
    bool FHeardChange = false;  // a change came before the read's answer: the read is older
    std::optional<unsigned> FColorScheme;
};

}  // namespace varnel::gui
