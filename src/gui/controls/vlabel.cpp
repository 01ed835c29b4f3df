/*
 * Turns the hover base's enter, leave and click hooks into signals carrying the label itself.
 */
#include "controls/vlabel.h"

namespace varnel::gui {

TVLabel::TVLabel(QWidget* parent) : THoverControl<QLabel>(parent) {}

void TVLabel::MouseEnter()
{
    emit OnMouseEnter(this);
}
void TVLabel::MouseLeave()
{
    emit OnMouseLeave(this);
}
void TVLabel::Click()
{
    emit OnClick(this);
}

}  // namespace varnel::gui
