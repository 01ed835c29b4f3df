#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/headless.h"
#include "app/mainform.h"
#include "palette/color.h"

namespace varnel {

// What `--pick [--append FILE [--page NAME]]` asks for.
struct TPickRequest {
    std::string AppendFile;  // empty: print only
    std::string PageName;    // empty: the file's active page
};
// Reads the pick options from the arguments after the program name; none, with the problem
// in `error`, when they are not that form.
std::optional<TPickRequest> ParsePickArguments(const std::vector<std::string>& args, std::string& error);

// The line printed for a picked colour: the text the clipboard option would copy for it, so
// a script gets what a user copying the same colour gets; "#RRGGBB" where the option copies
// nothing (its default) or names a template that is gone or does not parse.
std::string PickedColorLine(const TSettingsValues& settings, const TColorItem& item);
// Every picked colour's line, in the order picked, one a line without a final line break:
// what a pick prints and leaves on the clipboard, so a pick started from the desktop's menu,
// where nobody reads the output, still gives the colours to the next paste.
std::string PickedColorsText(const TSettingsValues& settings, std::span<const TColorItem> items);

// Appends colours picked from the command line to a palette file, read and written by the
// program's own reader and writer, the file replaced only when written whole.
class TPaletteFileAppend {
public:
    // `settings` name the colours as the program would (default caption, swatch frame); the
    // program's last file and page tell which page of that file is the active one.
    explicit TPaletteFileAppend(const TSettingsValues& settings);

    // Reads the file; a file that does not exist yet starts empty. The colours go to the
    // page called `pageName` (made when there is none), or with an empty name to the file's
    // active page. Returns what is wrong, for the user, when the file cannot be used.
    std::optional<std::string> Open(const std::string& path, const std::string& pageName);
    // Appends the colours to the chosen page and saves the file. Returns what went wrong.
    std::optional<std::string> Append(const std::vector<TColor>& colors);

    TMainForm& Form() { return FForm; }

private:
    THeadlessPlatform FPlatform;
    THeadlessView FView;
    TMainForm FForm;
    TSettingsValues FProgramSettings;
    std::string FPath;
    std::string FPageName;
};

}  // namespace varnel
