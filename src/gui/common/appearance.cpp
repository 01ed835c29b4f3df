/*
 * Switches the application between its platform look and a dark palette of its own. The user's
 * choice, the portal's colour scheme and the platform palette's darkness all meet in Apply, which
 * is run again whenever one of them changes. The platform's palette and style name are saved at
 * construction, before anything is replaced, so that they can be put back later. Two flags keep
 * the event filter from taking this object's own palette for the platform's.
 */
#include "common/appearance.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>

#include "common/qtcolor.h"
#include "images/commandimages.h"
#include "platform/portalsettings.h"

namespace varnel::gui {

namespace {

const QString kFusion = QStringLiteral("Fusion");

// Shared by the whole process so that Current can be static; Apply is what writes it.
TColorScheme GCurrent = TColorScheme::Light;

// There is no default case, so a compiler that checks switches can point out a role added without
// a mapping.
QPalette::ColorRole QtRole(TPaletteRole role)
{
    switch (role) {
    case TPaletteRole::Window: return QPalette::Window;
    case TPaletteRole::WindowText: return QPalette::WindowText;
    case TPaletteRole::Base: return QPalette::Base;
    case TPaletteRole::AlternateBase: return QPalette::AlternateBase;
    case TPaletteRole::ToolTipBase: return QPalette::ToolTipBase;
    case TPaletteRole::ToolTipText: return QPalette::ToolTipText;
    case TPaletteRole::PlaceholderText: return QPalette::PlaceholderText;
    case TPaletteRole::Text: return QPalette::Text;
    case TPaletteRole::Button: return QPalette::Button;
    case TPaletteRole::ButtonText: return QPalette::ButtonText;
    case TPaletteRole::BrightText: return QPalette::BrightText;
    case TPaletteRole::Light: return QPalette::Light;
    case TPaletteRole::Midlight: return QPalette::Midlight;
    case TPaletteRole::Mid: return QPalette::Mid;
    case TPaletteRole::Dark: return QPalette::Dark;
    case TPaletteRole::Shadow: return QPalette::Shadow;
    case TPaletteRole::Highlight: return QPalette::Highlight;
    case TPaletteRole::HighlightedText: return QPalette::HighlightedText;
    case TPaletteRole::Link: return QPalette::Link;
    case TPaletteRole::LinkVisited: return QPalette::LinkVisited;
    }
    return QPalette::NoRole;
}

bool IsDark(const QPalette& palette)
{
    return IsDarkPalette(FromQColor(palette.color(QPalette::Active, QPalette::Window)),
                         FromQColor(palette.color(QPalette::Active, QPalette::WindowText)));
}

}  // namespace

TAppearance::TAppearance(QObject* parent)
    : QObject(parent), FPlatformPalette(QApplication::palette()), FPlatformStyle(QApplication::style()->name())
{
    // A platform theme (KDE's) that changes its palette while we run tells the application.
    qApp->installEventFilter(this);
    Apply();
}

TAppearance::~TAppearance()
{
    // The application may already be gone, and then there is nothing to restore.
    if (!qApp) return;
    qApp->removeEventFilter(this);
    // What this put in place goes with it.
    if (FOwnPalette) {
        // Apply does the restoring, in its branch for a decision that does not ask for the dark
        // palette.
        FChoice = TSchemeChoice::Light;
        Apply();
    }
}

TColorScheme TAppearance::Current()
{
    return GCurrent;
}

QPalette TAppearance::DarkPalette()
{
    QPalette palette;
    // An entry for all groups also overwrites the disabled colour, so a role's disabled entry has
    // to come after its general one in the list.
    for (const TPaletteColor& c : DarkPaletteColors()) {
        const QColor color = ToQColor(c.Color);
        if (c.Group == TPaletteGroup::All)
            palette.setColor(QtRole(c.Role), color);
        else
            palette.setColor(QPalette::Disabled, QtRole(c.Role), color);
    }
    return palette;
}

void TAppearance::SetChoice(TSchemeChoice choice)
{
    FChoice = choice;
    Apply();
}

void TAppearance::Follow(TPortalSettings& portal)
{
    // With this object as context, the connection ends when either side is destroyed.
    connect(&portal, &TPortalSettings::ColorSchemeChanged, this, [this, &portal] {
        FPortal = portal.ColorScheme();
        Apply();
    });
    // The signal only tells of later changes, so the present value is read here.
    FPortal = portal.ColorScheme();
    Apply();
}

bool TAppearance::eventFilter(QObject* watched, QEvent* event)
{
    // Setting a palette in Apply sends this same event. FApplying stops that from storing our
    // palette as the platform's and calling Apply again; FOwnPalette does the same while the dark
    // palette is in place.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !FApplying && !FOwnPalette) {
        FPlatformPalette = QApplication::palette();
        Apply();
    }
    return QObject::eventFilter(watched, event);
}

void TAppearance::Apply()
{
    const TSchemeDecision decision = DecideColorScheme(FChoice, {FPortal, IsDark(FPlatformPalette)});
    // The images first: the palette change below repaints every window, with them.
    GCurrent = decision.Scheme;
    SetCommandImageScheme(decision.Scheme);
    FApplying = true;
    if (decision.OwnDarkPalette) {
        // Fusion draws from the palette alone; a platform style may keep light pieces.
        if (QApplication::style()->name().compare(kFusion, Qt::CaseInsensitive) != 0) QApplication::setStyle(kFusion);
        // The palette follows the style, so it is the one in force at the end.
        QApplication::setPalette(DarkPalette());
        FOwnPalette = true;
    } else if (FOwnPalette) {
        // The style is set only if its name differs, since a new style makes every widget polish
        // itself again. If our palette was never in place, neither branch runs and the platform's
        // look stays untouched.
        if (QApplication::style()->name().compare(FPlatformStyle, Qt::CaseInsensitive) != 0)
            QApplication::setStyle(FPlatformStyle);
        QApplication::setPalette(FPlatformPalette);
        FOwnPalette = false;
    }
    FApplying = false;
    // Announced last and only on a real change, so listeners find Current, the images and the
    // palette already switched.
    if (decision.Scheme != FScheme) {
        FScheme = decision.Scheme;
        emit SchemeChanged(FScheme);
    }
}

}  // namespace varnel::gui
