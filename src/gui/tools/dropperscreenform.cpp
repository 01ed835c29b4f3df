#include "tools/dropperscreenform.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWheelEvent>

#include "app/mainform.h"
#include "tools/dropperlens.h"
#include "tools/dropperlogic.h"
#include "tools/screendropper.h"
#include "tools/shadowlabel.h"

namespace varnel::gui {

TDropperScreenForm::TDropperScreenForm(TScreenDropper& dropper, int index, QScreen* screen, const QRect& output,
                                       QImage picture, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FDropper(dropper),
      FIndex(index), FScreen(screen), FOutput(output), FPicture(std::move(picture))
{
    setObjectName(QStringLiteral("DropperForm"));
    // Frameless, but named in window lists by the command that opened it.
    setWindowTitle(QString::fromStdString(dropper.Form().Messages().msgDropperTitle));
    setAccessibleName(windowTitle());
    setAccessibleDescription(QString::fromStdString(dropper.Form().Messages().msgDropperHelp));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);

    FColorLabel = new TShadowLabel(this);
    FColorLabel->setObjectName(QStringLiteral("RxLabel1"));
    FPositionLabel = new TShadowLabel(this);
    FPositionLabel->setObjectName(QStringLiteral("lblPosition"));
    FColorLabel->hide();
    FPositionLabel->hide();
}

TDropperScreenForm::~TDropperScreenForm() = default;

const TDropperLogic& TDropperScreenForm::Logic() const
{
    return FDropper.Logic();
}

void TDropperScreenForm::ShowOnOutput()
{
    // Full screen on its own output: the window system keeps a full-screen window on the
    // screen it was given.
    if (FScreen) setScreen(FScreen);
    setGeometry(FOutput);
    showFullScreen();
}

bool TDropperScreenForm::ShowsLens() const
{
    return Logic().HotScreen() == FIndex;
}

QRect TDropperScreenForm::LensRect() const
{
    return QRect(FDropper.LensTopLeft() - FOutput.topLeft(), QSize(kDropperSize, kDropperSize));
}

void TDropperScreenForm::Refresh()
{
    const QRect lens = ShowsLens() ? LensRect() : QRect();
    if (!lens.isNull()) {
        UpdateDropperLabels(Logic(), *FColorLabel, *FPositionLabel, lens.topLeft());
        FColorLabel->show();
    } else {
        FColorLabel->hide();
        FPositionLabel->hide();
    }
    // Only where the lens was and is, outline included: the rest of a full-screen picture
    // stays as it was painted, and the outputs without the lens are left alone.
    if (lens.isNull() && FPaintedLens.isNull()) return;
    update(FPaintedLens.united(lens).adjusted(-2, -2, 2, 2));
    FPaintedLens = lens;
}

void TDropperScreenForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(QPoint(0, 0), FPicture);  // at its own ratio: its pixels are the output's
    if (!ShowsLens()) return;
    const QRect lens = LensRect();
    QPainterPath circle;
    circle.addEllipse(lens);
    p.save();
    p.setClipPath(circle);
    PaintDropperLens(p, lens, FDropper.View(), Logic());
    p.restore();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(lens);
}

void TDropperScreenForm::keyPressEvent(QKeyEvent* event)
{
    ForwardDropperKey(FDropper.Logic(), *event);
    event->accept();
}

void TDropperScreenForm::keyReleaseEvent(QKeyEvent* event)
{
    ForwardDropperKey(FDropper.Logic(), *event);
    event->accept();
}

void TDropperScreenForm::wheelEvent(QWheelEvent* event)
{
    ForwardDropperWheel(FDropper.Logic(), *event);
    event->accept();
}

void TDropperScreenForm::mouseMoveEvent(QMouseEvent* event)
{
    // Window coordinates: a window on Wayland does not know its place in the desktop, but
    // this one covers its output.
    const QPoint global = FOutput.topLeft() + event->position().toPoint();
    FDropper.SetCursorPos({global.x(), global.y()});
}

void TDropperScreenForm::mouseReleaseEvent(QMouseEvent* event)
{
    FDropper.Logic().Image1MouseUp(event->button() == Qt::LeftButton ? TDropperButton::Left : TDropperButton::Other);
    event->accept();
}

void TDropperScreenForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    FDropper.WindowClosed();
}

}  // namespace varnel::gui
