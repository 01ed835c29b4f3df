#include "controls/vimage.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/pointertracking.h"

namespace varnel::gui {

TVImage::TVImage(QWidget* parent) : QWidget(parent) {}

void TVImage::SetPicture(const QPixmap& picture)
{
    FPicture = picture;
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

void TVImage::MouseEnter() { emit OnMouseEnter(this); }
void TVImage::MouseLeave() { emit OnMouseLeave(this); }
void TVImage::MouseDown(Qt::MouseButton) {}
void TVImage::MouseUp(Qt::MouseButton) {}
void TVImage::Click() { emit OnClick(this); }

void TVImage::SetPointerInside(bool inside)
{
    if (inside == FInside) return;
    FInside = inside;
    if (inside) MouseEnter();
    else MouseLeave();
}

void TVImage::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    SetPointerInside(true);
}

void TVImage::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    SetPointerInside(false);
}

void TVImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) FClickPending = true;
    MouseDown(event->button());
}

void TVImage::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton) SetPointerInside(PointerOver(*this, *event));
}

void TVImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool over = PointerOver(*this, *event);
    MouseUp(event->button());
    if (event->button() == Qt::LeftButton && FClickPending) {
        FClickPending = false;
        if (over) Click();
    }
    SetPointerInside(over);
}

void TVImage::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (FStretch) painter.drawPixmap(rect(), FPicture);
    else painter.drawPixmap(0, 0, FPicture);
}

}  // namespace varnel::gui
