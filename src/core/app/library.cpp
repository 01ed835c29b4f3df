#include "app/library.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace varnel {
namespace {

constexpr int kMaxDepth = 4;

struct TProgramFolder {
    std::string_view Program;
    std::string_view Below;  // below a data folder
};

constexpr TProgramFolder kInstalled[] = {
    {"GIMP", "gimp/2.0/palettes"},
    {"GIMP", "gimp/3.0/palettes"},
    {"Inkscape", "inkscape/palettes"},
    {"Krita", "krita/palettes"},
    {"MyPaint", "mypaint-data/2.0/palettes"},
    {"MyPaint", "mypaint/palettes"},
    {"Scribus", "scribus/swatches"},
};

void Walk(const std::string& folder, int depth, std::vector<std::string>& out)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        struct stat own {};
        if (::lstat(path.c_str(), &own) != 0) continue;
        if (S_ISDIR(own.st_mode)) {
            if (depth < kMaxDepth) Walk(path, depth + 1, out);
            continue;
        }
        struct stat target {};
        // A link to a file is followed; to a folder it is not: links could close a loop.
        if (::stat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) continue;
        if (target.st_size > kMaxLibraryFileBytes) continue;
        out.push_back(path);
    }
}

}  // namespace

std::vector<std::string> DataDirsFromEnvironment()
{
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::vector<std::string> dirs;
    std::string text = value ? value : "";
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(':', start), text.size());
        const std::string entry = text.substr(start, end - start);
        if (!entry.empty() && entry[0] == '/' && std::find(dirs.begin(), dirs.end(), entry) == dirs.end())
            dirs.push_back(entry);
        start = end + 1;
    }
    if (dirs.empty()) dirs = {"/usr/local/share", "/usr/share"};
    return dirs;
}

std::vector<TLibraryFolder> LibraryFolders(const TUserFolders& user, const std::vector<std::string>& dataDirs,
                                           const std::string& officeShare)
{
    std::vector<TLibraryFolder> out;
    for (const std::string& data : dataDirs)
        for (const TProgramFolder& f : kInstalled) out.push_back({f.Program, data + "/" + std::string(f.Below)});
    out.push_back({"LibreOffice", officeShare});
    for (const TSendTarget& target : SendTargets())
        for (const std::string& folder : SendFolders(target, user)) out.push_back({target.Program, folder});
    return out;
}

std::vector<std::string> LibraryFilesIn(const std::string& folder)
{
    std::vector<std::string> out;
    Walk(folder, 0, out);
    return out;
}

}  // namespace varnel
