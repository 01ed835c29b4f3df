#pragma once

#include "palette/color.h"

namespace varnel {

constexpr int kHueSteps = 240;  // hue 0..240; 240 is the same colour as 0
constexpr int kMaxSaturation = 255;
constexpr int kMaxValue = 255;

// A value of the colour picker's field: whole-number hue, saturation and value.
struct THsv {
    int Hue = 0;
    int Saturation = 0;
    int Value = 0;
    friend bool operator==(const THsv&, const THsv&) = default;
};

// The nearest field value of a plain colour. Greys get hue 0.
THsv ColorToHsv(TColor color);
// The plain colour of a field value; out-of-range parts are clamped.
TColor HsvToColor(THsv hsv);

// The worst difference in any channel between a colour and the colour of its field value.
// A hue step is 1/40 of a sixth of the circle, so rounding the hue moves the middle channel
// by at most (max - min) / 80 <= 3.19; rounding the saturation moves the smallest channel by
// at most value / 510 <= 0.5; the largest channel is the value itself and exact. With the
// final rounding to bytes that is under 4.2, so whole channels differ by at most 4.
constexpr int kHsvRoundTripError = 4;

// The field's value moved from the keyboard: hue across, value upwards, both kept within
// their ranges, the saturation as it was. The hue does not wrap: the field's ends are red.
THsv MoveFieldValue(THsv hsv, int hueSteps, int valueSteps);
// The slider's saturation moved from the keyboard, kept within its range.
THsv MoveSaturation(THsv hsv, int steps);

// The field value at a point of a width x height field at a saturation: hue across from 0 at
// the left edge to 240 at the right, value down from 255 at the top to 0 at the bottom.
THsv FieldValueAt(int x, int y, int width, int height, int saturation);
// Where a field value sits: the inverse of FieldValueAt, to the nearest pixel.
void FieldPointOf(THsv hsv, int width, int height, int& x, int& y);

}  // namespace varnel
