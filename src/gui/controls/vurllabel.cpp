#include "controls/vurllabel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "controls/linkkeys.h"

namespace varnel::gui {

TVURLLabel::TVURLLabel(QWidget* parent) : TVSpeedLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void TVURLLabel::SetURL(std::string url)
{
    FLink.SetURL(std::move(url));
    if (FLink.HandCursor()) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
}

void TVURLLabel::Click()
{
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
    TVSpeedLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace varnel::gui
