#include "tools/dropperlens.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include "common/qtcolor.h"
#include "platform/x11desktop.h"
#include "tools/dropperform.h"

#include "tools/dropperlogic.h"
#include "tools/shadowlabel.h"

namespace varnel::gui {

namespace {

constexpr QPoint kColorLabelPos{35, 95};
// Grey at half strength shows on light and dark pixels alike and leaves their colour readable.
const QColor kGridColor(128, 128, 128, 128);

constexpr qreal kRimWidth = 2;

// A dark ring at the lens's round edge and a light one inside it: over a plain area of any
// colour the lens still shows where it ends.
void PaintLensRim(QPainter& painter, const QRect& lens)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(lens).adjusted(kRimWidth / 2, kRimWidth / 2, -kRimWidth / 2, -kRimWidth / 2);
    painter.setPen(QPen(QColor(0, 0, 0), kRimWidth));
    painter.drawEllipse(outer);
    painter.setPen(QPen(QColor(255, 255, 255), kRimWidth));
    painter.drawEllipse(outer.adjusted(kRimWidth, kRimWidth, -kRimWidth, -kRimWidth));
}

}  // namespace

void PaintDropperLens(QPainter& painter, const QRect& lens, const QImage& view, const TDropperLogic& logic)
{
    if (view.isNull()) {
        painter.fillRect(lens, Qt::white);
        painter.save();
        PaintLensRim(painter, lens);
        painter.restore();
        return;
    }
    painter.drawImage(lens, view);  // view pixels are lens pixels; any scaling is the ratio's
    const QPoint o = lens.topLeft();
    painter.save();
    if (logic.ShowsGrid()) {
        painter.setPen(QPen(kGridColor, 0));
        for (const int d : logic.GridLines()) {
            painter.drawLine(o + QPoint(d, 0), o + QPoint(d, kDropperSize - 1));
            painter.drawLine(o + QPoint(0, d), o + QPoint(kDropperSize - 1, d));
        }
    }
    // Around the cell, not over it, in black and white, so it shows on any colour and the
    // picked pixel itself stays uncovered.
    const TViewCell c = logic.CentreCell();
    const QRect cell(o + QPoint(c.Left, c.Top), o + QPoint(c.Right - 1, c.Bottom - 1));
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(cell.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(cell.adjusted(-2, -2, 1, 1));
    PaintLensRim(painter, lens);
    painter.restore();
}

void UpdateDropperLabels(const TDropperLogic& logic, TShadowLabel& colorLabel, TShadowLabel& positionLabel,
                         QPoint lensTopLeft)
{
    colorLabel.SetColor(ToQColor(logic.CurrentColor()));
    colorLabel.SetText(QString::fromStdString(logic.LabelText()));
    colorLabel.move(lensTopLeft + kColorLabelPos);
    const QString position = QString::fromStdString(logic.PositionText());
    positionLabel.SetText(position);
    positionLabel.setVisible(!position.isEmpty());
    // Centred just above the colour text, where the circle is wide enough for "9999, 9999".
    positionLabel.move(lensTopLeft + QPoint(kDropperSize / 2 - positionLabel.width() / 2,
                                            kColorLabelPos.y() - positionLabel.height()));
}

void ForwardDropperKey(TDropperLogic& logic, const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyRelease) {
        if (!event.isAutoRepeat()) logic.FormKeyUp(DropperKeyOf(event.key()));
        return;
    }
    logic.FormKeyDown(DropperKeyOf(event.key()), event.modifiers().testFlag(Qt::ShiftModifier), event.isAutoRepeat());
}

void ForwardDropperWheel(TDropperLogic& logic, const QWheelEvent& event)
{
    logic.MouseWheel(event.angleDelta().y());
}

void SetDropperScreens(TDropperLogic& logic, TScreenImage snapshot, const QRect& desktop)
{
    std::vector<TScreenRect> monitors;
    for (const QRect& g : DesktopLayout().Monitors) monitors.push_back({g.x(), g.y(), g.width(), g.height()});
    logic.SetMonitors(std::move(monitors));
    logic.FormCreate(std::move(snapshot), {desktop.x(), desktop.y()}, desktop.width(), desktop.height());
}

}  // namespace varnel::gui
