/*
 * Paints a pixmap and passes the hover base's hooks on as signals that carry the control as
 * sender. SetPicture and SetAutoSize both resize the control, so they can be called in either
 * order.
 */
#include "controls/vimage.h"

#include <QPainter>

namespace varnel::gui {

TVImage::TVImage(QWidget* parent) : THoverControl<QWidget>(parent) {}

void TVImage::SetPicture(const QPixmap& picture)
{
    FPicture = picture;
    // Sizes count in device-independent pixels: a 200 x 100 pixmap with a device pixel ratio of 2
    // gives a 100 x 50 control. A null picture leaves the size alone.
    if (FAutoSize && !FPicture.isNull()) resize(FPicture.deviceIndependentSize().toSize());
    update();
}

void TVImage::SetStretch(bool stretch)
{
    FStretch = stretch;
    update();
}

void TVImage::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    if (FAutoSize && !FPicture.isNull()) resize(FPicture.deviceIndependentSize().toSize());
}

QSize TVImage::sizeHint() const
{
    return FPicture.isNull() ? QWidget::sizeHint() : FPicture.deviceIndependentSize().toSize();
}

void TVImage::MouseEnter()
{
    emit OnMouseEnter(this);
}
void TVImage::MouseLeave()
{
    emit OnMouseLeave(this);
}
void TVImage::Click()
{
    emit OnClick(this);
}

void TVImage::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (FStretch)
        painter.drawPixmap(rect(), FPicture);
    else
        painter.drawPixmap(0, 0, FPicture);
}

}  // namespace varnel::gui
