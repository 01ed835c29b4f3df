/*
 * Gathers the colours of transferred data; the fallback entry carries a colour and an otherwise
 * empty second member.
 */
#include "app/colortransfer.h"

namespace varnel {

std::vector<TFoundColor> ColorsOfTransfer(const TColorTransfer& data)
{
    std::vector<TFoundColor> colors = FindColorsInText(data.Text);
    if (colors.empty() && data.Color) colors.push_back({*data.Color, {}});
    return colors;
}

}  // namespace varnel
