#pragma once

// Copying colours as text through copy templates: the built-in ones and the user's, in the
// colour pop-up menu's "Copy as" and on selection by the clipboard option.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language/messages.h"
#include "palette/coloritem.h"
#include "settings/settingsvalues.h"

namespace varnel {

// OptionClipboard 0 copies nothing and 1 to 3 the old forms; this value copies through the
// template named by OptionClipboardTemplate (a built-in or the user's). A program that
// knows only the old values reads it as "copy nothing".
constexpr int kClipboardNamedTemplate = 4;

// Every template offered: the built-ins in their order, then the user's.
std::vector<TNamedTemplate> AllCopyTemplates(std::span<const TNamedTemplate> user);
// The template called `name`, built-ins first; none when no template has that name.
std::optional<TNamedTemplate> FindCopyTemplate(std::span<const TNamedTemplate> user, std::string_view name);
// A template's name as the menus show it: the built-ins that name things in words follow
// the language.
std::string CopyTemplateCaption(const TNamedTemplate& t, const TMessages& messages);

// The text a selected colour puts on the clipboard; none leaves the clipboard alone (option
// 0, a value outside the table, or a named template that is gone or does not parse).
std::optional<std::string> ClipboardText(const TSettingsValues& settings, const TColorItem& item);

// The colours through a template, one line each ("\n" between); none when it does not parse.
std::optional<std::string> CopyText(const TNamedTemplate& t, std::span<const TColorItem* const> items);

}  // namespace varnel
