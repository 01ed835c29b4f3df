#include "colorinfo.h"

#include <initializer_list>
#include <variant>

#include "color/colornameindex.h"
#include "color/colorspace.h"
#include "color/copytemplate.h"
#include "color/numberformat.h"
#include "color/predefinedspaces.h"

namespace varnel::cli {

namespace {

// Enough places to carry a byte colour's figures exactly through a round trip.
constexpr int kJsonDecimals = 6;

constexpr const char* kInfoLine =
    "#{HEX}\trgb({r} {g} {b})\thsl({h} {s}% {l}%)\thsv({hsv.h} {hsv.s}% {v}%)\thwb({hwb.h} {hwb.w}% {hwb.b}%)\t"
    "cmyk({c}% {m}% {y}% {k}%)\txyz({xyz.x} {xyz.y} {xyz.z})\tlab({lab.l}% {lab.a} {lab.b})\t"
    "lch({lch.l}% {lch.c} {lch.h})\toklab({oklab.l} {oklab.a} {oklab.b})\toklch({L} {C} {H})\t"
    "color(display-p3 {p3.r} {p3.g} {p3.b})\t{nearest}";

std::string JsonArray(std::initializer_list<double> values)
{
    std::string out = "[";
    for (double v : values) {
        // A length above 1 means a value already follows the bracket, so commas fall only between
        // values.
        if (out.size() > 1) out += ',';
        out += FormatDecimal(v, kJsonDecimals, true);
    }
    return out + "]";
}

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            static const char digits[] = "0123456789abcdef";
            // Control bytes become four-digit escapes, one hex digit per half byte: a tab, 0x09,
            // ends in "0009".
            out += "\\u00";
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

}  // namespace

std::string ColorInfoLine(TColor color)
{
    // Parsed once, on the first call, and reused. std::get throws if the template text does not
    // parse, so an edit to kInfoLine has to remain a valid template.
    static const TCopyTemplate line = std::get<TCopyTemplate>(TCopyTemplate::Parse(kInfoLine));
    return line.Render(color, {});
}

std::string ColorInfoJson(TColor color)
{
    const TColorHsl hsl = ToHsl(color);
    const TColorHsv hsv = ToHsv(color);
    const TColorHwb hwb = ToHwb(color);
    const TColorCmyk cmyk = ToCmyk(color);
    const TColorXyz xyz = ToXyz(color);
    const TColorLab lab = ToLab(color);
    const TColorLch lch = ToLch(color);
    const TColorOklab oklab = ToOklab(color);
    const TColorOklch oklch = ToOklch(color);
    const TColorRgb p3 = ToDisplayP3(color);
    const auto name = BundledColorNames().Nearest(color);

    std::string out = "{\"hex\":" + JsonString(ColorToHtmlRGB(color));
    out += ",\"rgb\":[" + std::to_string(GetRValue(color)) + ',' + std::to_string(GetGValue(color)) + ',' +
           std::to_string(GetBValue(color)) + ']';
    out += ",\"hsl\":" + JsonArray({hsl.H, hsl.S, hsl.L});
    out += ",\"hsv\":" + JsonArray({hsv.H, hsv.S, hsv.V});
    out += ",\"hwb\":" + JsonArray({hwb.H, hwb.W, hwb.B});
    out += ",\"cmyk\":" + JsonArray({cmyk.C, cmyk.M, cmyk.Y, cmyk.K});
    out += ",\"xyz\":" + JsonArray({xyz.X, xyz.Y, xyz.Z});
    out += ",\"lab\":" + JsonArray({lab.L, lab.A, lab.B});
    out += ",\"lch\":" + JsonArray({lch.L, lch.C, lch.H});
    out += ",\"oklab\":" + JsonArray({oklab.L, oklab.A, oklab.B});
    out += ",\"oklch\":" + JsonArray({oklch.L, oklch.C, oklch.H});
    out += ",\"display_p3\":" + JsonArray({p3.R, p3.G, p3.B});
    if (name) {
        out += ",\"name\":" + JsonString(name->Name);
        out += ",\"name_hex\":" + JsonString(ColorToHtmlRGB(name->Color));
        out += ",\"name_distance\":" + FormatDecimal(name->Distance, kJsonDecimals, true);
    }
    return out + "}";
}

}  // namespace varnel::cli
