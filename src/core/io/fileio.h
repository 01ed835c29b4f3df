#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varnel {

// Why a file could not be read or written. The message always names the file.
enum class TFileFault {
    None,
    System,      // the system's reason: no such file, disk full, ...
    ReadOnly,    // the file, or the file system it is on, does not allow writing
    NotRegular,  // a folder, named pipe, device or socket: never read, never replaced
    TooLarge,    // above kMaxReadBytes
    // Its permissions let nobody write it, though the system would let us (root): written
    // only when asked for in so many words.
    WriteProtected,
};

// Whether a file whose permissions let nobody write it may be written by one who may write
// anything (root). Refused unless the user said so: such a file is meant to stay as it is.
enum class TProtectedFiles { Refuse, WriteAnyway };

struct TFileError {
    TFileFault Fault = TFileFault::None;
    std::string Message;
};

// One state of a file on disk. A save compares the state it finds with the one it read or
// wrote last, to tell whether someone else wrote the file meanwhile.
struct TFileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

// The largest file read whole: far beyond any palette of millions of colours, and far below
// what would exhaust the memory of an ordinary machine.
constexpr std::int64_t kMaxReadBytes = std::int64_t{256} << 20;
constexpr std::string_view kMaxReadBytesText = "256 MB";

// The path from the root of the file a path names as the current folder sees it now: a file
// remembered by what was typed would be another file, or none, once the program runs from
// elsewhere. Links are not followed; "./" steps are dropped. Unchanged when it starts at
// the root, or when the current folder cannot be told.
std::string WholePath(const std::string& path);

// The stamp of the file a path names, links followed; none when there is none.
std::optional<TFileStamp> FileStampOf(const std::string& path);

// Reads a whole regular file as bytes; none when it cannot be read. Anything but a regular
// file is refused before it is read (a named pipe would block, a device never end), and so is
// a file above kMaxReadBytes. `stamp`, when given, receives the state of the file read.
std::optional<std::string> ReadWholeFile(const std::string& path, TFileError& error, TFileStamp* stamp = nullptr);
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error);

// Reads at most `count` first bytes of a regular file (fewer when it is shorter), whatever
// its size: enough to tell what a file is without reading a photograph whole.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t count, std::string& error);

// Writes a file whole or not at all, and keeps what the user set up around it:
// - a symbolic link is followed, and the file it names is written (created where it dangles);
// - a file that may not be written is refused, with the system's words; so is one without
//   any write permission, for root too (WriteProtected), unless `protectedFiles` says otherwise;
// - anything but a regular file is refused;
// - the bytes go to a temporary file in the same folder, flushed and renamed over the target,
//   the folder flushed after; owner, group and permissions are carried over;
// - where a rename would lose something (more than one hard link, an owner or group the
//   system does not let us give the new file) or cannot be done (a folder that is not
//   writable, a bind-mounted or otherwise busy name), a writable file is written in place,
//   after a whole copy of the new bytes is safe on disk, so a crash still leaves one whole copy.
// On failure `error` holds the reason; the target is as it was, except when an in-place write
// itself failed, in which case the message names the whole copy that was kept.
// `stamp`, when given, receives the state of the file written.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, TFileError& error,
                         TFileStamp* stamp = nullptr, TProtectedFiles protectedFiles = TProtectedFiles::Refuse);
// Receives bytes a piece at a time; false stops the writing.
using TByteSink = std::function<bool(std::string_view)>;
// Hands the bytes of a file to a sink in pieces, the same bytes each time it is asked (a save
// may need them twice); false when the sink stopped it.
using TByteProducer = std::function<bool(const TByteSink&)>;
// The same, with bytes made as they are written, so that a large file never stands whole in
// memory.
bool WriteFileAtomically(const std::string& path, const TByteProducer& produce, TFileError& error,
                         TFileStamp* stamp = nullptr, TProtectedFiles protectedFiles = TProtectedFiles::Refuse);
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace varnel
