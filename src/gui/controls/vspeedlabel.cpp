/*
 * Asks FState for the text colour at each pointer event and writes it into the label's palette.
 * The palette holds the colour shown now, while FState holds the colours to choose from.
 */
#include "controls/vspeedlabel.h"

#include "controls/pointertracking.h"
#include "common/qtcolor.h"

namespace varnel::gui {

// The base is built first, so its palette can already supply the starting normal colour.
TVSpeedLabel::TVSpeedLabel(QWidget* parent) : TVLabel(parent), FState(FromQColor(palette().color(QPalette::WindowText)))
{
}

void TVSpeedLabel::ShowColor(TColor color)
{
    // Changing a copy keeps the palette's other colours as they are.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

TColor TVSpeedLabel::FontColor() const
{
    return FromQColor(palette().color(QPalette::WindowText));
}

void TVSpeedLabel::SetNormalColor(TColor color)
{
    FState.SetNormalColor(color);
    ShowColor(color);
}

// The colour is set before the base raises its event, so a handler sees the new colour.
void TVSpeedLabel::MouseEnter()
{
    ShowColor(FState.MouseEnter());
    TVLabel::MouseEnter();
}

void TVSpeedLabel::MouseLeave()
{
    ShowColor(FState.MouseLeave());
    TVLabel::MouseLeave();
}

void TVSpeedLabel::MouseDown(Qt::MouseButton button)
{
    ShowColor(FState.MouseDown(CoreButton(button)));
    TVLabel::MouseDown(button);
}

void TVSpeedLabel::MouseUp(Qt::MouseButton button)
{
    ShowColor(FState.MouseUp(CoreButton(button)));
    TVLabel::MouseUp(button);
}

}  // namespace varnel::gui
