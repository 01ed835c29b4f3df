/*
 * Converts an 8-bit colour into the chosen space and writes the components with a set number of
 * places, or looks up its nearest bundled name. The hsl, lab, lch and oklch texts use the
 * space-separated form that ParseColorFunction reads; it knows no hsv or cmyk.
 */
#include "color/colorforms.h"

#include "color/colornameindex.h"
#include "color/colorspace.h"
#include "color/numberformat.h"

namespace varnel {

namespace {

// Enough places for the text to read back as the same 8-bit colour, trailing zeros dropped.
std::string N(double value, int decimals)
{
    return FormatDecimal(value, decimals, true);
}

std::string Function(std::string_view name, const std::string& a, const std::string& b, const std::string& c)
{
    return std::string(name) + "(" + a + " " + b + " " + c + ")";
}

}  // namespace

std::string ColorFormText(TColorForm form, TColor color)
{
    // Drops the bits above the colour's own 24, so the conversions and the name lookup never see
    // them.
    color &= 0xFFFFFF;
    switch (form) {
    case TColorForm::Hsl: {
        const TColorHsl v = ToHsl(color);
        return Function("hsl", N(v.H, 1), N(v.S, 1) + "%", N(v.L, 1) + "%");
    }
    case TColorForm::Hsv: {
        const TColorHsv v = ToHsv(color);
        return Function("hsv", N(v.H, 1), N(v.S, 1) + "%", N(v.V, 1) + "%");
    }
    case TColorForm::Cmyk: {
        const TColorCmyk v = ToCmyk(color);
        // Four components, so Function, which takes three, does not fit.
        return "cmyk(" + N(v.C, 1) + "% " + N(v.M, 1) + "% " + N(v.Y, 1) + "% " + N(v.K, 1) + "%)";
    }
    case TColorForm::Lab: {
        const TColorLab v = ToLab(color);
        return Function("lab", N(v.L, 2), N(v.A, 2), N(v.B, 2));
    }
    case TColorForm::Lch: {
        const TColorLch v = ToLch(color);
        return Function("lch", N(v.L, 2), N(v.C, 2), N(v.H, 2));
    }
    case TColorForm::Oklch: {
        const TColorOklch v = ToOklch(color);
        // Lightness runs from 0 to 1 and is written as a percentage, 0.628 as 62.8%. Chroma values
        // are small in this space, hence five places.
        return Function("oklch", N(v.L * 100, 2) + "%", N(v.C, 5), N(v.H, 2));
    }
    case TColorForm::NearestName: {
        const auto match = BundledColorNames().Nearest(color);
        return match ? std::string(match->Name) : std::string();
    }
    }
    return {};
}

std::string_view ColorFormSpaceName(TColorForm form)
{
    switch (form) {
    case TColorForm::Hsl: return "HSL";
    case TColorForm::Hsv: return "HSV";
    case TColorForm::Cmyk: return "CMYK";
    case TColorForm::Lab: return "Lab";
    case TColorForm::Lch: return "LCh";
    case TColorForm::Oklch: return "OKLCH";
    case TColorForm::NearestName: return {};
    }
    return {};
}

}  // namespace varnel
