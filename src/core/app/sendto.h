#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/importexport.h"

namespace varnel {

class TMainForm;
class TPalettePage;

// The user's own folders, as the freedesktop base directories name them.
struct TUserFolders {
    std::string Config;  // $XDG_CONFIG_HOME, else ~/.config
    std::string Data;    // $XDG_DATA_HOME, else ~/.local/share
};

// From the environment. A base directory that is unset, empty or not an absolute path is
// ignored, as the base directory rules say, and the default under $HOME is taken.
TUserFolders UserFoldersFromEnvironment();
TUserFolders UserFoldersOf(const char* home, const char* configHome, const char* dataHome);

// A program a palette can be handed to: where it looks for its user's palettes and the format
// it reads there.
struct TSendTarget {
    std::string_view Key;        // "gimp": what `send --to` takes
    std::string_view Program;    // "GIMP": the menu and the messages
    std::string_view Extension;  // ".gpl"
    TFormatWrite WritePage;      // one page in that program's own format
};

std::span<const TSendTarget> SendTargets();
const TSendTarget* FindSendTarget(std::string_view key);

// The folders a page is written into: the first is created when missing; GIMP 3's folder is
// only used where GIMP 3 has made its configuration folder.
std::vector<std::string> SendFolders(const TSendTarget& target, const TUserFolders& folders);

// A file name made of a page name, which comes from outside: no '/', no control characters,
// no leading '.', at most 200 bytes cut on a character boundary, never empty.
std::string SafeFileStem(std::string_view pageName);

// Creates `folder`/`stem``extension`, or "stem 2", "stem 3"... where that is taken, without
// ever touching an existing file; none with `error` set when no file could be made.
std::optional<std::string> ReserveFreeFile(const std::string& folder, const std::string& stem,
                                           std::string_view extension, std::string& error);

// Writes `page` into every folder of `target`, each under a free name; the paths written are
// appended to `written`. False with `error` at the first failure.
bool SendPage(TMainForm& form, const TPalettePage& page, const TSendTarget& target, const TUserFolders& folders,
              std::vector<std::string>& written, std::string& error);

}  // namespace varnel
