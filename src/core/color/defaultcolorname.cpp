#include "color/defaultcolorname.h"

#include "color/colornameindex.h"

namespace varnel {

std::optional<std::string> DefaultColorName(TColor c, int option)
{
    switch (option) {
    case 0: return ColorToHtmlRGB(c);
    case 1: return ColorToPhotoshopRGB(c);
    case 2: return ColorToWindowsRGBParen(c);
    case kDefaultCaptionNearestName: {
        const auto match = BundledColorNames().Nearest(c);
        if (!match) return std::nullopt;
        return std::string(match->Name);
    }
    default: return std::nullopt;
    }
}

}  // namespace varnel
