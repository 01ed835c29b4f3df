#include "tools/dropperform.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "app/mainform.h"
#include "platform/platform.h"
#include "platform/x11desktop.h"
#include "tools/dropperlens.h"
#include "tools/screenimage.h"
#include "tools/shadowlabel.h"

namespace varnel::gui {

TDropperKey DropperKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return TDropperKey::Left;
    case Qt::Key_Right: return TDropperKey::Right;
    case Qt::Key_Up: return TDropperKey::Up;
    case Qt::Key_Down: return TDropperKey::Down;
    case Qt::Key_Space: return TDropperKey::Space;
    // "+" needs Shift on many layouts; "=" is the same key without it.
    case Qt::Key_Plus:
    case Qt::Key_Equal: return TDropperKey::ZoomIn;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return TDropperKey::ZoomOut;
    case Qt::Key_Shift: return TDropperKey::Shift;
    // The contrast panel's text and background colours.
    case Qt::Key_F: return TDropperKey::Foreground;
    case Qt::Key_B: return TDropperKey::Background;
    default: return TDropperKey::Other;
    }
}

TDropperForm::TDropperForm(TMainForm& form, TPlatform& platform, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      FPlatform(platform), FLogic(form.ColorSink(), *this)
{
    setObjectName(QStringLiteral("DropperForm"));
    // Frameless, but named in window lists by the command that opened it.
    setWindowTitle(QString::fromStdString(form.Messages().msgDropperTitle));
    setAccessibleName(windowTitle());
    setAccessibleDescription(QString::fromStdString(form.Messages().msgDropperHelp));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kDropperSize, kDropperSize);
    setMask(QRegion(0, 0, kDropperSize, kDropperSize, QRegion::Ellipse));
    setCursor(Qt::CrossCursor);

    FColorLabel = new TShadowLabel(this);
    FColorLabel->setObjectName(QStringLiteral("RxLabel1"));
    FPositionLabel = new TShadowLabel(this);
    FPositionLabel->setObjectName(QStringLiteral("lblPosition"));
    UpdateDropperLabels(FLogic, *FColorLabel, *FPositionLabel, {});

    FTimer = new QTimer(this);
    FTimer->setObjectName(QStringLiteral("Timer1"));
    FTimer->setInterval(kDropperTimerInterval);
    connect(FTimer, &QTimer::timeout, this, &TDropperForm::Timer1Timer);
}

TDropperForm::~TDropperForm() = default;

bool TDropperForm::FormCreate()
{
    std::optional<TScreenImage> shot = FPlatform.GrabScreen();
    if (!shot || shot->Width <= 0 || shot->Height <= 0) return false;
    FormCreate(std::move(*shot));
    return true;
}

void TDropperForm::FormCreate(TScreenImage snapshot)
{
    // The snapshot is in device pixels, the pointer in logical ones: hand the logic the
    // desktop's logical rectangle so it can map between them.
    SetDropperScreens(FLogic, std::move(snapshot), DesktopLayout().Desktop);
}

void TDropperForm::ShowModal()
{
    QEventLoop loop;
    FLoop = &loop;
    FormActivate();
    show();
    TryGrab();
    FTimer->start();
    Timer1Timer();  // the first view at once, not a tick later
    loop.exec();
    FLoop = nullptr;
}

void TDropperForm::FormActivate()
{
    FLogic.FormActivate();
}

void TDropperForm::TryGrab()
{
    // X refuses a grab until the window is mapped; the poll tries again until it holds.
    QWindow* window = windowHandle();
    if (!window) return;
    // The widget grabs as well, so that Qt routes the grabbed events to this widget.
    if (!FKeyboardGrabbed && window->setKeyboardGrabEnabled(true)) {
        FKeyboardGrabbed = true;
        grabKeyboard();
    }
    if (!FMouseGrabbed && window->setMouseGrabEnabled(true)) {
        FMouseGrabbed = true;
        grabMouse();
    }
}

void TDropperForm::Timer1Timer()
{
    if (!FKeyboardGrabbed || !FMouseGrabbed) TryGrab();
    FLogic.Timer1Timer();
}

TPoint TDropperForm::CursorPos()
{
    return FPlatform.CursorPos();
}

void TDropperForm::SetCursorPos(TPoint p)
{
    FPlatform.SetCursorPos(p);
}

void TDropperForm::MoveWindow(TPoint topLeft)
{
    move(topLeft.X, topLeft.Y);
}

void TDropperForm::ViewChanged()
{
    if (QImage view = DropperViewImage(FLogic); !view.isNull()) FView = std::move(view);
    UpdateDropperLabels(FLogic, *FColorLabel, *FPositionLabel, {});
    update();
}

void TDropperForm::CloseWindow()
{
    close();
}

void TDropperForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintDropperLens(p, rect(), FView, FLogic);
}

bool TDropperForm::event(QEvent* event)
{
    // The main window stays active, so its shortcuts would take keys meant for the dropper:
    // F12 opened a second dropper inside this one, whose close let the keyboard go while
    // this one stayed open. While the dropper is open, every key is its own.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TDropperForm::keyPressEvent(QKeyEvent* event)
{
    ForwardDropperKey(FLogic, *event);
    event->accept();
}

void TDropperForm::keyReleaseEvent(QKeyEvent* event)
{
    ForwardDropperKey(FLogic, *event);
    event->accept();
}

void TDropperForm::wheelEvent(QWheelEvent* event)
{
    ForwardDropperWheel(FLogic, *event);
    event->accept();
}

void TDropperForm::mouseReleaseEvent(QMouseEvent* event)
{
    FLogic.Image1MouseUp(event->button() == Qt::LeftButton ? TDropperButton::Left : TDropperButton::Other);
    event->accept();
}

void TDropperForm::closeEvent(QCloseEvent* event)
{
    FTimer->stop();
    if (FKeyboardGrabbed) releaseKeyboard();
    if (FMouseGrabbed) releaseMouse();
    FKeyboardGrabbed = FMouseGrabbed = false;
    FLogic.FormClose();
    if (FLoop) FLoop->quit();
    event->accept();
}

}  // namespace varnel::gui
