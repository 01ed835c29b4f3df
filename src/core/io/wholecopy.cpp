#include "io/wholecopy.h"

#include <sys/stat.h>
#include <unistd.h>

#include "io/fileio.h"
#include "io/tempfile.h"

namespace varnel {

namespace {

std::int64_t ModifiedNs(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
}

}  // namespace

std::optional<std::string> FindKeptWholeCopy(const std::string& path)
{
    std::optional<std::string> newest;
    std::int64_t newestNs = 0;
    std::string error;
    const std::optional<std::string> file = ReadWholeFile(path, error);
    for (const std::string& copy : fileio::AbandonedWholeCopies(path)) {
        const std::optional<std::string> bytes = ReadWholeFile(copy, error);
        if (!bytes) continue;
        if (file && *file == *bytes) {
            ::unlink(copy.c_str());
            continue;
        }
        if (const std::int64_t ns = ModifiedNs(copy); !newest || ns > newestNs) {
            newest = copy;
            newestNs = ns;
        }
    }
    return newest;
}

}  // namespace varnel
