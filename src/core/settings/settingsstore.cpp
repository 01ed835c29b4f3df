/*
 * Carries settings between a TSettingsValues and INI text, and picks the file that holds that
 * text. Reading is lenient: a stored value that is missing or unreadable leaves what the caller
 * had, so `values` must hold its defaults before Restore. Saving merges: Save parses the file as
 * it is now, StoreSettings sets the keys, and the whole text is written back. Both directions walk
 * kStoredValues, while the placement and the copy templates have paired routines whose keys and
 * number order must stay in step.
 */
#include "settings/settingsstore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

#include "io/fileio.h"
#include "settings/inifile.h"
#include "text/ascii.h"

namespace varnel {

namespace {

constexpr std::string_view kFormVersionKey = "FormVersion";
constexpr std::string_view kShowCmdKey = "ShowCmd";
constexpr std::string_view kFlagsKey = "Flags";
constexpr std::string_view kPixelsPerInchKey = "PixelsPerInch";
constexpr std::string_view kMinMaxPosKey = "MinMaxPos";
constexpr std::string_view kNormPosKey = "NormPos";
// The per-user configuration folder is private, as the XDG rules ask of folders they create.
constexpr mode_t kConfigFolderMode = 0700;

// "%d,%d,%d,%d" as the placement is written; none unless all four read.
std::optional<std::array<int, 4>> ReadFourIntegers(std::string_view text)
{
    std::array<int, 4> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t comma = text.find(',');
        // A comma must follow each of the first three numbers and none the fourth: "1,2,3" fails
        // at i = 2 for want of a comma, "1,2,3,4,5" at i = 3 because one is left.
        if ((comma == std::string_view::npos) != (i == out.size() - 1)) return std::nullopt;
        // On the last round `comma` is npos, so substr takes all that remains. ReadStoredInteger
        // accepts no blanks, hence the trim for text such as "1, 2, 3, 4".
        const std::optional<int> value = ReadStoredInteger(TrimBlanks(text.substr(0, comma)));
        if (!value) return std::nullopt;
        out[i] = *value;
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return out;
}

std::string FourIntegers(int a, int b, int c, int d)
{
    return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
}

std::optional<int> ReadInteger(const TIniFile& ini, std::string_view key)
{
    const std::optional<std::string> text = ini.ReadValue(kSettingsSection, key);
    return text ? ReadStoredInteger(*text) : std::nullopt;
}

// Reads all five entries before it assigns anything, so the early return leaves `placement`
// exactly as it came, Valid included.
void RestorePlacement(const TIniFile& ini, TWindowPlacement& placement)
{
    const std::optional<int> showCmd = ReadInteger(ini, kShowCmdKey);
    const std::optional<int> flags = ReadInteger(ini, kFlagsKey);
    const std::optional<int> pixelsPerInch = ReadInteger(ini, kPixelsPerInchKey);
    const std::optional<std::string> minMaxText = ini.ReadValue(kSettingsSection, kMinMaxPosKey);
    const std::optional<std::string> normText = ini.ReadValue(kSettingsSection, kNormPosKey);
    const auto minMax = minMaxText ? ReadFourIntegers(*minMaxText) : std::nullopt;
    const auto norm = normText ? ReadFourIntegers(*normText) : std::nullopt;
    // A placement is applied whole or not at all: half of one could put the window off screen.
    if (!showCmd || !flags || !pixelsPerInch || !minMax || !norm) return;
    placement.ShowCmd = *showCmd;
    placement.Flags = *flags;
    placement.PixelsPerInch = *pixelsPerInch;
    // The index order here must match the FourIntegers calls in StoreSettings: minimum x, y,
    // maximum x, y, then left, top, right, bottom.
    placement.MinPosX = (*minMax)[0];
    placement.MinPosY = (*minMax)[1];
    placement.MaxPosX = (*minMax)[2];
    placement.MaxPosY = (*minMax)[3];
    placement.Left = (*norm)[0];
    placement.Top = (*norm)[1];
    placement.Right = (*norm)[2];
    placement.Bottom = (*norm)[3];
    placement.Valid = true;
}

// More than anyone keeps; a damaged count cannot make the reading run long.
constexpr int kMaxCopyTemplates = 1000;

// Without a readable Count the caller's templates stay; with one they are replaced, so a Count of
// 0 empties the list.
void RestoreCopyTemplates(const TIniFile& ini, std::vector<TNamedTemplate>& templates)
{
    const std::optional<std::string> countText = ini.ReadValue(kCopyTemplatesSection, "Count");
    const std::optional<int> count = countText ? ReadStoredInteger(*countText) : std::nullopt;
    if (!count) return;
    templates.clear();
    for (int i = 1; i <= std::min(*count, kMaxCopyTemplates); ++i) {
        const std::string n = std::to_string(i);
        std::optional<std::string> name = ini.ReadValue(kCopyTemplatesSection, "Name" + n);
        std::optional<std::string> text = ini.ReadValue(kCopyTemplatesSection, "Text" + n);
        // A gap does not end the reading: with Count=3 and no Name2, templates 1 and 3 are kept,
        // and the next save numbers them 1 and 2. An empty text is accepted, an empty name is not.
        if (!name || name->empty() || !text) continue;
        templates.push_back({std::move(*name), std::move(*text)});
    }
}

// Makes the missing folders above `path` one by one, so that only those get the private mode.
bool MakeFoldersFor(const std::string& path, std::string& error)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::path partial;
    for (const std::filesystem::path& part : folder) {
        // `partial` grows by one component a round: for "/home/u/.config/x.conf" it is "/",
        // "/home", "/home/u", then "/home/u/.config". A bare file name has no parent, so the loop
        // does not run and the result is true.
        partial /= part;
        struct stat st {};
        // stat follows symbolic links, so a link to a folder counts as one. Anything else of that
        // name falls through to mkdir, whose failure supplies the message.
        if (::stat(partial.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        if (::mkdir(partial.c_str(), kConfigFolderMode) == 0) continue;
        error = partial.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

std::optional<int> ReadStoredInteger(std::string_view text)
{
    // from_chars takes a leading '-' but no '+', so the plus is removed here. The second check
    // keeps "+-5" from being read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: `ec` catches empty text and numbers outside the range of int, while
    // the end pointer catches trailing text such as "12px", where from_chars succeeds after "12".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ReadStoredBoolean(std::string_view text)
{
    for (std::string_view yes : {"TRUE", "YES", "Y"})
        if (EqualsIgnoringAsciiCase(text, yes)) return true;
    for (std::string_view no : {"FALSE", "NO", "N"})
        if (EqualsIgnoringAsciiCase(text, no)) return false;
    return std::nullopt;
}

void RestoreSettings(const TIniFile& ini, TSettingsValues& values)
{
    (void)ini.ReadValue(kSettingsSection, kFormVersionKey);  // any stored version is accepted
    RestorePlacement(ini, values.Placement);
    for (const TStoredValue& stored : kStoredValues) {
        const std::optional<std::string> text = ini.ReadValue(kSettingsSection, stored.Name);
        if (!text) continue;
        // The type of the member pointer picks the branch, not the table's Kind, so a new row
        // needs both to agree. A row of an existing type needs no change here or in StoreSettings.
        std::visit(
            [&](auto field) {
                using TField = std::remove_cvref_t<decltype(values.*field)>;
                if constexpr (std::is_same_v<TField, std::string>) {
                    // An empty text is a value too: "Language=" replaces what the field held.
                    values.*field = *text;
                } else if constexpr (std::is_same_v<TField, int>) {
                    if (const std::optional<int> v = ReadStoredInteger(*text)) values.*field = *v;
                } else {
                    if (const std::optional<bool> v = ReadStoredBoolean(*text)) values.*field = *v;
                }
            },
            stored.Field);
    }
    RestoreCopyTemplates(ini, values.CopyTemplates);
}

// Goes on after a refused value, so `error` names every one of them and the rest are still set in
// `ini`. A refused key keeps the line it had, since WriteValue then changes nothing.
bool StoreSettings(TIniFile& ini, const TSettingsValues& values, std::string& error)
{
    const TWindowPlacement& p = values.Placement;
    std::string refused;
    const auto write = [&](std::string_view key, const std::string& text) {
        if (ini.WriteValue(kSettingsSection, key, text)) return;
        refused += refused.empty() ? "" : ", ";
        refused += key;
    };
    // New keys go to the end of their section, so the order of these calls is the order of the
    // lines in a fresh file.
    write(kFormVersionKey, std::to_string(kFormVersion));
    write(kShowCmdKey, std::to_string(p.ShowCmd));
    write(kFlagsKey, std::to_string(p.Flags));
    write(kPixelsPerInchKey, std::to_string(p.PixelsPerInch));
    write(kMinMaxPosKey, FourIntegers(p.MinPosX, p.MinPosY, p.MaxPosX, p.MaxPosY));
    write(kNormPosKey, FourIntegers(p.Left, p.Top, p.Right, p.Bottom));
    for (const TStoredValue& stored : kStoredValues) {
        std::visit(
            [&](auto field) {
                using TField = std::remove_cvref_t<decltype(values.*field)>;
                if constexpr (std::is_same_v<TField, std::string>)
                    write(stored.Name, values.*field);
                else if constexpr (std::is_same_v<TField, int>)
                    write(stored.Name, std::to_string(values.*field));
                else
                    write(stored.Name, values.*field ? "TRUE" : "FALSE");
            },
            stored.Field);
    }
    const auto writeTemplate = [&](std::string_view key, const std::string& text) {
        if (!ini.WriteValue(kCopyTemplatesSection, key, text))
            refused += (refused.empty() ? "" : ", ") + std::string(key);
    };
    // A file that never held templates gets no section; one that did learns of every removal.
    if (!values.CopyTemplates.empty() || ini.HasSection(kCopyTemplatesSection))
        writeTemplate("Count", std::to_string(values.CopyTemplates.size()));
    // Keys count from 1 while the vector counts from 0. When the list shrinks, higher-numbered
    // entries stay in the file, but RestoreCopyTemplates stops at Count and does not read them.
    for (std::size_t i = 0; i < values.CopyTemplates.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        writeTemplate("Name" + n, values.CopyTemplates[i].Name);
        writeTemplate("Text" + n, values.CopyTemplates[i].Text);
    }
    if (refused.empty()) return true;
    // Only a text with a line break gets here (a file name can hold one); one INI line cannot.
    error = "These settings hold a line break and were not saved: " + refused;
    return false;
}

TIniSettingsStorage::TIniSettingsStorage(std::string path, bool createFolders)
    : FPath(std::move(path)), FCreateFolders(createFolders)
{
}

void TIniSettingsStorage::Restore(TSettingsValues& values)
{
    // The message is dropped on purpose of the interface: Restore reports nothing, and a file that
    // cannot be read, as on a first run, leaves `values` untouched.
    std::string error;
    if (const std::optional<std::string> text = ReadWholeFile(FPath, error)) RestoreSettings(TIniFile(*text), values);
}

bool TIniSettingsStorage::Save(const TSettingsValues& values, std::string& error)
{
    // The file is read again, not kept from the start, so that whatever else it holds now
    // (other sections, the user's comments) survives the save.
    TIniFile ini;
    std::error_code ec;
    if (std::filesystem::exists(FPath, ec)) {
        const std::optional<std::string> text = ReadWholeFile(FPath, error);
        // A file that is there but cannot be read is not replaced by one that lost its content.
        if (!text) return false;
        ini.Parse(*text);
    } else if (FCreateFolders && !MakeFoldersFor(FPath, error)) {
        return false;
    }
    // Kept apart from `error` so that a failed write is what gets reported. Refused values do not
    // stop the write: the others reach the file, and Save then returns false with their names.
    std::string valueError;
    const bool complete = StoreSettings(ini, values, valueError);
    if (!WriteFileAtomically(FPath, ini.Text(), error)) return false;
    if (!complete) error = valueError;
    return complete;
}

std::string PerUserSettingsPath()
{
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Relative values are ignored, as the XDG rules ask: they would depend on the folder
    // the program happened to be started from.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        std::string homeFolder = home && *home ? home : "";
        if (homeFolder.empty()) {
            // Used when HOME is unset or empty. The passwd record belongs to the C library and
            // later calls may overwrite it, so the folder is copied at once.
            if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) homeFolder = pw->pw_dir;
        }
        // With no home folder known at all, the result is under "/.config", so the path is
        // absolute even then.
        base = std::filesystem::path(homeFolder.empty() ? "/" : homeFolder) / ".config";
    }
    return (base / kPerUserSettingsFolder / kPerUserSettingsFile).string();
}

std::unique_ptr<TSettingsStorage> ChooseSettingsStorage(const std::string& programFolder)
{
    const std::string portable = (std::filesystem::path(programFolder) / kPortableSettingsFile).string();
    // With an error code the check does not throw; a failed check counts as no portable file and
    // leads to the per-user one.
    std::error_code ec;
    if (std::filesystem::is_regular_file(portable, ec)) return std::make_unique<TIniSettingsStorage>(portable, false);
    return std::make_unique<TIniSettingsStorage>(PerUserSettingsPath(), true);
}

}  // namespace varnel
