#include "tools/hsvcolor.h"

#include <algorithm>
#include <cstdlib>

#include "color/hexcone.h"

namespace varnel {

namespace {

constexpr int kHuePerSextant = kHueSteps / 6;

int RoundDiv(long long num, long long den)
{
    return static_cast<int>((2 * num + den) / (2 * den));  // num, den >= 0
}

}  // namespace

namespace {

int ChannelDistance(TColor a, TColor b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

THsv RoundedHsv(TColor color)
{
    const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const int delta = max - min;
    THsv hsv;
    hsv.Value = max;
    if (max == 0 || delta == 0) return hsv;
    hsv.Saturation = RoundDiv(static_cast<long long>(kMaxSaturation) * delta, max);
    // Hue in 1/40 sextants, computed in whole numbers: sextant * 40 + 40 * offset / delta.
    long long num = 0;  // hue * delta
    if (max == r)
        num = static_cast<long long>(kHuePerSextant) * (g - b);  // -delta..delta around 0
    else if (max == g)
        num = static_cast<long long>(kHuePerSextant) * (2 * delta + b - r);
    else
        num = static_cast<long long>(kHuePerSextant) * (4 * delta + r - g);
    if (num < 0) num += static_cast<long long>(kHueSteps) * delta;
    hsv.Hue = RoundDiv(num, delta) % kHueSteps;
    return hsv;
}

}  // namespace

THsv ColorToHsv(TColor color)
{
    // Rounding hue and saturation separately is not always the nearest field value: look at
    // the neighbours too. Besides a smaller error this makes a colour that came out of the
    // field find its own value again, so reloading the preview changes nothing.
    const THsv rounded = RoundedHsv(color);
    if (rounded.Saturation == 0) return rounded;
    THsv best = rounded;
    int bestDistance = ChannelDistance(HsvToColor(rounded), color);
    for (int dh = -1; dh <= 1 && bestDistance > 0; ++dh) {
        for (int ds = -1; ds <= 1 && bestDistance > 0; ++ds) {
            const THsv candidate{(rounded.Hue + dh + kHueSteps) % kHueSteps,
                                 std::clamp(rounded.Saturation + ds, 1, kMaxSaturation), rounded.Value};
            const int distance = ChannelDistance(HsvToColor(candidate), color);
            if (distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
    }
    return best;
}

TColor HsvToColor(THsv hsv)
{
    const int h = std::clamp(hsv.Hue, 0, kHueSteps) % kHueSteps;
    const int s = std::clamp(hsv.Saturation, 0, kMaxSaturation);
    const int v = std::clamp(hsv.Value, 0, kMaxValue);
    if (s == 0) return RGB(v, v, v);
    const int sextant = h / kHuePerSextant;
    const int f = h % kHuePerSextant;  // 0..39 fortieths into the sextant
    // Whole-number forms of v(1 - s), v(1 - s f), v(1 - s (1 - f)), rounded once at the end.
    const long long den = static_cast<long long>(kMaxSaturation) * kHuePerSextant;
    const int p = RoundDiv(static_cast<long long>(v) * (den - static_cast<long long>(s) * kHuePerSextant), den);
    const int q = RoundDiv(static_cast<long long>(v) * (den - static_cast<long long>(s) * f), den);
    const int t = RoundDiv(static_cast<long long>(v) * (den - static_cast<long long>(s) * (kHuePerSextant - f)), den);
    return HexconeColor(sextant, v, p, q, t);
}

THsv FieldValueAt(int x, int y, int width, int height, int saturation)
{
    THsv hsv;
    hsv.Saturation = std::clamp(saturation, 0, kMaxSaturation);
    const int w = std::max(width - 1, 1), h = std::max(height - 1, 1);
    hsv.Hue = RoundDiv(static_cast<long long>(std::clamp(x, 0, w)) * kHueSteps, w);
    hsv.Value = kMaxValue - RoundDiv(static_cast<long long>(std::clamp(y, 0, h)) * kMaxValue, h);
    return hsv;
}

void FieldPointOf(THsv hsv, int width, int height, int& x, int& y)
{
    const int w = std::max(width - 1, 1), h = std::max(height - 1, 1);
    x = RoundDiv(static_cast<long long>(std::clamp(hsv.Hue, 0, kHueSteps)) * w, kHueSteps);
    y = RoundDiv(static_cast<long long>(kMaxValue - std::clamp(hsv.Value, 0, kMaxValue)) * h, kMaxValue);
}

THsv MoveFieldValue(THsv hsv, int hueSteps, int valueSteps)
{
    hsv.Hue = std::clamp(hsv.Hue + hueSteps, 0, kHueSteps);
    hsv.Value = std::clamp(hsv.Value + valueSteps, 0, kMaxValue);
    return hsv;
}

THsv MoveSaturation(THsv hsv, int steps)
{
    hsv.Saturation = std::clamp(hsv.Saturation + steps, 0, kMaxSaturation);
    return hsv;
}

}  // namespace varnel
