#include "app/sendto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/importexport.h"
#include "app/paletteformats.h"
#include "formats/officexml.h"
#include "formats/zippalettes.h"
#include "io/fileio.h"
#include "palette/palettepage.h"

namespace varnel {
namespace {

constexpr std::size_t kMaxStemBytes = 200;
// Beyond this many names taken, something other than a user's palettes fills the folder.
constexpr int kMaxNameTries = 1000;

const std::array kTargets = {
    TSendTarget{"gimp", "GIMP", ".gpl", &WriteGPLBytes},
    TSendTarget{"inkscape", "Inkscape", ".gpl", &WriteGPLBytes},
    TSendTarget{"krita", "Krita", ".kpl", &WritePageWith<&WriteKritaPalette>},
    TSendTarget{"scribus", "Scribus", ".xml", &WritePageWith<&WriteScribusSwatches>},
    TSendTarget{"libreoffice", "LibreOffice", ".soc", &WritePageWith<&WriteLibreOfficeColors>},
};

std::string BaseFolder(const char* value, const std::string& home, std::string_view fallback)
{
    if (value && value[0] == '/') return value;
    return home + "/" + std::string(fallback);
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p: every missing folder on the way, each as the user's umask allows.
bool MakeFolders(const std::string& path, std::string& error)
{
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/') continue;
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            error = part + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!IsFolder(path)) return error = path + ": not a folder", false;
    return true;
}

bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

// The length of `text` cut to at most `limit` bytes without splitting a UTF-8 sequence.
std::size_t CutOnCharacter(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit) return text.size();
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace

TUserFolders UserFoldersOf(const char* home, const char* configHome, const char* dataHome)
{
    const std::string homeFolder = home && home[0] ? home : "/";
    const std::string root = homeFolder == "/" ? "" : homeFolder;
    return {BaseFolder(configHome, root, ".config"), BaseFolder(dataHome, root, ".local/share")};
}

TUserFolders UserFoldersFromEnvironment()
{
    return UserFoldersOf(std::getenv("HOME"), std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_DATA_HOME"));
}

std::span<const TSendTarget> SendTargets()
{
    return kTargets;
}

const TSendTarget* FindSendTarget(std::string_view key)
{
    for (const TSendTarget& target : kTargets)
        if (target.Key == key) return &target;
    return nullptr;
}

std::vector<std::string> SendFolders(const TSendTarget& target, const TUserFolders& folders)
{
    const std::string& config = folders.Config;
    if (target.Key == "gimp") {
        std::vector<std::string> out = {config + "/GIMP/2.10/palettes"};
        if (IsFolder(config + "/GIMP/3.0")) out.push_back(config + "/GIMP/3.0/palettes");
        return out;
    }
    if (target.Key == "inkscape") return {config + "/inkscape/palettes"};
    if (target.Key == "krita") return {folders.Data + "/krita/palettes"};
    if (target.Key == "scribus") return {folders.Data + "/scribus/swatches"};
    return {config + "/libreoffice/4/user/config"};
}

std::string SafeFileStem(std::string_view pageName)
{
    std::string stem;
    for (char c : pageName) {
        if (c == '/' || IsControl(static_cast<unsigned char>(c)))
            stem += '_';
        else
            stem += c;
    }
    const std::size_t first = stem.find_first_not_of(". ");
    stem = first == std::string::npos ? "" : stem.substr(first);
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    stem.resize(CutOnCharacter(stem, kMaxStemBytes));
    return stem.empty() ? "Palette" : stem;
}

std::optional<std::string> ReserveFreeFile(const std::string& folder, const std::string& stem,
                                           std::string_view extension, std::string& error)
{
    if (!MakeFolders(folder, error)) return std::nullopt;
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const std::string name = n == 1 ? stem : stem + " " + std::to_string(n);
        const std::string path = folder + "/" + name + std::string(extension);
        // O_EXCL: made here and now, so nothing that was there, nor a link, is ever written.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) {
            error = path + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    error = folder + ": no free name for " + stem + std::string(extension);
    return std::nullopt;
}

bool SendPage(TMainForm& form, const TPalettePage& page, const TSendTarget& target, const TUserFolders& folders,
              std::vector<std::string>& written, std::string& error)
{
    const std::string bytes = target.WritePage(form, &page);
    const std::string stem = SafeFileStem(page.Caption());
    for (const std::string& folder : SendFolders(target, folders)) {
        const auto path = ReserveFreeFile(folder, stem, target.Extension, error);
        if (!path) return false;
        if (!WriteFileAtomically(*path, bytes, error)) {
            ::unlink(path->c_str());
            return false;
        }
        written.push_back(*path);
    }
    return true;
}

}  // namespace varnel
