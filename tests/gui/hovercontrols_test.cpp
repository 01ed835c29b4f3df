// The hover label and picture as Qt delivers the pointer to them: while a button pressed on
// a control is held, Qt keeps enter and leave back until the release, so the controls
// follow the pointer from its moves.
#include <QSignalSpy>
#include <QtTest>

#include "controls/vspeedimage.h"
#include "controls/vspeedlabel.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

// Feeds hand-made pointer events to the hover label and picture and checks the colour, picture and
// signals that result. Events go straight to the widget, so the order of enter, move, press,
// release and leave is entirely the test's, including orders that are hard to bring about with a
// real pointer. Navy is set by the tests as the normal colour; red and blue are never set, so they
// are what the label itself uses when pressed and when hovered.
constexpr TColor kNavy = RGB(0, 0, 128);
constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kBlue = RGB(0, 0, 255);

// button is the one that changed, held the ones down after the event. A press therefore names its
// button in both, a release has it in the first alone, and a move has NoButton as the first.
void Send(QWidget& w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pos), w.mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}
void Enter(QWidget& w)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(&w, &event);
}
void Leave(QWidget& w)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &event);
}

const QPoint kInside(5, 5);
// Far to the right of the 100 pixel wide label but at a height within it.
const QPoint kOutside(500, 5);

}  // namespace

class HoverControlsTest : public QObject {
    Q_OBJECT
private slots:
    void labelFollowsADragOutAndBack();
    void labelClickNeedsPressAndReleaseOnIt();
    void pictureWithoutHoverPictureKeepsItsPicture();
};

void HoverControlsTest::labelFollowsADragOutAndBack()
{
    TVSpeedLabel label;
    label.resize(100, 20);
    label.SetNormalColor(kNavy);
    QSignalSpy entered(&label, &TVLabel::OnMouseEnter);
    QSignalSpy left(&label, &TVLabel::OnMouseLeave);
    QSignalSpy clicked(&label, &TVLabel::OnClick);

    Enter(label);
    QCOMPARE(label.FontColor(), kBlue);
    Send(label, QEvent::MouseButtonPress, kInside, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(label.FontColor(), kRed);
    // The pointer is outside with the button still down: the leave is reported from the move
    // alone, yet the label stays red while pressed.
    Send(label, QEvent::MouseMove, kOutside, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(left.count(), 1);
    QCOMPARE(label.FontColor(), kRed);
    Send(label, QEvent::MouseMove, kInside, Qt::NoButton, Qt::LeftButton);
    // One from Enter, one from the drag back in.
    QCOMPARE(entered.count(), 2);
    QCOMPARE(label.FontColor(), kRed);
    Send(label, QEvent::MouseMove, kOutside, Qt::NoButton, Qt::LeftButton);
    Send(label, QEvent::MouseButtonRelease, kOutside, Qt::LeftButton, Qt::NoButton);
    // The last move already told the label that the pointer is outside, so the release goes
    // straight to navy, not to blue.
    QCOMPARE(label.FontColor(), kNavy);
    Leave(label);  // what Qt delivers after the release: already known
    // Both come from the two moves outwards; the late Leave adds none.
    QCOMPARE(left.count(), 2);
    QCOMPARE(clicked.count(), 0);
}

void HoverControlsTest::labelClickNeedsPressAndReleaseOnIt()
{
    TVSpeedLabel label;
    label.resize(100, 20);
    label.SetNormalColor(kNavy);
    QSignalSpy clicked(&label, &TVLabel::OnClick);
    // Pressed elsewhere and released over the label: Qt then enters it, no click.
    Enter(label);
    // A release without a press before it on the label is no click and leaves the hover colour.
    Send(label, QEvent::MouseButtonRelease, kInside, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(label.FontColor(), kBlue);
    // The right button doesn't count as pressing, so the label keeps its hover colour.
    Send(label, QEvent::MouseButtonPress, kInside, Qt::RightButton, Qt::RightButton);
    QCOMPARE(label.FontColor(), kBlue);
    Send(label, QEvent::MouseButtonRelease, kInside, Qt::RightButton, Qt::NoButton);
    Send(label, QEvent::MouseButtonPress, kInside, Qt::LeftButton, Qt::LeftButton);
    Send(label, QEvent::MouseButtonRelease, kInside, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(label.FontColor(), kBlue);
}

void HoverControlsTest::pictureWithoutHoverPictureKeepsItsPicture()
{
    QPixmap normal(10, 10);
    normal.fill(Qt::green);
    QPixmap down(10, 10);
    down.fill(Qt::red);
    QPixmap later(10, 10);
    later.fill(Qt::blue);

    TVSpeedImage image;
    image.resize(10, 10);
    image.SetPicture(normal);
    image.SetMouseDownPicture(down);
    // Loaded keeps the picture set so far as the normal one, so green has to be set before it.
    image.Loaded();
    image.SetPicture(later);  // after loading: not the normal picture
    Enter(image);
    // With no hover picture given, entering changes nothing and the blue picture stays. Images are
    // compared because QPixmap has no equality operator.
    QCOMPARE(image.Picture().toImage(), later.toImage());
    Send(image, QEvent::MouseButtonPress, kInside, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(image.Picture().toImage(), down.toImage());
    Send(image, QEvent::MouseButtonRelease, kInside, Qt::LeftButton, Qt::NoButton);
    // The release restores the green picture kept by Loaded, not the blue one that showed before
    // the press.
    QCOMPARE(image.Picture().toImage(), normal.toImage());
    Leave(image);
    QCOMPARE(image.Picture().toImage(), normal.toImage());
}

QTEST_MAIN(HoverControlsTest)
#include "hovercontrols_test.moc"
