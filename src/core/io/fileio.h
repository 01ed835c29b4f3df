#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnel {

// Reads a whole file as bytes; none when it cannot be opened or read (the reason in `error`).
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error);

// Writes a file whole or not at all: the bytes go to a temporary file in the same folder,
// which is flushed to disk and renamed over the target only when complete. On failure the
// target is left as it was, the temporary file is removed and `error` holds the reason.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace varnel
