#include "controls/hotkeyedit.h"

#include <QKeyEvent>

#include "controls/keymapping.h"
#include "language/qttranslatableform.h"

namespace varnel::gui {

namespace {

// Shown while the field holds no key; the language file's HotKey1 replaces it.
constexpr char16_t kNoKeyText[] = u"없음";

}  // namespace

THotKeyEdit::THotKeyEdit(QWidget* parent) : QLineEdit(parent)
{
    setPlaceholderText(QString::fromUtf16(kNoKeyText));
    setProperty(kTranslatesPlaceholder, true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    ShowText();
}

void THotKeyEdit::SetValue(int shortCut)
{
    FField.SetValue(shortCut);
    ShowText();
}

void THotKeyEdit::ShowText()
{
    setText(QString::fromStdString(FField.Text()));
}

bool THotKeyEdit::event(QEvent* event)
{
    // Every combination the field records must reach it rather than trigger a shortcut
    // or an access key of the dialog.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (std::optional<TKeyPress> press = KeyPressFromQt(key->key(), key->modifiers());
            press && !THotKeyField::PassesOn(*press)) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event)
{
    const std::optional<TKeyPress> press = KeyPressFromQt(event->key(), event->modifiers());
    if (!press) {
        event->accept();  // a key the shortcut word cannot hold: ignored, not typed
        return;
    }
    const int before = FField.Value();
    if (FField.KeyDown(*press) == THotKeyAction::PassedOn) {
        event->ignore();
        return;
    }
    event->accept();
    ShowText();
    if (FField.Value() != before) emit ValueChanged(FField.Value());
}

void THotKeyEdit::keyReleaseEvent(QKeyEvent* event)
{
    // After a release Qt reports the modifiers still held.
    const Qt::KeyboardModifiers held = event->modifiers();
    FField.KeyUp(TKeyPress{TVirtualKey::None, held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
                           held.testFlag(Qt::AltModifier)});
    ShowText();
    event->accept();
}

void THotKeyEdit::focusOutEvent(QFocusEvent* event)
{
    FField.KeyUp(TKeyPress{});
    ShowText();
    QLineEdit::focusOutEvent(event);
}

}  // namespace varnel::gui
