#pragma once

#include <optional>
#include <string>

namespace varnel {

// The whole copy of what was being saved that a save killed while writing a file in place
// left beside it, when the file now differs from it (the file may be torn): the newest such
// copy, by its whole path. Copies that hold what the file holds are removed on the way, as
// their save was done.
std::optional<std::string> FindKeptWholeCopy(const std::string& path);

}  // namespace varnel
