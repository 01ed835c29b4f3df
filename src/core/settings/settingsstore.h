#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "settings/settingsstorage.h"

namespace varnel {

class TIniFile;

// The section that holds the stored values and the placement, in both back ends.
constexpr std::string_view kSettingsSection = "VarnelPalette";
// The portable settings file: used when it is beside the program at start, never created.
constexpr std::string_view kPortableSettingsFile = "VarnelPalette.ini";
// The per-user settings file, under the user's configuration folder.
constexpr std::string_view kPerUserSettingsFolder = "VarnelPalette";
constexpr std::string_view kPerUserSettingsFile = "VarnelPalette.conf";
// The placement layout version written as "FormVersion"; any stored version is accepted.
constexpr int kFormVersion = 0;

// How a stored text is read back; a text that cannot be read as its kind keeps the default.
enum class TStoredKind {
    Text,     // taken as it stands
    Integer,  // decimal, optional sign, within 32 bits
    Boolean,  // "TRUE"/"YES"/"Y" or "FALSE"/"NO"/"N", any letter case; written TRUE/FALSE
};

// One stored value: its key, kind, default (as the text it is written as) and its field.
struct TStoredValue {
    std::string_view Name;
    TStoredKind Kind;
    std::string_view Default;
    std::variant<std::string TSettingsValues::*, int TSettingsValues::*, bool TSettingsValues::*> Field;
};

// The stored values, in the order they are written; later keys come last so that older
// files read as they did.
inline constexpr std::array<TStoredValue, 14> kStoredValues{{
    {"LastFile", TStoredKind::Text, "", &TSettingsValues::LastFile},
    {"LastPage", TStoredKind::Integer, "0", &TSettingsValues::LastPage},
    {"OptionDefaultCaption", TStoredKind::Integer, "0", &TSettingsValues::OptionDefaultCaption},
    {"OptionClipboard", TStoredKind::Integer, "0", &TSettingsValues::OptionClipboard},
    {"OptionHotkey", TStoredKind::Integer, "0", &TSettingsValues::OptionHotkey},
    {"OptionHideMainform", TStoredKind::Boolean, "FALSE", &TSettingsValues::OptionHideMainform},
    {"OptionZoomSize", TStoredKind::Integer, "1", &TSettingsValues::OptionZoomSize},
    {"OptionBorderColor", TStoredKind::Integer, "-1", &TSettingsValues::OptionBorderColor},
    {"OptionPaletteColor", TStoredKind::Integer, "-1", &TSettingsValues::OptionPaletteColor},
    {"Language", TStoredKind::Text, "", &TSettingsValues::Language},
    {"OptionQuickPick", TStoredKind::Boolean, "FALSE", &TSettingsValues::OptionQuickPick},
    {"ReportColumns", TStoredKind::Text, "", &TSettingsValues::ReportColumns},
    {"OptionClipboardTemplate", TStoredKind::Text, "", &TSettingsValues::OptionClipboardTemplate},
    {"OptionColorScheme", TStoredKind::Integer, "0", &TSettingsValues::OptionColorScheme},
}};

// The user's copy templates: "Count", then "Name1", "Text1", "Name2", ... A template that
// cannot be read whole (a missing name or text) is left out.
constexpr std::string_view kCopyTemplatesSection = "CopyTemplates";

// Reads a stored integer; none when the text is not one.
std::optional<int> ReadStoredInteger(std::string_view text);
// Reads a stored true/false value; none when the text is not one.
std::optional<bool> ReadStoredBoolean(std::string_view text);

// Reads FormVersion, the placement and the stored values from INI text; what is missing or
// unreadable keeps what `values` holds.
void RestoreSettings(const TIniFile& ini, TSettingsValues& values);
// Writes FormVersion, the placement and the stored values into INI text, leaving everything
// else in it alone. Returns false, with the names in `error`, when a value cannot be written.
bool StoreSettings(TIniFile& ini, const TSettingsValues& values, std::string& error);

// Settings in an INI file. The per-user file's folders are made at the first save; the
// portable file is only ever written where it was found.
class TIniSettingsStorage final : public TSettingsStorage {
public:
    TIniSettingsStorage(std::string path, bool createFolders);
    // The file the settings are read from and written to.
    const std::string& Path() const { return FPath; }
    // True for the portable file beside the program.
    bool Portable() const { return !FCreateFolders; }
    void Restore(TSettingsValues& values) override;
    bool Save(const TSettingsValues& values, std::string& error) override;

private:
    std::string FPath;
    bool FCreateFolders;
};

// The per-user settings file: $XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf, or
// ~/.config/... when the variable is unset, empty or not an absolute path.
std::string PerUserSettingsPath();

// The portable INI file beside the program when it exists at this moment, else the
// per-user file. The choice holds for the whole run.
std::unique_ptr<TSettingsStorage> ChooseSettingsStorage(const std::string& programFolder);

}  // namespace varnel
