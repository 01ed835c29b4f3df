/*
 * Makes the hover label a link that also works from the keyboard: an activation key runs the same
 * Click as the mouse.
 */
#include "controls/vurllabel.h"

#include "controls/linkcontrol.h"

namespace varnel::gui {

TVURLLabel::TVURLLabel(QWidget* parent) : TVSpeedLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void TVURLLabel::SetURL(std::string url)
{
    FLink.SetURL(std::move(url));
    ApplyLinkCursor(*this, FLink);
}

void TVURLLabel::Click()
{
    // OnClick goes out before the link opens.
    TVSpeedLabel::Click();
    if (FPlatform) FLink.Click(*FPlatform);
}

void TVURLLabel::keyPressEvent(QKeyEvent* event)
{
    if (IsLinkActivationKey(*event)) {
        Click();
        return;
    }
    TVSpeedLabel::keyPressEvent(event);
}

void TVURLLabel::paintEvent(QPaintEvent* event)
{
    // The frame goes on top of the text.
    TVSpeedLabel::paintEvent(event);
    PaintFocusFrame(*this);
}

}  // namespace varnel::gui
