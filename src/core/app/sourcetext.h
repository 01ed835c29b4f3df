#pragma once

#include <string>

#include "palette/palettepage.h"

namespace varnel {

// Whether any selected colour of the page came with a source form (stops at the first).
bool SelectionHasSource(const TPalettePage& page);
// The source forms of the selected colours that have one, one a line in page order, as
// people read them ("CMYK 5 96 80 22 spot"): what "Copy source form" puts on the clipboard.
std::string SelectedSourceText(const TPalettePage& page);

}  // namespace varnel
