#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/messages.h"
#include "options/standardcolors.h"
#include "settings/settingsvalues.h"

namespace varnel {

struct TSettingsValues;

// The ten dropper magnifications offered, "x1".."x10"; the stored index is the factor - 1.
constexpr int kZoomChoiceCount = 10;
std::string ZoomCaption(int index);
// The zoom index a text of the zoom box names ("x3", "X3" or "3", spaces around allowed);
// none when it names no entry, so nothing outside 0..9 can be stored.
std::optional<int> ZoomIndexFromText(std::string_view text);

enum class TBorderChoice { None, Invert, Custom };  // rbNoneColor, rbInvertColor, rbCustomColor
enum class TBackgroundChoice { Default, Custom };   // rbBackgroundDefault, rbBackgroundCustom

// What the options dialog shows, control by control. A fresh state is the dialog as built,
// before it is filled from the settings.
struct TOptionDialogState {
    int DefaultNaming = -1;                 // rgDefaultNaming item, -1 none
    int ClipboardCopy = -1;                 // rgClipboardCopy item, -1 none; the last names a template
    std::string ClipboardTemplate;          // cbClipboardTemplate: the template it names
    std::vector<TNamedTemplate> Templates;  // lvTemplates: the user's templates
    bool HotKeyChecked = false;             // cbHotKey
    int HotKey = 0;                         // HotKey1, a shortcut word
    bool HideWindow = false;                // cbHideWindow
    bool QuickPick = false;                 // cbQuickPick
    bool QuickPickOffered = false;          // whether the desktop has a picker of its own to ask
    std::string ZoomText;                   // ComboBox1, an editable drop-down
    TBorderChoice Border = TBorderChoice::Invert;
    TColorComboState BorderColor{clBlack};  // ColorComboBox1
    TBackgroundChoice Background = TBackgroundChoice::Default;
    TColorComboState BackgroundColor{clWhite};  // ColorComboBox2
    int ColorScheme = -1;                       // cbColorScheme item: desktop, light, dark; -1 none
};

constexpr int kDefaultNamingCount = 4;  // HTML, Photoshop, Windows, nearest colour name
constexpr int kClipboardCopyCount = 5;  // none, the three forms, a named template
constexpr int kColorSchemeCount = 3;    // as the desktop prefers, light, dark

// The dialog filled from the stored options.
TOptionDialogState FillOptionDialog(const TSettingsValues& settings);
// What is wrong with a template about to be added to the user's list (`editing` -1) or to
// replace entry `editing`, in the words of the language; none when it may be stored. A name
// must be given and be no other template's; neither may hold a line break; the text must
// parse, and the message names the field or brace that does not.
std::optional<std::string> TemplateProblem(const TNamedTemplate& t, const std::vector<TNamedTemplate>& user,
                                           int editing, const TMessages& messages);
// The list's edits. A renamed template the clipboard option names stays named; a removed
// one leaves the clipboard option at none.
void AddTemplate(TOptionDialogState& state, TNamedTemplate t);
void ReplaceTemplate(TOptionDialogState& state, int index, TNamedTemplate t);
void RemoveTemplate(TOptionDialogState& state, int index);

// The confirmed dialog written to the options. A choice that names no entry (a radio group
// with nothing checked, zoom text that names no magnification) leaves its option as it was.
void WriteOptionDialog(const TOptionDialogState& state, TSettingsValues& settings);

}  // namespace varnel
