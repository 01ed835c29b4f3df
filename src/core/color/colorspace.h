#pragma once

// The colour spaces a colour is shown, typed and computed in, and the conversions between
// them and 8-bit sRGB. The formulas and constants are those of CSS colour: sRGB with its
// piecewise transfer curve, XYZ relative to D65, CIE Lab with a D50 white reached by Bradford
// adaptation, and Ottosson's OKLab. Conversions into a plain colour that can leave the sRGB
// gamut (XYZ, Lab, LCh, OKLab, OKLCH) are gamut-mapped by chroma reduction (gamutmap.h).

#include "palette/color.h"

namespace varnel {

// Gamma-encoded sRGB, 0..1 inside the gamut.
struct TColorRgb {
    double R = 0, G = 0, B = 0;
};
// Linear-light sRGB, 0..1 inside the gamut.
struct TLinearRgb {
    double R = 0, G = 0, B = 0;
};
// Hue in degrees 0..360 (0 for greys); the others are percentages 0..100.
struct TColorHsl {
    double H = 0, S = 0, L = 0;
};
struct TColorHsv {
    double H = 0, S = 0, V = 0;
};
struct TColorHwb {
    double H = 0, W = 0, B = 0;
};
// Naive ink percentages 0..100, black taken out first.
struct TColorCmyk {
    double C = 0, M = 0, Y = 0, K = 0;
};
// CIE XYZ with Y = 1 for white.
struct TColorXyz {
    double X = 0, Y = 0, Z = 0;
};
// CIE Lab and LCh (D50): L 0..100, hue in degrees (0 when chroma is nil).
struct TColorLab {
    double L = 0, A = 0, B = 0;
};
struct TColorLch {
    double L = 0, C = 0, H = 0;
};
// OKLab and OKLCH: L 0..1, hue in degrees (0 when chroma is nil).
struct TColorOklab {
    double L = 0, A = 0, B = 0;
};
struct TColorOklch {
    double L = 0, C = 0, H = 0;
};

// The sRGB transfer curve, either way; odd-symmetric so out-of-gamut values keep their sign.
double SrgbToLinear(double v);
double LinearToSrgb(double v);
// The linear value of an 8-bit channel, from a table.
float ByteToLinear(int byte);

TColorRgb ToRgb(TColor c);
TLinearRgb ToLinearRgb(TColor c);
TLinearRgb ToLinear(const TColorRgb& rgb);
TColorRgb ToGamma(const TLinearRgb& linear);
// Each channel within 0..1.
bool InSrgbGamut(const TColorRgb& rgb);
TColorRgb ClipToSrgb(const TColorRgb& rgb);
// Rounds each clamped channel to the nearest byte.
TColor ToColor(const TColorRgb& rgb);

TColorHsl ToHsl(TColor c);
TColorHsv ToHsv(TColor c);
TColorHwb ToHwb(TColor c);
TColorCmyk ToCmyk(TColor c);
TColorXyz ToXyz(TColor c);  // D65
TColorLab ToLab(TColor c);
TColorLch ToLch(TColor c);
TColorOklab ToOklab(TColor c);
TColorOklch ToOklch(TColor c);

// Hues wrap; saturation, value, whiteness, blackness and inks are clamped to 0..100.
// Whiteness plus blackness of 100 or more is a grey of their ratio.
TColorRgb ToRgb(const TColorHsl& hsl);
TColorRgb ToRgb(const TColorHsv& hsv);
TColorRgb ToRgb(const TColorHwb& hwb);
TColorRgb ToRgb(const TColorCmyk& cmyk);
TColor ToColor(const TColorHsl& hsl);
TColor ToColor(const TColorHsv& hsv);
TColor ToColor(const TColorHwb& hwb);
TColor ToColor(const TColorCmyk& cmyk);
// Gamut-mapped into sRGB.
TColor ToColor(const TColorXyz& xyzD65);
TColor ToColor(const TColorLab& lab);
TColor ToColor(const TColorLch& lch);
TColor ToColor(const TColorOklab& oklab);
TColor ToColor(const TColorOklch& oklch);

// The steps between the spaces, unclamped.
TColorXyz LinearToXyz(const TLinearRgb& linear);
TLinearRgb XyzToLinear(const TColorXyz& xyzD65);
TColorXyz XyzD65ToD50(const TColorXyz& xyz);
TColorXyz XyzD50ToD65(const TColorXyz& xyz);
TColorLab XyzD50ToLab(const TColorXyz& xyz);
TColorXyz LabToXyzD50(const TColorLab& lab);
TColorLch LabToLch(const TColorLab& lab);
TColorLab LchToLab(const TColorLch& lch);
TColorOklab XyzToOklab(const TColorXyz& xyzD65);
TColorXyz OklabToXyz(const TColorOklab& oklab);
TColorOklab LinearToOklab(const TLinearRgb& linear);
TLinearRgb OklabToLinear(const TColorOklab& oklab);
TColorOklch OklabToOklch(const TColorOklab& oklab);
TColorOklab OklchToOklab(const TColorOklch& oklch);

}  // namespace varnel
