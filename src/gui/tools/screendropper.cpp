#include "tools/screendropper.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtGlobal>

#include "app/mainform.h"
#include "tools/desktoppicture.h"
#include "tools/dropperscreenform.h"
#include "tools/screenimage.h"

namespace varnel::gui {

namespace {

TScreenRect ScreenRectOf(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

TScreenDropper::TScreenDropper(TMainForm& form, QWidget* owner)
    : FForm(form), FLogic(form.ColorSink(), *this), FOwner(owner)
{
    FTimer = new QTimer(this);
    FTimer->setObjectName(QStringLiteral("Timer1"));
    FTimer->setInterval(kDropperTimerInterval);
    connect(FTimer, &QTimer::timeout, this, [this] { FLogic.Timer1Timer(); });
}

TScreenDropper::~TScreenDropper()
{
    FClosing = true;  // the windows' close events must not reach a half-destroyed dropper
    for (TDropperScreenForm* w : FWindows) delete w;
}

void TScreenDropper::FormCreate(const QImage& desktop)
{
    QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<TOutputPlace> places;
    for (const QScreen* s : screens) places.push_back({ScreenRectOf(s->geometry()), s->devicePixelRatio()});
    if (places.empty()) places.push_back({{0, 0, desktop.width(), desktop.height()}, 1.0});
    const TDesktopPictureCuts cuts = CutDesktopPicture(desktop.width(), desktop.height(), places);
    // Told, not hidden: picks may then be a pixel off, which a user comparing colours must know.
    if (!cuts.SizeMatches) qWarning("%s", FForm.Messages().msgDropperPictureMismatch.c_str());

    std::vector<TDropperScreen> parts;
    std::vector<TScreenRect> monitors;
    {
        const TScreenImage whole = ScreenImageOf(desktop);
        for (std::size_t i = 0; i < places.size(); ++i) {
            TScreenImage own = OutputPicture(whole, cuts.Outputs[i]);
            QImage picture = QImageOf(own);
            // Painted at the output's own ratio, one picture pixel is one device pixel.
            picture.setDevicePixelRatio(places[i].Ratio);
            const TScreenRect& r = places[i].Logical;
            QScreen* screen =
                i < static_cast<std::size_t>(screens.size()) ? screens[static_cast<qsizetype>(i)] : nullptr;
            FWindows.push_back(new TDropperScreenForm(*this, static_cast<int>(i), screen,
                                                      QRect(r.Left, r.Top, r.Width, r.Height), std::move(picture),
                                                      FOwner));
            parts.push_back({r, std::move(own)});
            monitors.push_back(r);
        }
    }
    FLogic.SetMonitors(std::move(monitors));
    FLogic.FormCreate(std::move(parts));
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect start = primary ? primary->geometry() : QRect(0, 0, desktop.width(), desktop.height());
    FMark = FLogic.NearestOnScreens({start.center().x(), start.center().y()});
}

void TScreenDropper::ShowModal()
{
    QEventLoop loop;
    FLoop = &loop;
    for (TDropperScreenForm* w : FWindows) w->ShowOnOutput();
    FLogic.FormActivate();
    FTimer->start();
    FLogic.Timer1Timer();
    FocusHotWindow();
    if (!FClosing) loop.exec();
    FLoop = nullptr;
}

void TScreenDropper::SetCursorPos(TPoint p)
{
    // Only this program draws the mark: it goes where an output is, never into a gap.
    FMark = FLogic.NearestOnScreens(p);
}

void TScreenDropper::MoveWindow(TPoint topLeft)
{
    FLensTopLeft = QPoint(topLeft.X, topLeft.Y);
    Refresh();
}

void TScreenDropper::ViewChanged()
{
    if (QImage view = DropperViewImage(FLogic); !view.isNull()) FView = std::move(view);
    Refresh();
}

void TScreenDropper::CloseWindow()
{
    WindowClosed();
}

void TScreenDropper::WindowClosed()
{
    if (FClosing) return;
    FClosing = true;
    FTimer->stop();
    for (TDropperScreenForm* w : FWindows) w->close();
    FLogic.FormClose();
    if (FLoop) FLoop->quit();
}

void TScreenDropper::Refresh()
{
    for (TDropperScreenForm* w : FWindows) w->Refresh();
    FocusHotWindow();
}

void TScreenDropper::FocusHotWindow()
{
    // The keys work in every window; focus follows the mark so the desktop shows the
    // window in use as the active one.
    const int hot = FLogic.HotScreen();
    if (FClosing || hot < 0 || hot >= static_cast<int>(FWindows.size()) || hot == FFocused) return;
    FFocused = hot;
    TDropperScreenForm* w = FWindows[static_cast<std::size_t>(hot)];
    w->activateWindow();
    w->setFocus();
}

}  // namespace varnel::gui
