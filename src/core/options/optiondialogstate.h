#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "options/standardcolors.h"

namespace varnel {

struct TSettingsValues;

// The ten dropper magnifications offered, "x1".."x10"; the stored index is the factor - 1.
constexpr int kZoomChoiceCount = 10;
std::string ZoomCaption(int index);
// The zoom index a text of the zoom box names ("x3", "X3" or "3", spaces around allowed);
// none when it names no entry, so nothing outside 0..9 can be stored.
std::optional<int> ZoomIndexFromText(std::string_view text);

enum class TBorderChoice { None, Invert, Custom };          // rbNoneColor, rbInvertColor, rbCustomColor
enum class TBackgroundChoice { Default, Custom };           // rbBackgroundDefault, rbBackgroundCustom

// What the options dialog shows, control by control. A fresh state is the dialog as built,
// before it is filled from the settings.
struct TOptionDialogState {
    int DefaultNaming = -1;     // rgDefaultNaming item, -1 none
    int ClipboardCopy = -1;     // rgClipboardCopy item, -1 none
    bool HotKeyChecked = false; // cbHotKey
    int HotKey = 0;             // HotKey1, a shortcut word
    bool HideWindow = false;    // cbHideWindow
    bool QuickPick = false;     // cbQuickPick
    bool QuickPickOffered = false;  // whether the desktop has a picker of its own to ask
    std::string ZoomText;       // ComboBox1, an editable drop-down
    TBorderChoice Border = TBorderChoice::Invert;
    TColorComboState BorderColor{clBlack};             // ColorComboBox1
    TBackgroundChoice Background = TBackgroundChoice::Default;
    TColorComboState BackgroundColor{clWhite};         // ColorComboBox2
};

constexpr int kDefaultNamingCount = 4;  // HTML, Photoshop, Windows, nearest colour name
constexpr int kClipboardCopyCount = 4;

// The dialog filled from the stored options.
TOptionDialogState FillOptionDialog(const TSettingsValues& settings);
// The confirmed dialog written to the options. A choice that names no entry (a radio group
// with nothing checked, zoom text that names no magnification) leaves its option as it was.
void WriteOptionDialog(const TOptionDialogState& state, TSettingsValues& settings);

}  // namespace varnel
