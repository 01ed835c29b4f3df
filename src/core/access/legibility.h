#pragma once

#include <initializer_list>

#include "palette/color.h"

namespace varnel {

// The least WCAG 2 ratio of normal text against its background (level AA).
constexpr double kLegibleTextRatio = 4.5;
// The least ratio WCAG 2 asks of the edge of a component against what is beside it.
constexpr double kVisibleEdgeRatio = 3.0;

// The colour to draw text in on `background`: `preferred` (the theme's text colour) when it
// reads there at AA, otherwise black or white, whichever stands out more (one of them always
// reaches 4.58:1).
TColor LegibleTextColor(TColor preferred, TColor background);
// The first of `preferences` that reads on `background` at AA; black or white when none does.
TColor LegibleTextColor(std::initializer_list<TColor> preferences, TColor background);

// The frame to draw around a swatch of `swatch` on `background`. The chosen frame stays
// while either it or the swatch itself shows the swatch's edge (3:1); when neither does, as
// a black frame round a dark swatch on a dark page, black or white stands in, whichever
// stands out more. clNoFrame stays none: the user chose no frames.
TColor VisibleSwatchFrame(TColor swatch, TColor frame, TColor background);

}  // namespace varnel
