#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "platform/platform.h"

class QKeyEvent;
class QPainter;
class QWheelEvent;

namespace varnel {
class TDropperLogic;
}

namespace varnel::gui {

class TShadowLabel;

// What both dropper windows share: painting the lens, its labels, and handing events on.

// Paints the magnified view into `lens`: the view, the grid between snapshot pixels at the
// higher zooms, the outline of the pixel being picked, and a dark and a light rim at the
// round edge. A null view paints white inside the rim.
void PaintDropperLens(QPainter& painter, const QRect& lens, const QImage& view, const TDropperLogic& logic);

// Gives the colour label and the position label their texts and colours and places them in
// the lens whose top-left corner is `lensTopLeft` (in their parent's coordinates).
void UpdateDropperLabels(const TDropperLogic& logic, TShadowLabel& colorLabel, TShadowLabel& positionLabel,
                         QPoint lensTopLeft);

// Hands a key press or release, or a wheel turn, of either dropper window to the logic.
void ForwardDropperKey(TDropperLogic& logic, const QKeyEvent& event);
void ForwardDropperWheel(TDropperLogic& logic, const QWheelEvent& event);
// Gives the logic the snapshot of `desktop` (logical coordinates) and every monitor.
void SetDropperScreens(TDropperLogic& logic, TScreenImage snapshot, const QRect& desktop);

}  // namespace varnel::gui
