/*
 * Serves one open descriptor in two ways: reads in sequence, which move the file position and
 * count into FRead, and reads at offsets, which use neither. The two can therefore be mixed
 * without disturbing each other.
 */
#include "io/filesource.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "io/filesystem.h"

namespace varnel {

std::unique_ptr<TFileSource> TFileSource::Open(const std::string& path, TFileError& error, TFileStamp* stamp)
{
    struct stat st {};
    const int fd = fileio::OpenRegularFile(path, error, st);
    if (fd < 0) return nullptr;
    if (stamp) *stamp = fileio::StampOf(st);
    return std::unique_ptr<TFileSource>(new TFileSource(fd, path, static_cast<std::size_t>(st.st_size)));
}

TFileSource::~TFileSource()
{
    ::close(FFd);
}

long TFileSource::Read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(FFd, buffer, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            FError = fileio::SystemError(FPath, errno);
            return -1;
        }
        FRead += n;
        // Checked after each piece, since the file may have grown since it was opened; a total of
        // exactly kMaxReadBytes still passes.
        if (FRead > kMaxReadBytes) {
            FError = fileio::TooLargeError(FPath);
            return -1;
        }
        return static_cast<long>(n);
    }
}

long TFileSource::ReadAt(std::size_t offset, char* buffer, std::size_t size) const
{
    if (offset >= FSize) return 0;
    // With FSize 100, offset 90 and size 50, only 10 bytes are asked for.
    size = std::min(size, FSize - offset);
    for (;;) {
        const ssize_t n = ::pread(FFd, buffer, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? -1 : static_cast<long>(n);
    }
}

void TFileSource::Rewind()
{
    ::lseek(FFd, 0, SEEK_SET);
    // The limit applies to each pass; without this, a second pass over a 200 MB file would be
    // refused as too large.
    FRead = 0;
}

}  // namespace varnel
