#pragma once
// Faults of a window's arrangement that a user sees whatever the font or language: a control
// smaller than its text needs, a control reaching outside its frame or onto the frame's title,
// and two controls on top of each other.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <string>

#include "controls/dialogfont.h"
#include "language/qttranslatableform.h"
#include "language/vlanguage.h"

namespace varnel::test {

using gui::TQtTranslatableForm;

// The component widgets of `parent`: named by the program, shown; Qt's own parts are not.
inline QList<QWidget*> NamedChildren(const QWidget& parent, const QWidget& window)
{
    QList<QWidget*> found;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || child->isWindow()) continue;
        if (!child->isVisibleTo(&window)) continue;
        found << child;
    }
    return found;
}

// Controls that show a text need all of their size hint; others their minimum.
inline QSize NeededSize(const QWidget& widget)
{
    if (qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
        qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget))
        return widget.sizeHint();
    return widget.minimumSizeHint();
}

inline void CollectLayoutFaults(const QWidget& parent, const QWidget& window, QStringList& faults)
{
    const QList<QWidget*> children = NamedChildren(parent, window);
    // A frame's contents rectangle leaves out its border and its title.
    const QRect room = parent.contentsRect();
    for (int i = 0; i < children.size(); ++i) {
        const QWidget& w = *children[i];
        const QRect r = w.geometry();
        const QSize need = NeededSize(w);
        if (r.width() < need.width() || r.height() < need.height())
            faults << QStringLiteral("%1 is %2x%3 but needs %4x%5")
                          .arg(w.objectName())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(need.width())
                          .arg(need.height());
        // The text itself, whatever size the control asks for.
        auto* tool = qobject_cast<const QToolButton*>(&w);
        const bool textShown = !tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
        if (auto* button = qobject_cast<const QAbstractButton*>(&w); button && textShown && !button->text().isEmpty()) {
            const int margin = w.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &w);
            const int text = w.fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
            if (text + 2 * margin > r.width()) faults << QStringLiteral("%1 cuts its text").arg(w.objectName());
        }
        if (!room.contains(r))
            faults << QStringLiteral("%1 reaches outside %2").arg(w.objectName(), parent.objectName());
        for (int j = i + 1; j < children.size(); ++j)
            if (r.intersects(children[j]->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(w.objectName(), children[j]->objectName());
        CollectLayoutFaults(w, window, faults);
        // What a scroll area holds sits in its viewport, a part of Qt's own.
        if (auto* area = qobject_cast<const QScrollArea*>(&w); area && area->widget())
            CollectLayoutFaults(*area->widget(), window, faults);
    }
}

// Every fault of `window`'s arrangement, one line each; empty when it holds.
inline QStringList LayoutFaults(QWidget& window)
{
    QStringList faults;
    if (window.layout()) window.layout()->activate();
    CollectLayoutFaults(window, window, faults);
    return faults;
}

// The windows as users meet them: built-in Korean, the English file, and both with a font
// half as large again (a language file's font, or a larger desktop font).
struct TLookCase {
    const char* LanguageFile;  // null: the built-in texts
    double FontScale;
};

inline const TLookCase kLookCases[] = {{nullptr, 1.0}, {"English.dat", 1.0}, {nullptr, 1.5}, {"English.dat", 1.5}};

// Translates `window` from the shipped language file, then scales its font.
inline void ApplyLook(QWidget& window, const TLookCase& look)
{
    // The faces the program puts in place of a missing Korean font, as it does at start.
    gui::SubstituteKoreanFont();
    if (look.LanguageFile) {
        TVLanguage language(VARNEL_SOURCE_DIR "/data");
        language.SetFileName(look.LanguageFile);
        TQtTranslatableForm form(&window);
        language.TranslateForm(form);
    }
    if (look.FontScale != 1.0) {
        QFont font = window.font();
        if (font.pixelSize() > 0)
            font.setPixelSize(qRound(font.pixelSize() * look.FontScale));
        else
            font.setPointSizeF(font.pointSizeF() * look.FontScale);
        window.setFont(font);
    }
}

}  // namespace varnel::test
