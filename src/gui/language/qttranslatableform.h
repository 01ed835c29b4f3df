#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <QPointer>
#include <QWidget>

#include "language/translatable.h"

class QObject;

namespace varnel::gui {

// The property that makes a line edit take its translated text as its placeholder.
inline constexpr char kTranslatesPlaceholder[] = "translatesPlaceholder";

// A Qt window as a language file sees it: its components are the window's actions, menus
// and widgets, found by object name without regard to letter case.
class TQtTranslatableForm : public TTranslatableForm {
public:
    explicit TQtTranslatableForm(QWidget* window);
    ~TQtTranslatableForm() override;
    TQtTranslatableForm(const TQtTranslatableForm&) = delete;
    TQtTranslatableForm& operator=(const TQtTranslatableForm&) = delete;

    // The window's object name ("MainForm"), which names its section.
    std::string FormName() const override;
    // The window title; a window that sits in a dock widget titles the dock as well.
    void SetCaption(const std::string& caption) override;
    void SetFontName(const std::string& name) override;
    void SetFontSize(int points) override;
    // The action, menu or widget of the window named `name` (letter case ignored); null if none.
    TTranslatableComponent* FindComponent(const std::string& name) override;

private:
    class TComponent;
    QPointer<QWidget> FWindow;
    // Component views handed out so far, one per object; they stay valid while this lives.
    std::unordered_map<QObject*, std::unique_ptr<TComponent>> FComponents;
};

// The kind a language file applies to this object by, the most specific that fits.
TComponentKind KindOfComponent(QObject* object);

// Whether `object` is a component of `form`: a descendant not inside another window of
// its own (a dialog, or a dock widget such as the colour picker, which has its own section).
// Menus are windows to Qt but belong to the window whose menu bar or pop-ups they are.
bool BelongsToForm(const QObject* object, const QWidget* form);

}  // namespace varnel::gui
