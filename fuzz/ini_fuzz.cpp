// Parses arbitrary bytes as INI text and checks the properties the settings store and the
// language files lean on: nothing is lost by a serialise/re-parse, and a written value
// reads back exactly while every other value stays as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/inifile.h"
#include "settings/settingsstore.h"

using varnel::TIniFile;

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

struct TEntry {
    std::string Section, Key;
    std::optional<std::string> Value;
};

std::vector<TEntry> Snapshot(const TIniFile& ini)
{
    std::vector<TEntry> entries;
    for (const std::string& section : ini.Sections())
        for (const std::string& key : ini.SectionKeys(section))
            entries.push_back({section, key, ini.ReadValue(section, key)});
    return entries;
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return fold(x) == fold(y);
    });
}

bool SameEntries(const std::vector<TEntry>& a, const std::vector<TEntry>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Section != b[i].Section || a[i].Key != b[i].Key || a[i].Value != b[i].Value) return false;
    return true;
}

bool SameSettings(const varnel::TSettingsValues& a, const varnel::TSettingsValues& b)
{
    const varnel::TWindowPlacement& p = a.Placement;
    const varnel::TWindowPlacement& q = b.Placement;
    return a.LastFile == b.LastFile && a.LastPage == b.LastPage && a.OptionDefaultCaption == b.OptionDefaultCaption &&
           a.OptionClipboard == b.OptionClipboard && a.OptionHotkey == b.OptionHotkey &&
           a.OptionHideMainform == b.OptionHideMainform && a.OptionZoomSize == b.OptionZoomSize &&
           a.OptionBorderColor == b.OptionBorderColor && a.OptionPaletteColor == b.OptionPaletteColor &&
           a.Language == b.Language && p.ShowCmd == q.ShowCmd && p.Flags == q.Flags &&
           p.PixelsPerInch == q.PixelsPerInch && p.MinPosX == q.MinPosX && p.MinPosY == q.MinPosY &&
           p.MaxPosX == q.MaxPosX && p.MaxPosY == q.MaxPosY && p.Left == q.Left && p.Top == q.Top &&
           p.Right == q.Right && p.Bottom == q.Bottom;
}

// Whatever settings a file gives, saving them into it and reading them back gives them again.
void CheckSettingsRoundTrip(const TIniFile& source)
{
    varnel::TSettingsValues values;
    varnel::RestoreSettings(source, values);
    TIniFile target = source;
    std::string error;
    if (!varnel::StoreSettings(target, values, error)) return;
    varnel::TSettingsValues again;
    varnel::RestoreSettings(TIniFile(target.Text()), again);
    Require(again.Placement.Valid);
    Require(SameSettings(values, again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TIniFile ini(text);
    const std::vector<TEntry> before = Snapshot(ini);
    for (const TEntry& entry : before) Require(entry.Value.has_value());

    // Unchanged content comes back byte for byte (the byte-order mark included).
    Require(ini.Text() == text);
    CheckSettingsRoundTrip(ini);

    // Write a value taken from the input into a section and key of the input, or new ones.
    const std::string section = before.empty() ? "VarnelPalette" : before.front().Section;
    const std::string key = before.empty() ? "LastFile" : before.back().Key;
    const std::string value(text.substr(0, std::min<std::size_t>(text.size(), 24)));
    const bool written = ini.WriteValue(section, key, value);

    const TIniFile reparsed(ini.Text());
    const std::vector<TEntry> after = Snapshot(reparsed);
    if (!written) {
        Require(SameEntries(before, after));
        return 0;
    }
    Require(reparsed.ReadValue(section, key) == value);
    for (const TEntry& entry : before) {
        if (SameName(entry.Section, section) && SameName(entry.Key, key)) continue;
        Require(reparsed.ReadValue(entry.Section, entry.Key) == entry.Value);
    }
    return 0;
}
