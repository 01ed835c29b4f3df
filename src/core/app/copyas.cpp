/*
 * Finds copy templates by name and renders colours through them. ClipboardText picks the form from
 * the settings and, for a named template, goes through FindCopyTemplate and then CopyText; an
 * empty optional at either step passes on to the caller as "no text".
 */
#include "app/copyas.h"

#include <variant>

#include "color/copytemplate.h"

namespace varnel {

namespace {

constexpr std::string_view kNameBuiltin = "Name";
constexpr std::string_view kNearestBuiltin = "Nearest colour name";

}  // namespace

std::vector<TNamedTemplate> AllCopyTemplates(std::span<const TNamedTemplate> user)
{
    std::vector<TNamedTemplate> all;
    all.reserve(BuiltinTemplates().size() + user.size());
    for (const TBuiltinTemplate& b : BuiltinTemplates()) all.push_back({std::string(b.Name), std::string(b.Text)});
    all.insert(all.end(), user.begin(), user.end());
    return all;
}

std::optional<TNamedTemplate> FindCopyTemplate(std::span<const TNamedTemplate> user, std::string_view name)
{
    // Built-ins are searched first, so a user's template with the same name is not reached.
    for (const TBuiltinTemplate& b : BuiltinTemplates())
        if (b.Name == name) return TNamedTemplate{std::string(b.Name), std::string(b.Text)};
    for (const TNamedTemplate& t : user)
        if (t.Name == name) return t;
    return std::nullopt;
}

std::string CopyTemplateCaption(const TNamedTemplate& t, const TMessages& messages)
{
    // Matched by exact name, so these two constants must be spelled as in the built-in table.
    if (t.Name == kNameBuiltin) return messages.msgTemplateName;
    if (t.Name == kNearestBuiltin) return messages.msgNearestName;
    return t.Name;
}

std::optional<std::string> CopyText(const TNamedTemplate& t, std::span<const TColorItem* const> items)
{
    const auto parsed = TCopyTemplate::Parse(t.Text);
    const TCopyTemplate* compiled = std::get_if<TCopyTemplate>(&parsed);
    if (!compiled) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The break goes before each line but the first: three colours give two breaks and no
        // trailing one. No colours give an empty string, which differs from the nullopt of a
        // template that fails to parse.
        if (i > 0) out += '\n';
        out += compiled->Render(items[i]->Color, items[i]->Name);
    }
    return out;
}

std::optional<std::string> ClipboardText(const TSettingsValues& settings, const TColorItem& item)
{
    // Every value except the named-template one is left to ClipboardColorText.
    if (settings.OptionClipboard != kClipboardNamedTemplate)
        return ClipboardColorText(item.Color, settings.OptionClipboard);
    const std::optional<TNamedTemplate> t = FindCopyTemplate(settings.CopyTemplates, settings.OptionClipboardTemplate);
    if (!t) return std::nullopt;
    const TColorItem* one[] = {&item};
    return CopyText(*t, one);
}

}  // namespace varnel
