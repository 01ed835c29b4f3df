#include "io/filesystem.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace varnel::fileio {

namespace {

const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

}  // namespace

TFileError SystemError(const std::string& path, int err, TFileFault fault)
{
    return {fault, path + ": " + std::strerror(err)};
}

TFileError TooLargeError(const std::string& path)
{
    return {TFileFault::TooLarge,
            path + ": larger than " + std::string(kMaxReadBytesText) + ", the largest file this program reads"};
}

TFileError NotRegularError(const std::string& path, mode_t mode)
{
    return {TFileFault::NotRegular, path + ": " + KindOf(mode) + ", not a regular file"};
}

std::string FolderOf(const std::string& path)
{
    // The last slash decides: "/a/b" gives "/a", "/b" gives "/" and "b" gives ".", so the result
    // is not empty for a name in the root.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

TFileStamp StampOf(const struct stat& st)
{
    TFileStamp stamp;
    stamp.Device = static_cast<std::uint64_t>(st.st_dev);
    stamp.Inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.Size = static_cast<std::int64_t>(st.st_size);
    // Widened to 64 bits before multiplying, then joined into one number, so writes within the
    // same second can still differ: 2 s and 5 ns become 2000000005.
    stamp.ModifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}

bool IsPermissionError(int err)
{
    return err == EACCES || err == EPERM || err == EROFS;
}

}  // namespace varnel::fileio

namespace varnel {

std::string WholePath(const std::string& path)
{
    if (path.empty() || path.starts_with('/')) return path;
    std::string folder(256, '\0');
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE) return path;
        folder.resize(folder.size() * 2);
    }
    folder.resize(folder.find('\0'));
    std::string_view rest = path;
    while (rest.starts_with("./")) {
        const std::size_t next = rest.find_first_not_of('/', 1);
        rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);
    }
    if (rest.empty() || rest == ".") return folder;
    return (folder == "/" ? "" : folder) + "/" + std::string(rest);
}

}  // namespace varnel
