#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/palettefile.h"

namespace varnel {

// The palette formats that are zip archives of XML.

// Krita palettes (.kpl): "mimetype" first and stored, colorset.xml (a Colorset of
// ColorSetEntry elements, loose or in Groups, each with an RGB, sRGB, CMYK, Lab, Gray or XYZ
// child of float values, a spot flag and a Position) and profiles.xml. Entries of a group
// come in the order of their positions. The colours outside any group come first.
TPaletteFileRead ReadKritaPalette(std::string_view bytes);
// The first palette as the loose colours, each further one as a group; CMYK, Lab and Gray
// colours in their models, spot colours marked.
std::string WriteKritaPalette(const std::vector<TSwatchGroup>& groups);

// SwatchBooker books (.sbz): swatchbook.xml, whose materials are colours with an identifier,
// a title, a usage ("spot") and values in RGB, sRGB, CMYK, Lab, HSV or GRAY, and whose book
// orders them, in groups. A book of no items shows every material in its order.
TPaletteFileRead ReadSwatchBook(std::string_view bytes);
// One group a palette; each colour's values in its own model, with RGB beside any other.
std::string WriteSwatchBook(const std::vector<TSwatchGroup>& groups);

}  // namespace varnel
