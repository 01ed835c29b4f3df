#pragma once

// The command line's accessibility commands: contrast of a pair and colour-vision simulation.

#include <string>
#include <vector>

namespace varnel::cli {

// Each takes the words after its command name. Returns the exit status: 0 done, 1 a colour
// that does not read, 2 a mistaken command line (then `usageProblem` says what).
int ContrastCommand(const std::vector<std::string>& words, std::string& usageProblem);
int SimulateCommand(const std::vector<std::string>& words, std::string& usageProblem);

// Lines for the usage text.
extern const char* const kAccessUsage;

}  // namespace varnel::cli
