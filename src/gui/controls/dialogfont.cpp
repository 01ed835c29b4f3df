#include "controls/dialogfont.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace varnel::gui {

namespace {

QScreen* ScreenOf(const QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QScreen* screen = owner && owner->isVisible() ? owner->screen() : window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

void SubstituteKoreanFont()
{
    // The Hangul fonts' full stop sits so low and small at 12 pixels that "1.00" reads as
    // "1,00"; a face made for Latin text draws what it has, the Korean one the rest.
    const QStringList standIns{QStringLiteral("DejaVu Sans"),      QStringLiteral("Liberation Sans"),
                               QStringLiteral("NanumGothic"),      QStringLiteral("NanumBarunGothic"),
                               QStringLiteral("Noto Sans CJK KR"), QStringLiteral("UnDotum")};
    for (const QString& korean : {QStringLiteral("굴림"), QStringLiteral("Gulim")})
        QFont::insertSubstitutions(korean, standIns);
}

QSize RoomOnScreen(const QWidget& window)
{
    QScreen* screen = ScreenOf(window);
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // Before the desktop has framed the window its frame is unknown: a title bar of two
    // lines is allowed for.
    const QSize frame = window.frameGeometry().size() - window.size();
    const int title = std::max(frame.height(), 2 * window.fontMetrics().height());
    return screen->availableGeometry().size() - QSize(frame.width(), title);
}

void CentreOnScreen(QWidget& window)
{
    QScreen* screen = ScreenOf(window);
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace varnel::gui
