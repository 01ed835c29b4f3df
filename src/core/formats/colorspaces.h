#pragma once

#include <cstdint>

#include "palette/color.h"

namespace varnel {

// The integer HSV rule of swatch files, every division truncating (the picker's field rounds
// instead, see tools/hsvcolor.h): hue 0..239 for one turn (240 counts as 0; 241..255
// take the sector-5 row), saturation and value 0..255.
TColor SwatchHsvToColor(int hue, int saturation, int value);

// CIE L*a*b* with a D50 white to a clamped, gamma-encoded sRGB colour.
TColor LabToColor(double L, double a, double b);

// Swatch-file colour records (16-bit components as stored) to plain colours.
TColor AcoHsbToColor(std::uint16_t hue, std::uint16_t saturation, std::uint16_t brightness);
// Components are the complements of the ink amounts: 0 is full ink, 65535 none.
TColor AcoCmykToColor(std::uint16_t c, std::uint16_t m, std::uint16_t y, std::uint16_t k);
// L is 0..10000 for 0..100; a and b are signed, in hundredths; white point D50.
TColor AcoLabToColor(std::uint16_t l, std::uint16_t a, std::uint16_t b);
// 0 is white, 10000 black.
TColor AcoGrayToColor(std::uint16_t gray);

}  // namespace varnel
