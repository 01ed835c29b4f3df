/*
 * Makes the hover picture a link that also works from the keyboard: an activation key runs the
 * same Click as the mouse.
 */
#include "controls/vurlimage.h"

#include "controls/linkcontrol.h"

namespace varnel::gui {

TVURLImage::TVURLImage(QWidget* parent) : TVSpeedImage(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void TVURLImage::SetURL(std::string url)
{
    FLink.SetURL(std::move(url));
    ApplyLinkCursor(*this, FLink);
}

void TVURLImage::Click()
{
    // OnClick goes out before the link opens.
    TVSpeedImage::Click();
    if (FPlatform) FLink.Click(*FPlatform);
}

void TVURLImage::keyPressEvent(QKeyEvent* event)
{
    if (IsLinkActivationKey(*event)) {
        Click();
        return;
    }
    TVSpeedImage::keyPressEvent(event);
}

void TVURLImage::paintEvent(QPaintEvent* event)
{
    // The frame goes on top of the picture.
    TVSpeedImage::paintEvent(event);
    PaintFocusFrame(*this);
}

}  // namespace varnel::gui
