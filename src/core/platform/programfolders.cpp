/*
 * Finds the program's data and guide on disk and writes local paths as file URLs. The lookups
 * start from the program folder the caller gives, probe the disk on each call and keep no state,
 * so a folder that appears later is found by the next call.
 */
#include "platform/programfolders.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace varnel {

namespace {

constexpr std::string_view kInstalledDataFolder = "../share/varnel-palette";
constexpr std::string_view kInstalledGuideFolder = "../share/doc/varnel-palette";
constexpr std::array<std::string_view, 2> kGuideLanguages = {"en", "ko"};

bool IsFile(const std::filesystem::path& path)
{
    // With an error code the test does not throw: a path that can't be examined counts as no file,
    // and the search moves on.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> GuidePage(const std::string& programFolder, std::string_view language)
{
    namespace fs = std::filesystem;
    const std::string page = "guide." + std::string(language) + ".html";
    const fs::path beside = fs::path(programFolder) / kGuideFolderName / page;
    if (IsFile(beside)) return beside.lexically_normal().string();
    // Normalised before the test, so the path tested is the one returned; dropping ".." as text
    // can name another place when a folder is a symbolic link.
    const fs::path installed = (fs::path(programFolder) / kInstalledGuideFolder / page).lexically_normal();
    if (IsFile(installed)) return installed.string();
    return std::nullopt;
}

// Plain ASCII ranges, independent of the locale; bytes from 0x80 up, which make up UTF-8 letters,
// give false.
bool Unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string DataFolder(const std::string& programFolder, std::string_view name)
{
    namespace fs = std::filesystem;
    const fs::path beside = fs::path(programFolder) / name;
    std::error_code ec;
    if (fs::is_directory(beside, ec)) return beside.string();
    const fs::path installed = (fs::path(programFolder) / kInstalledDataFolder / name).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed.string();
    return beside.string();
}

std::optional<std::string> GuideFile(const std::string& programFolder, std::string_view language)
{
    // The language asked for need not be in the list: "de" tries guide.de.html, then the English
    // page, then the Korean one.
    if (auto page = GuidePage(programFolder, language)) return page;
    for (std::string_view other : kGuideLanguages)
        if (other != language)
            if (auto page = GuidePage(programFolder, other)) return page;
    return std::nullopt;
}

std::string InstalledGuideFolder(const std::string& programFolder)
{
    return (std::filesystem::path(programFolder) / kInstalledGuideFolder).lexically_normal().string();
}

std::string FileUrl(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(path), ec);
    // On failure fs::absolute gives an empty path, so the path as given takes its place.
    if (ec) absolute = fs::path(path);
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char ch : absolute.lexically_normal().string()) {
        // Unsigned, because a negative char would index outside kHex. A space, 0x20, becomes "%20"
        // from its two halves 2 and 0.
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c) || c == '/') {
            url += ch;
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

}  // namespace varnel
