#pragma once

#include <optional>

#include <QObject>
#include <QPalette>
#include <QString>

#include "app/colorscheme.h"

namespace varnel::gui {

class TPortalSettings;

// Puts the chosen colour scheme in place for the whole program: the palette (with the Fusion
// style, which draws every role of it, where the platform's style would not), the command
// images, and what the windows ask of it. The light look is the platform's own, untouched;
// dark comes from the platform where its palette is dark, from the program's palette where not.
class TAppearance : public QObject {
    Q_OBJECT

public:
    // Keeps the platform's palette and style as they are now: the look to go back to.
    explicit TAppearance(QObject* parent = nullptr);
    // Puts the platform's look back where the program's dark palette is in place.
    ~TAppearance() override;

    // The scheme now in place; light until told otherwise. Windows made later read it.
    static TColorScheme Current();

    void SetChoice(TSchemeChoice choice);
    TSchemeChoice Choice() const { return FChoice; }
    // Follows the desktop's preference as the portal tells it, now and as it changes.
    void Follow(TPortalSettings& portal);

    TColorScheme Scheme() const { return FScheme; }

    // The program's dark palette as Qt's.
    static QPalette DarkPalette();

signals:
    void SchemeChanged(TColorScheme scheme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    TSchemeChoice FChoice = TSchemeChoice::FollowDesktop;
    std::optional<unsigned> FPortal;
    QPalette FPlatformPalette;
    QString FPlatformStyle;
    bool FOwnPalette = false;  // the program's dark palette is in place
    bool FApplying = false;
    TColorScheme FScheme = TColorScheme::Light;
};

}  // namespace varnel::gui
