#pragma once

#include <array>
#include <string_view>

#include "palette/color.h"

namespace varnel {

struct TStandardColor {
    TColor Color;
    std::string_view Name;
};

// The 16 colours of the colour drop-downs, in the order they are listed.
inline constexpr std::array<TStandardColor, 16> kStandardColors = {{
    {RGB(0, 0, 0), "Black"},
    {RGB(128, 0, 0), "Maroon"},
    {RGB(0, 128, 0), "Green"},
    {RGB(128, 128, 0), "Olive"},
    {RGB(0, 0, 128), "Navy"},
    {RGB(128, 0, 128), "Purple"},
    {RGB(0, 128, 128), "Teal"},
    {RGB(128, 128, 128), "Gray"},
    {RGB(192, 192, 192), "Silver"},
    {RGB(255, 0, 0), "Red"},
    {RGB(0, 255, 0), "Lime"},
    {RGB(255, 255, 0), "Yellow"},
    {RGB(0, 0, 255), "Blue"},
    {RGB(255, 0, 255), "Fuchsia"},
    {RGB(0, 255, 255), "Aqua"},
    {RGB(255, 255, 255), "White"},
}};

// The list position of a colour; -1 when it is not one of the 16.
int StandardColorIndex(TColor color);

// A colour drop-down's value. It can hold a colour that is not in the list: then no entry
// is selected, and the value reads back unchanged, so a stored colour survives a visit.
class TColorComboState {
public:
    explicit TColorComboState(TColor initial = clBlack) { SetColor(initial); }

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // The entry shown as selected; -1 for a colour outside the list.
    int ItemIndex() const { return FItemIndex; }
    // The user chose an entry; indexes outside the list are ignored.
    void SelectIndex(int index);

private:
    TColor FColor = clBlack;
    int FItemIndex = 0;
};

}  // namespace varnel
