#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QEventLoop;

namespace varnel::gui {

// One request to the desktop portal: a method call whose answer comes later as a Response
// signal on a request object. The object is subscribed to before the call (its path is
// known from the caller's bus name and a token), so a fast answer cannot be missed, and
// only the portal's own bus name may answer.
class TPortalRequest : public QObject {
    Q_OBJECT

public:
    static const QString kService;  // org.freedesktop.portal.Desktop
    static const QString kObject;   // /org/freedesktop/portal/desktop

    struct TAnswer {
        bool Answered = false;  // a Response came; false on a failed call or no answer in time
        uint Response = 2;      // 0 success, 1 cancelled by the user, 2 other
        QVariantMap Results;
        QString CallError;  // the call's own error, when it failed
    };

    explicit TPortalRequest(QDBusConnection bus, QObject* parent = nullptr);
    ~TPortalRequest() override;

    // Calls `method` of `interface` on the portal with `arguments`, the last of which is the
    // options map that gets the handle token, and waits, serving events, for the answer; the
    // wait ends as soon as the call fails, the Response comes or `timeoutMs` has passed.
    TAnswer Call(const QString& interface, const QString& method, QList<QVariant> arguments, int timeoutMs);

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
    QEventLoop* FLoop = nullptr;  // the wait of the call under way
};

}  // namespace varnel::gui
