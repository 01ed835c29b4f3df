#pragma once

// Colours made from colours: blends between two, harmonies around one, and a lightness ramp.
// Harmonies and ramps work in OKLCH, where equal steps of hue and lightness look like equal
// steps; whatever leaves sRGB loses chroma at exactly its lightness and hue (MapIntoSrgbKeepingHue),
// never hue: only the rounding to 8-bit channels can turn it, as far as half a level can.

#include <vector>

#include "palette/color.h"

namespace varnel {

enum class TBlendSpace {
    Oklab,        // perceptually even steps
    Srgb,         // the gamma-encoded channels, as most programs blend
    LinearLight,  // physical mixing of light
};

// `count` colours strictly between `from` and `to` at equal steps (the two ends left out),
// from the `from` side. Nothing for a count below 1.
std::vector<TColor> BlendColors(TColor from, TColor to, int count, TBlendSpace space);

enum class THarmony { Complementary, Analogous, Triadic, SplitComplementary, Tetradic };

inline constexpr THarmony kHarmonies[] = {THarmony::Complementary, THarmony::Analogous, THarmony::Triadic,
                                          THarmony::SplitComplementary, THarmony::Tetradic};

// The colour and its partners, rotated in OKLCH hue at the same lightness and chroma, in the
// order of the rotations: complementary 0°, 180°; analogous −30°, 0°, +30°; triadic 0°,
// 120°, 240°; split-complementary 0°, 150°, 210°; tetradic (a square) 0°, 90°, 180°, 270°.
// A grey has no hue to turn and comes back as often as the harmony has colours.
std::vector<TColor> HarmonyColors(TColor color, THarmony harmony);

// Tints and shades: `steps` colours at the colour's OKLCH chroma and hue with lightness in
// equal steps strictly between black and white, darkest first (L = i / (steps + 1)).
std::vector<TColor> LightnessRamp(TColor color, int steps);

}  // namespace varnel
