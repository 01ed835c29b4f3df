// Reading whole files: regular files only, and none above the size limit.
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/fileio.h"
#include "io/filesystem.h"

namespace varnel {

namespace {

using fileio::NotRegularError;
using fileio::StampOf;
using fileio::SystemError;
using fileio::TooLargeError;

// Reads to the end, but never more than the limit: a file may grow while it is read.
bool ReadAll(int fd, const std::string& path, std::string& bytes, TFileError& error)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemError(path, errno);
            return false;
        }
        if (static_cast<std::int64_t>(bytes.size()) + n > kMaxReadBytes) {
            error = TooLargeError(path);
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::optional<TFileStamp> FileStampOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return StampOf(st);
}

int fileio::OpenRegularFile(const std::string& path, TFileError& error, struct stat& st)
{
    // Looked at before it is opened: opening a device may already do something.
    if (::stat(path.c_str(), &st) != 0) {
        error = SystemError(path, errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotRegularError(path, st.st_mode);
        return -1;
    }
    // Not blocking, should the name have become a named pipe since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        error = SystemError(path, errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        error = SystemError(path, errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = NotRegularError(path, st.st_mode);
    } else if (st.st_size > kMaxReadBytes) {
        error = TooLargeError(path);
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

std::optional<std::string> ReadWholeFile(const std::string& path, TFileError& error, TFileStamp* stamp)
{
    struct stat st {};
    const int fd = fileio::OpenRegularFile(path, error, st);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    bytes.emplace();
    bytes->reserve(static_cast<std::size_t>(st.st_size));
    if (!ReadAll(fd, path, *bytes, error))
        bytes.reset();
    else if (stamp)
        *stamp = StampOf(st);  // as before the read: a write during it makes a later save ask
    ::close(fd);
    return bytes;
}

std::optional<std::string> ReadFileStart(const std::string& path, std::size_t count, std::string& error)
{
    // As OpenRegularFile, less the size limit: only the start is read.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = SystemError(path, errno).Message;
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotRegularError(path, st.st_mode).Message;
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        error = SystemError(path, errno).Message;
        return std::nullopt;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = NotRegularError(path, st.st_mode).Message;
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, bytes.data() + got, count - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemError(path, errno).Message;
            ::close(fd);
            return std::nullopt;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error)
{
    TFileError fault;
    std::optional<std::string> bytes = ReadWholeFile(path, fault);
    if (!bytes) error = std::move(fault.Message);
    return bytes;
}

}  // namespace varnel
