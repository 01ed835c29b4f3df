#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace varnel::fileio {

// Temporary files are named ".varnel-" and six letters or digits, so that a later save can
// tell its own leftovers from anything of the user's.
inline constexpr std::string_view kTempPrefix = ".varnel-";
inline constexpr std::size_t kTempLetters = 6;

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

}  // namespace varnel::fileio
