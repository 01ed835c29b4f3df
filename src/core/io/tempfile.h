#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace varnel::fileio {

// Temporary files are named ".varnel-" and six letters or digits, so that a later save can
// tell its own leftovers from anything of the user's.
inline constexpr std::string_view kTempPrefix = ".varnel-";
inline constexpr std::size_t kTempLetters = 6;

// The whole copy an in-place save keeps while it writes is named after the file it stands
// for, ".NAME.varnel-whole-" and six letters or digits, so that it is found beside a file
// that a killed save left torn, and is never taken for a leftover temporary: it may be the
// only whole version there is.
inline constexpr std::string_view kWholeCopyMark = ".varnel-whole-";
std::string WholeCopyPrefix(const std::string& fileName);

// A temporary file of ours. The system's unnamed kind is taken where the file system has it:
// it has no name to leave behind until just before it is renamed into place. Either kind is
// locked while it is open, which tells a live temporary from one left by a killed program.
// The destructor removes the name unless the file was renamed away or kept.
class TTempFile {
public:
    enum class TKind { Unnamed, Named };

    TTempFile() = default;
    ~TTempFile();
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    // Creates it in `folder` with the permission bits `mode` (the umask applies); false with
    // errno set when the folder allows no file. Unnamed falls back to Named where not offered.
    bool Create(const std::string& folder, mode_t mode, TKind kind);
    int Fd() const { return FFd; }
    // Gives an unnamed file its name in the folder (a named one has it): false with errno set.
    bool Name();
    const std::string& Path() const { return FPath; }
    // Gives a named file a free name in its folder: `prefix` and six letters or digits;
    // false with errno set.
    bool Rename(std::string_view prefix);
    // The name now belongs to someone else (renamed over the target) or is to stay on disk.
    void Release() { FPath.clear(); }

private:
    int FFd = -1;
    std::string FFolder;
    std::string FPath;  // empty while unnamed
};

// Removes the temporaries a killed program left in `folder`: only names of our pattern, only
// regular files of this user with one link, and only those no running program holds.
void RemoveStaleTemporaries(const std::string& folder);

// The whole copies kept beside `path` (in its folder, by its name) whose saves are gone: a
// live save holds its copy locked. Each is named by its whole path; in the order of the names.
std::vector<std::string> AbandonedWholeCopies(const std::string& path);

// Removes the abandoned whole copies of `path`, which a save of the whole file has just
// made worthless.
void RemoveAbandonedWholeCopies(const std::string& path);

}  // namespace varnel::fileio
