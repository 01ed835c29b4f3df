#include "organise/sortkeys.h"

#include <array>

#include <cmath>

#include "color/measures.h"
#include "color/oklabfast.h"

namespace varnel {

namespace {

constexpr std::array<std::string_view, 5> kKeyNames{"name", "hue", "lightness", "chroma", "luminance"};

// Greys take 0..1 (their lightness); hues start above that.
constexpr float kFirstHue = 2.0f;

// The angle of (x, y) as 0..4 instead of 0..360 degrees: not proportional to the angle, but
// ascending with it, which is all an order needs, and without the arc tangent that would
// otherwise cost as much as the rest of the key.
float PseudoAngle(float y, float x)
{
    if (y >= 0) return x >= 0 ? y / (x + y) : 1 - x / (y - x);
    return x < 0 ? 2 - y / (-x - y) : 3 + x / (x - y);
}

}  // namespace

std::optional<TSortKey> SortKeyByName(std::string_view name)
{
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<TSortKey>(i);
    return std::nullopt;
}

std::string_view SortKeyName(TSortKey key)
{
    return kKeyNames[static_cast<std::size_t>(key)];
}

float ColorSortValue(TColor color, TSortKey key)
{
    if (key == TSortKey::Luminance) return static_cast<float>(RelativeLuminance(color));
    const TOklabF lab = ToOklabF(color);
    const float chroma = std::sqrt(lab.A * lab.A + lab.B * lab.B);
    switch (key) {
    case TSortKey::Hue: {
        if (chroma < static_cast<float>(kAchromaticChroma)) return lab.L;
        return kFirstHue + PseudoAngle(lab.B, lab.A);
    }
    case TSortKey::Lightness: return lab.L;
    case TSortKey::Chroma: return chroma;
    default: return 0;
    }
}

}  // namespace varnel
