#pragma once

#include "palette/color.h"

namespace varnel {

// The web-safe levels are 51 apart (0, 51, ... 255), so no channel value lies halfway
// between two of them and rounding to the nearest level is never a tie.
constexpr int kWebSafeStep = 51;

// The nearest of the six web-safe levels to a channel value 0..255.
constexpr int ToWebSafeChannel(int value)
{
    return (value + kWebSafeStep / 2) / kWebSafeStep * kWebSafeStep;
}

// The web-safe colour nearest to a colour, channel by channel; any top byte is dropped.
constexpr TColor ToWebSafeColor(TColor color)
{
    return RGB(ToWebSafeChannel(GetRValue(color)), ToWebSafeChannel(GetGValue(color)),
               ToWebSafeChannel(GetBValue(color)));
}

}  // namespace varnel
