#include "controls/linkaccessible.h"

#include <QLabel>

#include "controls/vurlimage.h"
#include "controls/vurllabel.h"

namespace varnel::gui {

namespace {

QAccessibleInterface* LinkFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String(TVURLLabel::staticMetaObject.className()))
        if (auto* label = qobject_cast<TVURLLabel*>(object)) return new TLinkAccessible(label, QAccessible::Link);
    if (key == QLatin1String(TVURLImage::staticMetaObject.className()))
        if (auto* image = qobject_cast<TVURLImage*>(object)) return new TLinkAccessible(image, QAccessible::Button);
    return nullptr;
}

}  // namespace

TLinkAccessible::TLinkAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

void TLinkAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&LinkFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString TLinkAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        if (auto* label = qobject_cast<const QLabel*>(widget())) text = label->text();
    return text;
}

QStringList TLinkAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) names.prepend(pressAction());
    return names;
}

void TLinkAccessible::doAction(const QString& action)
{
    if (action == pressAction() && widget()->isEnabled()) {
        if (auto* pressable = dynamic_cast<TPressable*>(widget())) pressable->Press();
        return;
    }
    QAccessibleWidget::doAction(action);
}

}  // namespace varnel::gui
