#include "controls/vurlimage.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "controls/linkkeys.h"

namespace varnel::gui {

TVURLImage::TVURLImage(QWidget* parent) : TVSpeedImage(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void TVURLImage::SetURL(std::string url)
{
    FLink.SetURL(std::move(url));
    if (FLink.HandCursor()) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
}

void TVURLImage::Click()
{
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
    TVSpeedImage::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace varnel::gui
