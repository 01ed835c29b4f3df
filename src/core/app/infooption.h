#pragma once

#include <string>
#include <vector>

namespace varnel {

// What the program's command line asks to be told instead of starting: --help (-h) or
// --version (-v) before any "--", after which every argument is a file, also one named
// "--help".
enum class TInfoOption { None, Help, Version };

TInfoOption InfoOptionOf(const std::vector<std::string>& args);

}  // namespace varnel
