#include "io/tempfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnel::fileio {

namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameTries = 100;
// A named temporary is locked a moment after it is made; younger ones are left alone.
constexpr std::time_t kStaleSeconds = 2;

std::string RandomName(std::string_view prefix = kTempPrefix)
{
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string name(prefix);
    for (std::size_t i = 0; i < kTempLetters; ++i) name += kLetters[pick(generator)];
    return name;
}

bool IsTempName(std::string_view name)
{
    if (!name.starts_with(kTempPrefix) || name.size() != kTempPrefix.size() + kTempLetters) return false;
    return name.substr(kTempPrefix.size()).find_first_not_of(kLetters) == std::string_view::npos;
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Naming an unnamed file goes through its entry under /proc; without /proc it cannot be named.
bool UnnamedFilesCanBeNamed()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

void RemoveIfLeftover(int folderFd, const char* name)
{
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    struct stat now {};
    const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
                      std::time(nullptr) - st.st_mtim.tv_sec >= kStaleSeconds &&
                      // A running save holds its lock; a killed one has lost it.
                      ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                      // And the name still leads to the file just looked at.
                      ::fstatat(folderFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == st.st_dev &&
                      now.st_ino == st.st_ino;
    if (ours) ::unlinkat(folderFd, name, 0);
    ::close(fd);
}

}  // namespace

TTempFile::~TTempFile()
{
    if (!FPath.empty()) ::unlink(FPath.c_str());
    if (FFd >= 0) ::close(FFd);
}

bool TTempFile::Create(const std::string& folder, mode_t mode, TKind kind)
{
    FFolder = folder;
    if (kind == TKind::Unnamed && UnnamedFilesCanBeNamed()) {
        FFd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (FFd >= 0) {
            ::flock(FFd, LOCK_EX);
            return true;
        }
        // Only a file system without unnamed files gets the named kind; a folder that allows
        // no file allows neither.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
    }
    std::string path = folder + "/" + std::string(kTempPrefix) + std::string(kTempLetters, 'X');
    FFd = ::mkostemp(path.data(), O_CLOEXEC);
    if (FFd < 0) return false;
    FPath = std::move(path);
    ::flock(FFd, LOCK_EX);
    if (::fchmod(FFd, mode & ~CurrentUmask()) != 0) return false;
    return true;
}

bool TTempFile::Rename(std::string_view prefix)
{
    for (int i = 0; i < kNameTries; ++i) {
        std::string path = FFolder + "/" + RandomName(prefix);
        if (::renameat2(AT_FDCWD, FPath.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
            FPath = std::move(path);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool TTempFile::Name()
{
    if (!FPath.empty()) return true;
    const std::string source = "/proc/self/fd/" + std::to_string(FFd);
    for (int i = 0; i < kNameTries; ++i) {
        std::string path = FFolder + "/" + RandomName();
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            FPath = std::move(path);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

std::string WholeCopyPrefix(const std::string& fileName)
{
    return "." + fileName + std::string(kWholeCopyMark);
}

namespace {

// Whether `name` in the folder is a whole copy of ours whose save is gone: a regular file of
// this user with one link, not locked.
bool IsAbandonedCopy(int folderFd, const char* name)
{
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    const bool abandoned = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                           st.st_nlink == 1 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return abandoned;
}

std::string FolderPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> AbandonedWholeCopies(const std::string& path)
{
    std::vector<std::string> copies;
    const std::string folder = FolderPart(path);
    const std::size_t slash = path.rfind('/');
    const std::string prefix = WholeCopyPrefix(slash == std::string::npos ? path : path.substr(slash + 1));
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return copies;
    const int folderFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + kTempLetters || !name.starts_with(prefix) ||
            name.substr(prefix.size()).find_first_not_of(kLetters) != std::string_view::npos)
            continue;
        if (IsAbandonedCopy(folderFd, entry->d_name))
            copies.push_back((folder == "/" ? "" : folder) + "/" + entry->d_name);
    }
    ::closedir(dir);
    std::sort(copies.begin(), copies.end());
    return copies;
}

void RemoveAbandonedWholeCopies(const std::string& path)
{
    for (const std::string& copy : AbandonedWholeCopies(path)) ::unlink(copy.c_str());
}

void RemoveStaleTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int folderFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (IsTempName(entry->d_name)) RemoveIfLeftover(folderFd, entry->d_name);
    }
    ::closedir(dir);
}

}  // namespace varnel::fileio
