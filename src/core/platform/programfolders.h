#pragma once

#include <string>
#include <string_view>

namespace varnel {

// The folders of data the program ships with.
constexpr std::string_view kLanguageFolderName = "Language";
constexpr std::string_view kSamplesFolderName = "Samples";

// Where a shipped data folder lives: `name` beside the executable in `programFolder`; when
// that is not there, ../share/varnel-palette/`name` relative to it (the installed layout);
// when neither is there, the place beside the executable.
std::string DataFolder(const std::string& programFolder, std::string_view name);

}  // namespace varnel
