#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/palettefile.h"

namespace varnel {

// Android's colour resources (res/values/colors.xml): <resources> of <color name="sky_blue">
// elements holding "#RRGGBB". Names are resource names, [a-z][a-z0-9_]*, never a Java word;
// a name they cannot spell (Korean) follows its colour as a comment on the same line, so it
// reads back. The palette's name is a comment before the root element.
std::string WriteAndroidColors(const std::vector<TSwatchGroup>& groups);

// Every <color> (and <item type="color">) in file order. Values are #RGB, #ARGB, #RRGGBB or
// #AARRGGBB, or a reference "@color/name" to one before it; the alpha is dropped.
TPaletteFileRead ReadAndroidColors(std::string_view bytes);

}  // namespace varnel
