#include "platform/programfolders.h"

#include <filesystem>
#include <system_error>

namespace varnel {

namespace {

constexpr std::string_view kInstalledDataFolder = "../share/varnel-palette";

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

}  // namespace varnel
