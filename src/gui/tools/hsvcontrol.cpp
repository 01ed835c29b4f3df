#include "tools/hsvcontrol.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace varnel::gui {

namespace {

// Shift, Page Up and Page Down take bigger steps; Home and End go the whole way.
constexpr int kSmallStep = 1;
constexpr int kLargeStep = 10;
constexpr int kWholeWay = 1000;

// The field and the bar as a screen reader meets them: sliders with a value, whose
// description is the colour they stand at.
class THsvAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit THsvAccessible(THsvControl* control) : QAccessibleWidget(control, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description || t == QAccessible::Value)
            return QString::fromStdString(ColorToHtmlRGB(HsvToColor(Control()->Value())));
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Control()->SpokenValue(); }
    // The value is the user's to set by the keys and the mouse, through the picker's logic.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Control()->SpokenMaximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return kSmallStep; }

private:
    THsvControl* Control() const { return static_cast<THsvControl*>(widget()); }
};

QAccessibleInterface* HsvAccessibleFactory(const QString& key, QObject* object)
{
    auto* control = qobject_cast<THsvControl*>(object);
    if (!control || key != QLatin1String(object->metaObject()->className())) return nullptr;
    return new THsvAccessible(control);
}

}  // namespace

THsvControl::THsvControl(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&HsvAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it and the arrows move it; a click gives it the focus as well.
    setFocusPolicy(Qt::StrongFocus);
}

void THsvControl::SetValue(THsv value)
{
    if (value == FValue) return;
    FValue = value;
    update();
    if (QAccessible::isActive()) {
        // The number, and the colour it stands for, which a screen reader says for the focus.
        QAccessibleValueChangeEvent changed(this, SpokenValue());
        QAccessible::updateAccessibility(&changed);
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

void THsvControl::Report(THsv value)
{
    if (value == FValue) return;
    emit UserChanged(value);
}

void THsvControl::Pick(const QPoint& pos)
{
    Report(ValueAt(pos));
}

void THsvControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) Pick(event->position().toPoint());
}

void THsvControl::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) Pick(event->position().toPoint());
}

void THsvControl::keyPressEvent(QKeyEvent* event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? kLargeStep : kSmallStep;
    int across = 0, up = 0;
    switch (event->key()) {
    case Qt::Key_Left: across = -step; break;
    case Qt::Key_Right: across = step; break;
    case Qt::Key_Up: up = step; break;
    case Qt::Key_Down: up = -step; break;
    case Qt::Key_PageUp: up = kLargeStep; break;
    case Qt::Key_PageDown: up = -kLargeStep; break;
    case Qt::Key_Home: across = -kWholeWay; break;
    case Qt::Key_End: across = kWholeWay; break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
    Report(Moved(FValue, across, up));
}

void THsvControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void THsvControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void THsvControl::PaintFocus(QPainter& painter, const QRect& around) const
{
    if (!hasFocus()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Two pixels of the selection colour inside a dark line: visible over any colour of the field.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(around.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(around.adjusted(2, 2, -3, -3));
    painter.restore();
}

}  // namespace varnel::gui
