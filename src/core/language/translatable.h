#pragma once

#include <string>
#include <vector>

namespace varnel {

// The kinds of component a language file can address, most specific first.
enum class TComponentKind { Action, LabeledEdit, ComboBox, MenuItem, Picture, Control, Other };

// One named component of a window, as the language files see it.
class TTranslatableComponent {
public:
    virtual ~TTranslatableComponent() = default;
    virtual TComponentKind Kind() const = 0;
    virtual void SetText(const std::string& text) = 0;  // caption, label or text
    virtual void SetHint(const std::string& hint) = 0;
    virtual void SetItems(const std::vector<std::string>& items) = 0;  // combo boxes
    // What a screen reader says of the component: its name and how it is used. A component
    // that no screen reader sees ignores it.
    virtual void SetAccessibleText(const std::string& /*name*/, const std::string& /*description*/) {}
};

// A window that a language file section can translate.
class TTranslatableForm {
public:
    virtual ~TTranslatableForm() = default;
    virtual std::string FormName() const = 0;  // the section name, e.g. "MainForm"
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetFontSize(int points) = 0;
    // The component of this window whose name equals `name`, letter case ignored; null if none.
    virtual TTranslatableComponent* FindComponent(const std::string& name) = 0;
};

}  // namespace varnel
