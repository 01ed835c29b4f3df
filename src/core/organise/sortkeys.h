#pragma once

#include <optional>
#include <string_view>

#include "palette/color.h"

namespace varnel {

// The orders a page can be sorted in; the window's Sort menu and the command line share them.
enum class TSortKey { Name, Hue, Lightness, Chroma, Luminance };

// Below this OKLCH chroma a colour has no hue worth the name: greys sort by lightness
// ahead of every hue.
constexpr double kAchromaticChroma = 0.01;

// "name", "hue", "lightness", "chroma", "luminance" (the command line's words).
std::optional<TSortKey> SortKeyByName(std::string_view name);
std::string_view SortKeyName(TSortKey key);

// A colour's place in the order of a colour key, as one number that ascends with it:
// hue is OKLCH hue (as a number that grows with the angle, not in degrees) with the greys (chroma below kAchromaticChroma) first by OKLCH L;
// lightness OKLCH L; chroma OKLCH C; luminance the WCAG relative luminance. Single
// precision through the fast OKLab path (within about 1e-6): a million colours are sorted
// at a time, and colours closer than that are alike to every eye. Not for TSortKey::Name.
float ColorSortValue(TColor color, TSortKey key);

}  // namespace varnel
