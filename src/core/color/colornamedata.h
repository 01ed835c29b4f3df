#pragma once

#include <string_view>

namespace varnel {

// The bundled colour-name list as its CSV text: a "name,hex" header, then "Name,#rrggbb"
// lines. Built into the library from color/data/colornames.csv.
std::string_view BundledColorNameCsv();

}  // namespace varnel
