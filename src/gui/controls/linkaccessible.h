#pragma once

#include <QAccessibleWidget>

namespace varnel::gui {

// What a screen reader can press: a link control clicks through it as through the mouse.
class TPressable {
public:
    virtual ~TPressable() = default;
    virtual void Press() = 0;
};

// The link label as a link and the link picture as a button, each with the press action, and
// named with its text (or its accessible name). Qt would offer a label with no action and a
// bare widget.
class TLinkAccessible : public QAccessibleWidget {
public:
    TLinkAccessible(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // Installs, once, the factory that gives the link controls this interface.
    static void Install();
};

}  // namespace varnel::gui
