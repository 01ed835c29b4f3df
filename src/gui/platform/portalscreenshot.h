#pragma once

#include <optional>

#include <QColor>
#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "platform/portalfailure.h"

namespace varnel::gui {

// The desktop portal's Screenshot request, the only way a Wayland client may see the screen.
// It tells why a request failed; the caller words that for the user.
class TPortalScreenshot : public QObject {
    Q_OBJECT

public:
    struct TResult {
        QImage Image;  // null on failure
        TPortalFailure Failure = TPortalFailure::None;
        QString Detail;  // the bus's or the image reader's words for the failure, where there are some
    };

    static constexpr int kDefaultTimeout = 30000;  // ms: the portal may first ask the user

    explicit TPortalScreenshot(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    // Asks for a picture of the screen and waits, serving events, until the portal answers,
    // fails or the time runs out.
    TResult Take(int timeoutMs = kDefaultTimeout);

    struct TPick {
        std::optional<QColor> Color;  // none on failure or when cancelled
        TPortalFailure Failure = TPortalFailure::None;
        QString Detail;  // the bus's words for the failure, where there are some
    };
    // Whether the portal has PickColor (the Screenshot interface from version 2).
    bool OffersPickColor();
    // Asks the portal's own picker for one colour and waits as Take does.
    TPick PickColor(int timeoutMs = kDefaultTimeout);

private:
    QDBusConnection FBus;
};

}  // namespace varnel::gui
