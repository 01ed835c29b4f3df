/*
 * Stands in for a translatable window and its components, so that a test can apply a translation
 * and then look at what arrived. A test fills the form with Add; the code under test reaches the
 * components through FindComponent and calls their setters, which store the values in public
 * optionals.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "language/translatable.h"

namespace varnel::test {

// A component that remembers what a translation gave it; unset parts stay none.
class TFakeComponent : public TTranslatableComponent {
public:
    explicit TFakeComponent(TComponentKind kind) : FKind(kind) {}
    // None means the setter was not called; an empty string means it was called with one.
    std::optional<std::string> Text;
    std::optional<std::string> Hint;
    std::optional<std::vector<std::string>> Items;
    std::optional<std::string> AccessibleName;
    std::optional<std::string> AccessibleDescription;

    TComponentKind Kind() const override { return FKind; }
    void SetText(const std::string& text) override { Text = text; }
    void SetHint(const std::string& hint) override { Hint = hint; }
    void SetItems(const std::vector<std::string>& items) override { Items = items; }
    void SetAccessibleText(const std::string& name, const std::string& description) override
    {
        AccessibleName = name;
        AccessibleDescription = description;
    }

private:
    TComponentKind FKind;
};

// A window of named fake components, found by name without regard to letter case.
class TFakeForm : public TTranslatableForm {
public:
    explicit TFakeForm(std::string name) : FName(std::move(name)) {}
    std::optional<std::string> Caption;
    std::optional<std::string> FontName;
    std::optional<int> FontSize;
    std::vector<std::string> Lookups;  // every name asked for, in order

    TFakeComponent& Add(const std::string& name, TComponentKind kind)
    {
        // Adding a name again, even in other letter case, destroys the earlier component, so
        // references to that one end here.
        auto& slot = FComponents[Fold(name)];
        slot = std::make_unique<TFakeComponent>(kind);
        return *slot;
    }
    // For the test's own access: an unknown name throws std::out_of_range, and Lookups is left
    // alone.
    TFakeComponent& operator[](const std::string& name) { return *FComponents.at(Fold(name)); }

    std::string FormName() const override { return FName; }
    void SetCaption(const std::string& caption) override { Caption = caption; }
    void SetFontName(const std::string& name) override { FontName = name; }
    void SetFontSize(int points) override { FontSize = points; }
    TTranslatableComponent* FindComponent(const std::string& name) override
    {
        // Recorded before the search and unfolded, so misses appear too, spelled as the caller
        // spelled them.
        Lookups.push_back(name);
        const auto it = FComponents.find(Fold(name));
        return it == FComponents.end() ? nullptr : it->second.get();
    }

private:
    static std::string Fold(std::string s)
    {
        // Only ASCII letters are folded: "Button1" and "BUTTON1" share a key, while the bytes of
        // other UTF-8 letters must match exactly.
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    }
    std::string FName;
    std::map<std::string, std::unique_ptr<TFakeComponent>> FComponents;
};

}  // namespace varnel::test
