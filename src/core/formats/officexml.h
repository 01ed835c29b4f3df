#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/palettefile.h"

namespace varnel {

// LibreOffice colour tables (.soc): an office:color-table of draw:color elements, each a
// draw:name and a draw:color "#rrggbb". Elements and attributes are matched by their local
// names, whatever prefix the file binds.
TPaletteFileRead ReadLibreOfficeColors(std::string_view bytes);
// Written as LibreOffice writes its own tables, one palette a file.
std::string WriteLibreOfficeColors(const std::vector<TSwatchGroup>& groups);

// Scribus colour sets (.xml, root SCRIBUSCOLORS): COLOR elements with NAME and RGB "#rrggbb"
// or CMYK "#ccmmyykk" inks, or SPACE="CMYK" with C, M, Y, K percentages or SPACE="Lab" with
// L, A, B; Spot="1" makes a spot colour. CMYK, Lab and spot colours keep their form.
TPaletteFileRead ReadScribusSwatches(std::string_view bytes);
// CMYK and Lab colours in their model, spot colours marked; others as RGB.
std::string WriteScribusSwatches(const std::vector<TSwatchGroup>& groups);

}  // namespace varnel
