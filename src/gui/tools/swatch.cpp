#include "tools/swatch.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "common/qtcolor.h"
#include "common/seencolor.h"

namespace varnel::gui {

namespace {

// The order is that of the parent's child list, not of positions on screen, and it decides where
// the arrow keys go. Swatches that have not joined are left out, and without a parent the row is
// empty.
QList<TSwatch*> RowOf(QWidget* parent)
{
    QList<TSwatch*> row;
    if (!parent) return row;
    for (TSwatch* swatch : parent->findChildren<TSwatch*>(Qt::FindDirectChildrenOnly))
        if (swatch->InRow()) row << swatch;
    return row;
}

class TSwatchAccessible : public QAccessibleWidget {
public:
    explicit TSwatchAccessible(TSwatch* swatch) : QAccessibleWidget(swatch) {}

    // Asked each time: a swatch may become operable after a screen reader first saw it.
    QAccessible::Role role() const override
    {
        return static_cast<const TSwatch*>(widget())->Operable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* swatch = static_cast<const TSwatch*>(widget());
        if (t == QAccessible::Name) {
            // Composed at each request from the colour held now, so the name follows SetColor.
            const std::string name =
                AccessibleColorName(swatch->accessibleName().toStdString(), FromQColor(swatch->Color()));
            return QString::fromStdString(name);
        }
        // A swatch of a row says how the row is used, when it says nothing of its own.
        if (t == QAccessible::Description && swatch->accessibleDescription().isEmpty())
            for (const QWidget* up = swatch->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
                if (!up->accessibleDescription().isEmpty()) return up->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        const auto* swatch = static_cast<const TSwatch*>(widget());
        return swatch->Operable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        auto* swatch = static_cast<TSwatch*>(widget());
        if (action != pressAction() || !swatch->Operable()) return;
        // Going through keyPressEvent gives the same signals as a real Space. No key release has
        // to follow, because the press alone emits both Pressed and Released.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(swatch, &press);
    }
};

QAccessibleInterface* SwatchAccessibleFactory(const QString& className, QObject* object)
{
    // The name must match the meta-object's, namespaces included; after a rename the swatches
    // would silently fall back to Qt's standard interface. Null lets Qt go on looking for other
    // classes.
    if (className != QLatin1String("varnel::gui::TSwatch")) return nullptr;
    auto* swatch = qobject_cast<TSwatch*>(object);
    return swatch ? new TSwatchAccessible(swatch) : nullptr;
}

}  // namespace

TSwatch::TSwatch(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallSwatchAccessibility();
}

void TSwatch::SetColor(const QColor& color)
{
    if (color == FColor) return;
    FColor = color;
    update();
    // Its name says its colour ("Preview, #3399CC"): a screen reader hears the new one.
    if (QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void TSwatch::SetOperable()
{
    FOperable = true;
    setFocusPolicy(Qt::StrongFocus);
}

void TSwatch::JoinRow()
{
    FOperable = true;
    // Set before KeepOneTabStop runs, as RowOf only finds swatches with this flag.
    FInRow = true;
    // Starts outside the Tab order, so a stop the row already has is kept. The first swatch to
    // join finds no stop and is made one by KeepOneTabStop.
    setFocusPolicy(Qt::ClickFocus);
    KeepOneTabStop(parentWidget());
}

// Leaves exactly one swatch of a non-empty row reachable by Tab: the first that already is, or
// else the first in the row. StrongFocus contains the TabFocus bit and ClickFocus does not, which
// is how the stop is recognised.
void KeepOneTabStop(QWidget* row)
{
    const QList<TSwatch*> swatches = RowOf(row);
    const auto stop = std::find_if(swatches.begin(), swatches.end(),
                                   [](const TSwatch* s) { return s->focusPolicy() & Qt::TabFocus; });
    if (stop == swatches.end()) {
        if (!swatches.isEmpty()) swatches.front()->setFocusPolicy(Qt::StrongFocus);
        return;
    }
    for (TSwatch* s : swatches)
        if (s != *stop) s->setFocusPolicy(Qt::ClickFocus);
}

void TSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), SeenColor(FColor));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // it is shrunk to stay inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!hasFocus()) return;
    // The selection colour with a white line inside: visible on a light or a dark colour.
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The two-pixel pen covers the black border. On a swatch 20 wide it fills columns 0-1 and
    // 18-19, and the white line falls on 2 and 17.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(rect().adjusted(2, 2, -3, -3));
}

void TSwatch::mousePressEvent(QMouseEvent* event)
{
    // Any button counts, and FOperable is not asked: it governs the keys and the accessible role
    // and action, not the mouse.
    event->accept();
    emit Pressed();
}

void TSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit Released();
}

void TSwatch::keyPressEvent(QKeyEvent* event)
{
    if (!FOperable) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        emit Pressed();
        emit Released();
        return;
    }
    const QList<TSwatch*> row = FInRow ? RowOf(parentWidget()) : QList<TSwatch*>{};
    // Stays -1 for a swatch outside a row, whose list is empty.
    const qsizetype at = row.indexOf(this);
    qsizetype to = at;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up: to = at - 1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: to = at + 1; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = row.size() - 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // Must come before the clamp below, which needs a row with at least one swatch. In a row of 5,
    // Right on the last one gives 5 and is clamped back to 4.
    if (at < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // At either end the arrows stay put rather than leave the row: Tab does that.
    row[std::clamp<qsizetype>(to, 0, row.size() - 1)]->setFocus(Qt::OtherFocusReason);
}

void TSwatch::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The swatch last visited is the one Tab comes back to.
    if (FInRow) {
        for (TSwatch* s : RowOf(parentWidget())) s->setFocusPolicy(s == this ? Qt::StrongFocus : Qt::ClickFocus);
    }
    update();
}

void TSwatch::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void InstallSwatchAccessibility()
{
    // A static local runs its initialiser once, so the factory is registered a single time
    // although every swatch's constructor calls this.
    static const bool installed = [] {
        QAccessible::installFactory(SwatchAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace varnel::gui
