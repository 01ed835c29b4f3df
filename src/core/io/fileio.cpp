/*
 * Reads a file whole into a string, and replaces a file by filling a temporary and renaming it
 * over the path. The temporary is made in the target's own folder because a rename works only
 * within one file system. Failures come back as the path plus the text for errno, so errno has to
 * be taken before another call can change it.
 */
#include "io/fileio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnel {

namespace {

std::string Describe(const std::string& path, int err)
{
    return path + ": " + std::strerror(err);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of what it is given: if 60 of 100 bytes go out, the next
        // round offers the last 40.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe(path, errno);
        return std::nullopt;
    }
    std::string bytes;
    struct stat st {};
    // The size only saves reallocations; the loop below reads until the end whatever it says.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Describe(path, errno);
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error)
{
    std::string temp = FolderOf(path) + "/.varnel-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = Describe(path, errno);
        return false;
    }
    // Keep the permissions an existing file had; a new file gets the usual 0666 & ~umask.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        // The mask can only be read by setting it, so it is put back at once. With a mask of 022
        // the file gets 0644 instead of the 0600 that mkstemp gives.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    // Flushed before the rename, so that the path does not come to name content that is not yet on
    // disk.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept here because the close below may overwrite errno.
    const int writeErr = errno;
    if (::close(fd) != 0 || !written) {
        error = Describe(path, written ? errno : writeErr);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Describe(path, errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace varnel
