#pragma once

#include <optional>
#include <string>

#include "palette/color.h"

namespace varnel {

// The OptionDefaultCaption value that names a colour by its nearest colour name; 0 to 2 are
// the HTML, Photoshop and Windows forms.
constexpr int kDefaultCaptionNearestName = 3;

// Default name of a colour added without one, by OptionDefaultCaption; none for other values.
std::optional<std::string> DefaultColorName(TColor c, int option);

}  // namespace varnel
