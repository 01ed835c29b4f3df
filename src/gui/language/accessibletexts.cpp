#include "language/accessibletexts.h"

#include <QWidget>

namespace varnel::gui {

void SetAccessibleTexts(QWidget& window, std::span<const TAccessibleText> texts)
{
    for (const TAccessibleText& text : texts) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(text.Component));
        // A missing component is a fault of the table, which the language-file test names.
        if (!widget) continue;
        widget->setAccessibleName(QString::fromUtf8(text.Name));
        if (text.Description && *text.Description)
            widget->setAccessibleDescription(QString::fromUtf8(text.Description));
    }
}

}  // namespace varnel::gui
