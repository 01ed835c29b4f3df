#include "tools/dropperscreenform.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include "app/mainform.h"
#include "tools/dropperlens.h"
#include "tools/screenimage.h"
#include "tools/shadowlabel.h"

namespace varnel::gui {

TDropperScreenForm::TDropperScreenForm(TMainForm& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FLogic(form, *this)
{
    setObjectName(QStringLiteral("DropperForm"));
    // Frameless, but named in window lists by the command that opened it.
    setWindowTitle(QStringLiteral("색상 검색"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(QString::fromStdString(form.Messages().msgDropperHelp));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);

    FColorLabel = new TShadowLabel(this);
    FColorLabel->setObjectName(QStringLiteral("RxLabel1"));
    FPositionLabel = new TShadowLabel(this);
    FPositionLabel->setObjectName(QStringLiteral("lblPosition"));
    UpdateDropperLabels(FLogic, *FColorLabel, *FPositionLabel, {});

    FTimer = new QTimer(this);
    FTimer->setObjectName(QStringLiteral("Timer1"));
    FTimer->setInterval(kDropperTimerInterval);
    connect(FTimer, &QTimer::timeout, this, [this] { FLogic.Timer1Timer(); });
}

TDropperScreenForm::~TDropperScreenForm() = default;

void TDropperScreenForm::FormCreate(const QImage& desktop)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    FScreen = screen ? screen->geometry() : QRect(QPoint(0, 0), desktop.size());
    const QRect virtualRect = screen ? screen->virtualGeometry() : FScreen;
    // The portal pictures the whole desktop, in device pixels: cut out the primary screen.
    const double sx = virtualRect.width() > 0 ? double(desktop.width()) / virtualRect.width() : 1.0;
    const double sy = virtualRect.height() > 0 ? double(desktop.height()) / virtualRect.height() : 1.0;
    const QRect part(qRound((FScreen.x() - virtualRect.x()) * sx), qRound((FScreen.y() - virtualRect.y()) * sy),
                     qRound(FScreen.width() * sx), qRound(FScreen.height() * sy));
    FDesktop = desktop.copy(part.intersected(desktop.rect()));
    SetDropperScreens(FLogic, ScreenImageOf(FDesktop), FScreen);
    FLogic.SetMonitors({{FScreen.x(), FScreen.y(), FScreen.width(), FScreen.height()}});
    FMark = {FScreen.center().x(), FScreen.center().y()};
}

void TDropperScreenForm::ShowModal()
{
    QEventLoop loop;
    FLoop = &loop;
    setGeometry(FScreen);
    FLogic.FormActivate();
    showFullScreen();
    activateWindow();
    setFocus();
    FTimer->start();
    FLogic.Timer1Timer();
    loop.exec();
    FLoop = nullptr;
}

void TDropperScreenForm::SetCursorPos(TPoint p)
{
    FMark = {std::clamp(p.X, FScreen.left(), FScreen.right()), std::clamp(p.Y, FScreen.top(), FScreen.bottom())};
    update();
}

void TDropperScreenForm::MoveWindow(TPoint topLeft)
{
    FLensTopLeft = QPoint(topLeft.X, topLeft.Y) - geometry().topLeft();
    UpdateDropperLabels(FLogic, *FColorLabel, *FPositionLabel, FLensTopLeft);
    update();
}

void TDropperScreenForm::ViewChanged()
{
    if (QImage view = DropperViewImage(FLogic); !view.isNull()) FView = std::move(view);
    UpdateDropperLabels(FLogic, *FColorLabel, *FPositionLabel, FLensTopLeft);
    update();
}

void TDropperScreenForm::CloseWindow()
{
    close();
}

void TDropperScreenForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(rect(), FDesktop);
    const QRect lens(FLensTopLeft, QSize(kDropperSize, kDropperSize));
    QPainterPath circle;
    circle.addEllipse(lens);
    p.save();
    p.setClipPath(circle);
    PaintDropperLens(p, lens, FView, FLogic);
    p.restore();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(lens);
}

void TDropperScreenForm::keyPressEvent(QKeyEvent* event)
{
    ForwardDropperKey(FLogic, *event);
    event->accept();
}

void TDropperScreenForm::keyReleaseEvent(QKeyEvent* event)
{
    ForwardDropperKey(FLogic, *event);
    event->accept();
}

void TDropperScreenForm::wheelEvent(QWheelEvent* event)
{
    ForwardDropperWheel(FLogic, *event);
    event->accept();
}

void TDropperScreenForm::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->position().toPoint() + geometry().topLeft();
    SetCursorPos({global.x(), global.y()});
}

void TDropperScreenForm::mouseReleaseEvent(QMouseEvent* event)
{
    FLogic.Image1MouseUp(event->button() == Qt::LeftButton ? TDropperButton::Left : TDropperButton::Other);
    event->accept();
}

void TDropperScreenForm::closeEvent(QCloseEvent* event)
{
    FTimer->stop();
    FLogic.FormClose();
    if (FLoop) FLoop->quit();
    event->accept();
}

}  // namespace varnel::gui
