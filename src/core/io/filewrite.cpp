// Writing whole files: through links, keeping owner, group, permissions and hard links, and
// never leaving a torn file or a temporary behind.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/fileio.h"
#include "io/filesystem.h"
#include "io/pathname.h"
#include "io/tempfile.h"

namespace varnel {

namespace {

using namespace fileio;

// As the system's own limit on a chain of links.
constexpr int kMaxLinkHops = 40;

// The file a save writes: the end of a chain of symbolic links, opened for writing when it
// exists, which is how the system tells whether we may write it.
struct TTarget {
    std::string Path;
    bool Exists = false;
    struct stat Stat {};
    int Fd = -1;

    TTarget() = default;
    TTarget(const TTarget&) = delete;
    TTarget& operator=(const TTarget&) = delete;
    ~TTarget()
    {
        if (Fd >= 0) ::close(Fd);
    }
};

enum class TOutcome { Written, Failed, InPlace };

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Everything the producer makes, written from the file's position; `size` receives how much.
bool WriteAll(int fd, const TByteProducer& produce, off_t* size = nullptr)
{
    off_t written = 0;
    const bool ok = produce([&](std::string_view piece) {
        written += static_cast<off_t>(piece.size());
        return WriteAll(fd, piece);
    });
    if (size) *size = written;
    return ok;
}

// Everything the producer makes, written from the start of the file.
bool WriteAllAt(int fd, const TByteProducer& produce)
{
    off_t offset = 0;
    return produce([&](std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
            offset += n;
        }
        return true;
    });
}

std::optional<std::string> ReadLink(const std::string& path)
{
    std::string text(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
        if (n < 0) return std::nullopt;
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// The system's rule for links in shared sticky folders such as /tmp, which it applies to
// links it follows itself: only a link of our own or of the folder's owner is followed, so
// that nobody else can point a save at a file of their choosing.
bool MayFollow(const std::string& link, const struct stat& linkStat)
{
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || linkStat.st_uid == ::geteuid() || linkStat.st_uid == folder.st_uid;
}

// A file nobody's permissions let write: the system lets root write it all the same.
bool IsWriteProtected(const struct stat& st)
{
    return ::geteuid() == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Follows the links from `path` to the file they name, which need not exist.
bool FindTarget(const std::string& path, TTarget& target, TFileError& error, TProtectedFiles protectedFiles)
{
    std::string current = path;
    for (int hops = 0;; ++hops) {
        if (::lstat(current.c_str(), &target.Stat) != 0) {
            if (errno != ENOENT) {
                error = SystemError(path, errno);
                return false;
            }
            target.Path = current;  // a new file, or where a dangling link points
            return true;
        }
        if (!S_ISLNK(target.Stat.st_mode)) break;
        if (!MayFollow(current, target.Stat)) {
            error = SystemError(path, EACCES);
            return false;
        }
        const std::optional<std::string> link = hops < kMaxLinkHops ? ReadLink(current) : std::nullopt;
        if (!link) {
            error = SystemError(path, hops < kMaxLinkHops ? errno : ELOOP);
            return false;
        }
        current = link->starts_with('/') ? *link : FolderOf(current) + "/" + *link;
    }
    target.Path = current;
    target.Exists = true;
    if (!S_ISREG(target.Stat.st_mode)) {
        error = NotRegularError(path, target.Stat.st_mode);
        return false;
    }
    if (protectedFiles == TProtectedFiles::Refuse && IsWriteProtected(target.Stat)) {
        error = SystemError(path, EACCES, TFileFault::WriteProtected);
        return false;
    }
    // Not blocking, should the name have become a named pipe since it was looked at.
    target.Fd = ::open(current.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (target.Fd < 0) {
        const int err = errno;
        error = SystemError(path, err, IsPermissionError(err) ? TFileFault::ReadOnly : TFileFault::System);
        return false;
    }
    if (::fstat(target.Fd, &target.Stat) != 0) {
        error = SystemError(path, errno);
        return false;
    }
    if (!S_ISREG(target.Stat.st_mode)) {
        error = NotRegularError(path, target.Stat.st_mode);
        return false;
    }
    return true;
}

// A failed flush of the folder leaves the new name at risk in a crash, so it is reported;
// file systems that cannot flush a folder say EINVAL and need none.
bool SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;  // a folder we may not read; the file itself is on disk
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int err = errno;
    ::close(fd);
    errno = err;
    return synced;
}

void TakeStamp(int fd, TFileStamp* stamp)
{
    struct stat st {};
    if (stamp && ::fstat(fd, &st) == 0) *stamp = StampOf(st);
}

std::string TempFolder()
{
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

// A whole copy of the new bytes on disk: beside the file where its folder allows, else in
// the temporary folder. Private, since it may sit in a folder others read. Written as a
// temporary and named after the file only once it is whole and on disk, so that a copy
// found by that name beside a file a killed save left torn is always whole.
bool MakeWholeCopy(const std::string& target, const TByteProducer& produce, std::optional<TTempFile>& copy, off_t& size)
{
    const std::string name = WholeCopyPrefix(FileNameOf(target));
    int err = 0;
    for (const std::string& place : {FolderOf(target), TempFolder()}) {
        copy.emplace();
        if (copy->Create(place, 0600, TTempFile::TKind::Named) && WriteAll(copy->Fd(), produce, &size) &&
            ::fsync(copy->Fd()) == 0 && copy->Rename(name) && SyncFolder(place))
            return true;
        err = errno;
        copy.reset();
    }
    errno = err;
    return false;
}

bool WriteInPlace(const TTarget& target, const std::string& path, const TByteProducer& produce, TFileError& error,
                  TFileStamp* stamp)
{
    std::optional<TTempFile> copy;
    off_t size = 0;
    if (!MakeWholeCopy(target.Path, produce, copy, size)) {
        error = SystemError(path, errno);
        return false;
    }
    // One in-place writer at a time: two would leave a mix of both, or the one's bytes cut
    // to the other's length. Held until the copy is gone, as the descriptor closes.
    while (::flock(target.Fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error = SystemError(path, errno);
            return false;
        }
    }
    // Room for the new bytes first, so a full disk stops the save before the file is touched.
    if (size > 0 && ::fallocate(target.Fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP) {
        error = SystemError(path, errno);
        return false;
    }
    if (!WriteAllAt(target.Fd, produce) || ::ftruncate(target.Fd, size) != 0 || ::fsync(target.Fd) != 0) {
        const int err = errno;
        const std::string kept = copy->Path();
        copy->Release();
        error = {TFileFault::System,
                 path + ": " + std::strerror(err) + "; the content being saved is kept whole in " + kept};
        return false;
    }
    TakeStamp(target.Fd, stamp);
    copy.reset();
    // Copies left by saves killed before ours are worth nothing now that the file is whole.
    RemoveAbandonedWholeCopies(target.Path);
    return true;
}

// Carries the old file's owner, group and permissions over to its replacement; false where
// the system does not let us give the file away (only root may).
bool TakeOwnerAndMode(int fd, const struct stat& old)
{
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 && ::fchmod(fd, old.st_mode & 07777) == 0;
}

// A rename that the folder or the mount refuses; a writable file can still be written in place.
bool RenameRefused(int err)
{
    return IsPermissionError(err) || err == EBUSY || err == EXDEV;
}

TOutcome Replace(const TTarget& target, const std::string& path, const TByteProducer& produce, TFileError& error,
                 TFileStamp* stamp)
{
    const std::string folder = FolderOf(target.Path);
    RemoveStaleTemporaries(folder);
    TTempFile temp;
    const auto fail = [&](int err) {
        if (target.Exists && RenameRefused(err)) return TOutcome::InPlace;
        error = SystemError(path, err);
        return TOutcome::Failed;
    };
    if (!temp.Create(folder, 0666, TTempFile::TKind::Unnamed)) return fail(errno);
    if (target.Exists && !TakeOwnerAndMode(temp.Fd(), target.Stat)) return TOutcome::InPlace;
    if (!WriteAll(temp.Fd(), produce) || ::fsync(temp.Fd()) != 0) {
        error = SystemError(path, errno);
        return TOutcome::Failed;
    }
    if (!temp.Name()) return fail(errno);
    if (::rename(temp.Path().c_str(), target.Path.c_str()) != 0) return fail(errno);
    temp.Release();
    if (!SyncFolder(folder)) {
        error = SystemError(path, errno);
        return TOutcome::Failed;
    }
    TakeStamp(temp.Fd(), stamp);
    RemoveAbandonedWholeCopies(target.Path);
    return TOutcome::Written;
}

// Writes the file by whichever way keeps what the user set up around it.
bool WriteTarget(const TTarget& target, const std::string& path, const TByteProducer& produce, TFileError& error,
                 TFileStamp* stamp)
{
    // A rename would split the file from its other names, which would keep the old content.
    if (target.Exists && target.Stat.st_nlink > 1) return WriteInPlace(target, path, produce, error, stamp);
    switch (Replace(target, path, produce, error, stamp)) {
    case TOutcome::Written: return true;
    case TOutcome::Failed: return false;
    case TOutcome::InPlace: return WriteInPlace(target, path, produce, error, stamp);
    }
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const TByteProducer& produce, TFileError& error, TFileStamp* stamp,
                         TProtectedFiles protectedFiles)
{
    TTarget target;
    if (!FindTarget(path, target, error, protectedFiles)) return false;
    // What this program writes it must read again: a file above the read limit is stopped
    // while its temporary or whole copy is written, before the file itself is touched.
    bool tooLarge = false;
    const TByteProducer bounded = [&](const TByteSink& write) {
        std::int64_t total = 0;
        return produce([&](std::string_view piece) {
            total += static_cast<std::int64_t>(piece.size());
            if (total > kMaxReadBytes) {
                tooLarge = true;
                errno = EFBIG;
                return false;
            }
            return write(piece);
        });
    };
    if (WriteTarget(target, path, bounded, error, stamp)) return true;
    if (tooLarge)
        error = {TFileFault::TooLarge, path + ": larger than " + std::string(kMaxReadBytesText) +
                                           ", the largest file this program reads; nothing was written"};
    return false;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, TFileError& error, TFileStamp* stamp,
                         TProtectedFiles protectedFiles)
{
    return WriteFileAtomically(
        path, [bytes](const TByteSink& write) { return write(bytes); }, error, stamp, protectedFiles);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error)
{
    TFileError fault;
    if (WriteFileAtomically(path, bytes, fault)) return true;
    error = std::move(fault.Message);
    return false;
}

}  // namespace varnel
