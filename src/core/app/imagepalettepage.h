#pragma once

#include <string>

#include "quantize/imagepalette.h"

namespace varnel {

class TMainForm;

// What the picture palette dialog shows and gives back.
struct TImagePaletteDialogState {
    std::string FileName;  // the picture; empty: the dialog asks for one first
    // The picture is the one the clipboard holds, not a file; it is called PictureName
    // (the dialog shows it, and the page is named after it).
    bool FromClipboard = false;
    std::string PictureName;
    TPaletteRequest Request;  // the count, the method and what to ignore
    // On OK: the colours to add, the largest share first, and the new page's name.
    TImagePalette Palette;
    std::string PageName;
};

// Adds a new page called `name` with the palette's colours in its order (the largest share
// first), each named by the default naming of the options, as the active page; the document
// becomes changed. An empty palette still gives its page, as an empty file does.
void AddImagePalettePage(TMainForm& form, const std::string& name, const TImagePalette& palette);

}  // namespace varnel
