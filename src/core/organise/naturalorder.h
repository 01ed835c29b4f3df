#pragma once

#include <string_view>

namespace varnel {

// The order people expect of names: letters compared without case (any script), runs of
// digits by their value, so "Gray 5%" comes before "Gray 10%". Names that differ only in
// case or in leading zeros compare equal; a sort keeps such names in the order they had.

// Compares texts already folded (text/casefold.h): below 0, 0 or above 0.
int NaturalCompareFolded(std::string_view a, std::string_view b);
// Folds both and compares.
int NaturalCompare(std::string_view a, std::string_view b);

}  // namespace varnel
