#pragma once

#include <string>

namespace varnel {

class TPalettePage;

// The files that dragged colours are offered as, for file managers: GIMP palettes in a
// private folder of this run (mode 0700, made when first needed), removed with it.
class TDragFiles {
public:
    TDragFiles() = default;
    ~TDragFiles();
    TDragFiles(const TDragFiles&) = delete;
    TDragFiles& operator=(const TDragFiles&) = delete;

    // Writes the selected colours of `page` with their names as a GIMP palette named after
    // the page; the file's path, or empty when it could not be written.
    std::string Write(const TPalettePage& page);

private:
    std::string FFolder;
};

// A file name made from a page name: no folder separators or control characters, not
// hidden, never empty.
std::string DragFileName(const std::string& pageName);

}  // namespace varnel
