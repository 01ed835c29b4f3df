#pragma once

#include <string>

namespace varnel {

class TMainForm;
struct TImagePalette;

// Adds a new page called `name` with the palette's colours in its order (the largest share
// first), each named by the default naming of the options, as the active page; the document
// becomes changed. An empty palette still gives its page, as an empty file does.
void AddImagePalettePage(TMainForm& form, const std::string& name, const TImagePalette& palette);

}  // namespace varnel
