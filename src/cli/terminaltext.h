#pragma once

#include <string>
#include <string_view>

namespace varnel::cli {

// `text` made safe to print on a terminal: control characters (C0, DEL and C1) are written
// as \t, \n, \r, \xHH or \uHHHH and bytes that are not UTF-8 as \xHH, so no escape sequence
// in a file or colour name can reach the terminal. Other text, backslashes included, stays.
std::string TerminalText(std::string_view text);

// The message about `path` naming it once: `what` is prefixed with the path unless it names
// the path already, as the file system's reasons do.
std::string AboutFile(const std::string& path, const std::string& what);

}  // namespace varnel::cli
