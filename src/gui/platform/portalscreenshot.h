#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace varnel::gui {

// The desktop portal's Screenshot request, the only way a Wayland client may see the screen.
// The portal answers later with a Response signal on a request object, which is subscribed
// to before the call, so a fast answer cannot be missed.
class TPortalScreenshot : public QObject {
    Q_OBJECT

public:
    struct TResult {
        QImage Image;   // null on failure
        QString Error;  // why, in words for the user
    };

    static constexpr int kDefaultTimeout = 30000;  // ms: the portal may first ask the user

    explicit TPortalScreenshot(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    // Asks for a picture of the screen and waits, serving events, until the portal answers,
    // fails or the time runs out.
    TResult Take(int timeoutMs = kDefaultTimeout);

private slots:
    void Response(uint response, const QVariantMap& results);

private:
    bool Subscribe(const QString& path);
    void Unsubscribe();

    QDBusConnection FBus;
    QString FSubscribed;
    bool FAnswered = false;
    uint FResponse = 2;
    QVariantMap FResults;
};

}  // namespace varnel::gui
