#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/sendto.h"

namespace varnel {

// A folder where a program keeps palettes, for everyone or for its user.
struct TLibraryFolder {
    std::string_view Program;  // "GIMP"
    std::string Path;
};

// $XDG_DATA_DIRS, its absolute entries only; /usr/local/share and /usr/share when it is unset
// or empty, as the base directory rules say.
std::vector<std::string> DataDirsFromEnvironment();

// The palette folders of GIMP, Inkscape, Krita, MyPaint, Scribus and LibreOffice: installed
// under each of `dataDirs` and under LibreOffice's own share folder, and the user's.
std::vector<TLibraryFolder> LibraryFolders(const TUserFolders& user, const std::vector<std::string>& dataDirs,
                                           const std::string& officeShare = "/usr/lib/libreoffice/share/palette");

// The largest palette file the library reads: far above any palette a program installs.
constexpr long long kMaxLibraryFileBytes = 16LL << 20;

// The regular files under `folder`, a few levels deep, in name order. A named pipe, device or
// socket is never opened, a file above kMaxLibraryFileBytes is left out, a folder that cannot be
// read is passed over, and a link to a folder is not followed, so a loop of links ends.
std::vector<std::string> LibraryFilesIn(const std::string& folder);

}  // namespace varnel
