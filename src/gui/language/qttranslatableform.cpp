#include "language/qttranslatableform.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include "controls/vimage.h"

namespace varnel::gui {

namespace {

// Qt breaks lines at '\n' alone; a lone '\r' would show as a box in some fonts.
QString ToQt(const std::string& text)
{
    return QString::fromStdString(text)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// What a label without a buddy shows of a caption with access-key marks: Qt would print
// the '&' characters, the program's labels hide them ("&&" shows one).
QString WithoutAccessMarks(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            out += QLatin1Char('&');
            ++i;
        }
    }
    return out;
}

// The label that names this edit box, making it an edit box with an attached label.
QLabel* AttachedLabel(QLineEdit* edit)
{
    QWidget* scope = edit->window();
    for (QLabel* label : scope->findChildren<QLabel*>())
        if (label->buddy() == edit) return label;
    return nullptr;
}

// The tab widget whose page this widget is, or null.
QTabWidget* TabWidgetOfPage(QWidget* widget)
{
    auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    if (!stack) return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs && tabs->indexOf(widget) >= 0 ? tabs : nullptr;
}

bool IsPicture(QObject* object)
{
    if (qobject_cast<TVImage*>(object)) return true;
    auto* label = qobject_cast<QLabel*>(object);
    return label && !label->pixmap().isNull();
}

// A field whose text is a value of its own (the hot-key field) takes its translated text as
// the hint shown while it is empty.
void SetEditText(QLineEdit* edit, const QString& text)
{
    if (edit->property(kTranslatesPlaceholder).toBool())
        edit->setPlaceholderText(text);
    else
        edit->setText(text);
}

void SetControlText(QWidget* widget, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(label->buddy() ? text : WithoutAccessMarks(text));
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        SetEditText(edit, text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        rich->setPlainText(text);
    else if (auto* dock = qobject_cast<QDockWidget*>(widget))
        dock->setWindowTitle(WithoutAccessMarks(text));
    else if (QTabWidget* tabs = TabWidgetOfPage(widget))
        tabs->setTabText(tabs->indexOf(widget), text);
    // A plain panel has no caption to show.
}

}  // namespace

bool BelongsToForm(const QObject* object, const QWidget* form)
{
    for (const QObject* up = object->parent(); up; up = up->parent()) {
        if (up == form) return true;
        const auto* widget = qobject_cast<const QWidget*>(up);
        if (!widget) continue;
        if (qobject_cast<const QDockWidget*>(widget)) return false;
        if (widget->isWindow() && !qobject_cast<const QMenu*>(widget)) return false;
    }
    return false;
}

TComponentKind KindOfComponent(QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object))
        return action->menu() ? TComponentKind::MenuItem : TComponentKind::Action;
    if (qobject_cast<QMenu*>(object)) return TComponentKind::MenuItem;
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        if (AttachedLabel(edit)) return TComponentKind::LabeledEdit;
    if (qobject_cast<QComboBox*>(object)) return TComponentKind::ComboBox;
    if (IsPicture(object)) return TComponentKind::Picture;
    if (qobject_cast<QWidget*>(object)) return TComponentKind::Control;
    return TComponentKind::Other;
}

class TQtTranslatableForm::TComponent : public TTranslatableComponent {
public:
    explicit TComponent(QObject* object) : FObject(object) {}
    QObject* Object() const { return FObject; }

    TComponentKind Kind() const override { return FObject ? KindOfComponent(FObject) : TComponentKind::Other; }

