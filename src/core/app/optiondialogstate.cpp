#include "app/optiondialogstate.h"

#include "app/colorscheme.h"
#include "app/copyas.h"
#include "color/copytemplate.h"
#include "options/shortcut.h"
#include "settings/settingsvalues.h"
#include "text/ascii.h"

namespace varnel {

std::string ZoomCaption(int index)
{
    return "x" + std::to_string(index + 1);
}

std::optional<int> ZoomIndexFromText(std::string_view text)
{
    text = TrimAsciiSpace(text);
    if (!text.empty() && (text.front() == 'x' || text.front() == 'X')) text.remove_prefix(1);
    if (text.empty() || text.size() > 2) return std::nullopt;
    int factor = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        factor = factor * 10 + (c - '0');
    }
    if (factor < 1 || factor > kZoomChoiceCount) return std::nullopt;
    return factor - 1;
}

namespace {

int RadioIndex(int value, int count)
{
    return value >= 0 && value < count ? value : -1;
}

}  // namespace

namespace {

// "%s" and "%d" of a message replaced, the first of each.
std::string Fill(std::string text, std::string_view field, std::size_t position)
{
    // The number first: a field as written may itself hold "%d".
    if (const std::size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(position));
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, field);
    return text;
}

// Characters, not bytes, are what the user counts.
std::size_t CharacterNumber(std::string_view text, std::size_t byteOffset)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < byteOffset && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++characters;
    return characters + 1;
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::optional<std::string> TemplateProblem(const TNamedTemplate& t, const std::vector<TNamedTemplate>& user,
                                           int editing, const TMessages& messages)
{
    if (TrimAsciiSpace(t.Name).empty()) return messages.msgTemplateNoName;
    if (HasLineBreak(t.Name) || HasLineBreak(t.Text)) return messages.msgTemplateLineBreak;
    for (const TBuiltinTemplate& b : BuiltinTemplates())
        if (b.Name == t.Name) return messages.msgTemplateNameTaken;
    for (std::size_t i = 0; i < user.size(); ++i)
        if (static_cast<int>(i) != editing && user[i].Name == t.Name) return messages.msgTemplateNameTaken;
    const auto parsed = TCopyTemplate::Parse(t.Text);
    const TTemplateError* error = std::get_if<TTemplateError>(&parsed);
    if (!error) return std::nullopt;
    const std::size_t at = CharacterNumber(t.Text, error->Position);
    switch (error->Fault) {
    case TTemplateFault::UnknownField: return Fill(messages.msgTemplateUnknownField, error->Field, at);
    case TTemplateFault::BadFormat: return Fill(messages.msgTemplateBadForm, error->Field, at);
    case TTemplateFault::UnclosedField:
    case TTemplateFault::StrayBrace: return Fill(messages.msgTemplateBrace, "", at);
    }
    return messages.msgTemplateBrace;
}

void AddTemplate(TOptionDialogState& state, TNamedTemplate t)
{
    state.Templates.push_back(std::move(t));
}

void ReplaceTemplate(TOptionDialogState& state, int index, TNamedTemplate t)
{
    if (index < 0 || index >= static_cast<int>(state.Templates.size())) return;
    TNamedTemplate& old = state.Templates[static_cast<std::size_t>(index)];
    if (state.ClipboardTemplate == old.Name) state.ClipboardTemplate = t.Name;
    old = std::move(t);
}

void RemoveTemplate(TOptionDialogState& state, int index)
{
    if (index < 0 || index >= static_cast<int>(state.Templates.size())) return;
    const auto at = state.Templates.begin() + index;
    if (state.ClipboardCopy == kClipboardNamedTemplate && state.ClipboardTemplate == at->Name) {
        state.ClipboardCopy = 0;
        state.ClipboardTemplate.clear();
    }
    state.Templates.erase(at);
}

TOptionDialogState FillOptionDialog(const TSettingsValues& settings)
{
    TOptionDialogState state;
    state.DefaultNaming = RadioIndex(settings.OptionDefaultCaption, kDefaultNamingCount);
    state.ClipboardCopy = RadioIndex(settings.OptionClipboard, kClipboardCopyCount);
    state.ClipboardTemplate = settings.OptionClipboardTemplate;
    state.Templates = settings.CopyTemplates;
    state.HotKey = settings.OptionHotkey & kShortCutMask;
    state.HotKeyChecked = state.HotKey != 0;
    state.HideWindow = settings.OptionHideMainform;
    state.QuickPick = settings.OptionQuickPick;
    if (settings.OptionZoomSize >= 0 && settings.OptionZoomSize < kZoomChoiceCount)
        state.ZoomText = ZoomCaption(settings.OptionZoomSize);

    if (settings.OptionBorderColor == clNoFrame) {
        state.Border = TBorderChoice::None;
    } else if (settings.OptionBorderColor == clNone) {
        state.Border = TBorderChoice::Invert;
    } else {
        state.Border = TBorderChoice::Custom;
        state.BorderColor.SetColor(settings.OptionBorderColor);
    }

    if (settings.OptionPaletteColor == clNone) {
        state.Background = TBackgroundChoice::Default;
    } else {
        state.Background = TBackgroundChoice::Custom;
        state.BackgroundColor.SetColor(settings.OptionPaletteColor);
    }
    // A number a later version may store shows as following the desktop, as it is read.
    state.ColorScheme = int(SchemeChoiceFromStored(settings.OptionColorScheme));
    return state;
}

void WriteOptionDialog(const TOptionDialogState& state, TSettingsValues& settings)
{
    if (state.DefaultNaming >= 0) settings.OptionDefaultCaption = state.DefaultNaming;
    settings.CopyTemplates = state.Templates;
    // A template choice that names no template leaves the option as it was, as an empty
    // radio group does.
    const bool named = state.ClipboardCopy == kClipboardNamedTemplate;
    if (named && FindCopyTemplate(state.Templates, state.ClipboardTemplate)) {
        settings.OptionClipboard = state.ClipboardCopy;
        settings.OptionClipboardTemplate = state.ClipboardTemplate;
    } else if (!named && state.ClipboardCopy >= 0) {
        settings.OptionClipboard = state.ClipboardCopy;
    }
    settings.OptionHotkey = state.HotKeyChecked ? state.HotKey : 0;
    settings.OptionHideMainform = state.HideWindow;
    settings.OptionQuickPick = state.QuickPick;
    // The dropper divides by the zoom factor: only one of the ten entries may be stored.
    if (std::optional<int> zoom = ZoomIndexFromText(state.ZoomText)) settings.OptionZoomSize = *zoom;

    switch (state.Border) {
    case TBorderChoice::None: settings.OptionBorderColor = clNoFrame; break;
    case TBorderChoice::Invert: settings.OptionBorderColor = clNone; break;
    case TBorderChoice::Custom: settings.OptionBorderColor = state.BorderColor.Color(); break;
    }
    settings.OptionPaletteColor =
        state.Background == TBackgroundChoice::Default ? clNone : state.BackgroundColor.Color();
    if (state.ColorScheme >= 0 && state.ColorScheme < kColorSchemeCount) settings.OptionColorScheme = state.ColorScheme;
}

}  // namespace varnel
