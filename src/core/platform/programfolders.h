#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnel {

// The folders of data the program ships with.
constexpr std::string_view kLanguageFolderName = "Language";
constexpr std::string_view kSamplesFolderName = "Samples";
// The user guide: "doc" beside the executable in the build tree, the package's documentation
// folder once installed.
constexpr std::string_view kGuideFolderName = "doc";

// Where a shipped data folder lives: `name` beside the executable in `programFolder`; when
// that is not there, ../share/varnel-palette/`name` relative to it (the installed layout);
// when neither is there, the place beside the executable.
std::string DataFolder(const std::string& programFolder, std::string_view name);

// The user guide's page in a language ("en", "ko"): doc/guide.<language>.html beside the
// executable, else ../share/doc/varnel-palette/guide.<language>.html; when that language's page
// is missing, the other language's; none when no guide is there.
std::optional<std::string> GuideFile(const std::string& programFolder, std::string_view language);
// The folder the installed guide lives in, as seen from `programFolder`.
std::string InstalledGuideFolder(const std::string& programFolder);

// A file:// URL of a local path: made absolute, every byte but the unreserved ones and '/'
// percent-encoded, so a space, '#', '?' or '%' in a folder name stays part of the path.
std::string FileUrl(const std::string& path);

}  // namespace varnel