    void SetText(const std::string& value) override
    {
        if (!FObject) return;
        const QString text = ToQt(value);
        if (auto* menu = qobject_cast<QMenu*>(FObject)) {
            // A sub-menu that shows its title in the status bar shows the new one.
            if (!menu->menuAction()->statusTip().isEmpty()) menu->menuAction()->setStatusTip(WithoutAccessMarks(text));
            menu->setTitle(text);
        } else if (auto* action = qobject_cast<QAction*>(FObject)) {
            action->setText(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(FObject); edit && Kind() == TComponentKind::LabeledEdit) {
            AttachedLabel(edit)->setText(text);
        } else if (auto* widget = qobject_cast<QWidget*>(FObject)) {
            SetControlText(widget, text);
        }
    }

    void SetHint(const std::string& value) override
    {
        if (!FObject) return;
        const QString hint = ToQt(value);
        if (auto* action = qobject_cast<QAction*>(FObject)) {
            action->setToolTip(hint);
            action->setStatusTip(hint);
        } else if (auto* widget = qobject_cast<QWidget*>(FObject)) {
            widget->setToolTip(hint);
        }
    }

    void SetAccessibleText(const std::string& name, const std::string& description) override
    {
        auto* widget = qobject_cast<QWidget*>(FObject);
        if (!widget) return;
        if (!name.empty()) widget->setAccessibleName(ToQt(name));
        if (!description.empty()) widget->setAccessibleDescription(ToQt(description));
    }

    void SetItems(const std::vector<std::string>& items) override
    {
        auto* combo = qobject_cast<QComboBox*>(FObject);
        if (!combo) return;
        // Translating a list keeps the entry that was chosen, when the new list has it.
        const int current = combo->currentIndex();
        QSignalBlocker quiet(combo);
        combo->clear();
        for (const std::string& item : items) combo->addItem(ToQt(item));
        if (current >= 0 && current < combo->count()) combo->setCurrentIndex(current);
    }

private:
    QPointer<QObject> FObject;
};

TQtTranslatableForm::TQtTranslatableForm(QWidget* window) : FWindow(window) {}

TQtTranslatableForm::~TQtTranslatableForm() = default;

std::string TQtTranslatableForm::FormName() const
{
    return FWindow ? FWindow->objectName().toStdString() : std::string();
}

void TQtTranslatableForm::SetCaption(const std::string& caption)
{
    if (!FWindow) return;
    const QString title = QString::fromStdString(caption);
    FWindow->setWindowTitle(title);
    if (auto* dock = qobject_cast<QDockWidget*>(FWindow->parentWidget()); dock && dock->widget() == FWindow)
        dock->setWindowTitle(title);
}

void TQtTranslatableForm::SetFontName(const std::string& name)
{
    if (!FWindow) return;
    QFont font = FWindow->font();
    font.setFamily(QString::fromStdString(name));
    FWindow->setFont(font);
}

void TQtTranslatableForm::SetFontSize(int points)
{
    if (!FWindow || points <= 0) return;
    QFont font = FWindow->font();
    font.setPointSize(points);
    FWindow->setFont(font);
}

TTranslatableComponent* TQtTranslatableForm::FindComponent(const std::string& name)
{
    if (!FWindow || name.empty()) return nullptr;
    const QString wanted = QString::fromStdString(name);
    const auto matches = [&](QObject* object) {
        return object->objectName().compare(wanted, Qt::CaseInsensitive) == 0 && BelongsToForm(object, FWindow);
    };

    // Commands first, then menus, then every other widget: a widget that happens to share
    // a command's name never takes its text.
    QObject* found = nullptr;
    for (QAction* action : FWindow->findChildren<QAction*>())
        if (matches(action)) {
            found = action;
            break;
        }
    if (!found)
        for (QMenu* menu : FWindow->findChildren<QMenu*>())
            if (matches(menu)) {
                found = menu;
                break;
            }
    if (!found)
        for (QWidget* widget : FWindow->findChildren<QWidget*>())
            if (matches(widget)) {
                found = widget;
                break;
            }
    if (!found) return nullptr;

    std::unique_ptr<TComponent>& slot = FComponents[found];
    // An address can be reused by a new object after the old one went.
    if (!slot || slot->Object() != found) slot = std::make_unique<TComponent>(found);
    return slot.get();
}

}  // namespace varnel::gui
