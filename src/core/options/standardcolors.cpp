/*
 * Keeps a drop-down's colour and its selected entry in step: SetColor and SelectIndex write both
 * fields together, and a linear search of the list turns a colour into its position.
 */
#include "options/standardcolors.h"

namespace varnel {

int StandardColorIndex(TColor color)
{
    for (std::size_t i = 0; i < kStandardColors.size(); ++i)
        if (kStandardColors[i].Color == color) return static_cast<int>(i);
    return -1;
}

void TColorComboState::SetColor(TColor color)
{
    FColor = color;
    FItemIndex = StandardColorIndex(color);
}

void TColorComboState::SelectIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(kStandardColors.size())) return;
    FItemIndex = index;
    FColor = kStandardColors[static_cast<std::size_t>(index)].Color;
}

}  // namespace varnel
