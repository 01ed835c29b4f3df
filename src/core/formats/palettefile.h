#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/swatchexchange.h"
#include "palette/colorsource.h"

namespace varnel {

// What a reader of another program's palette file gives: its palettes in file order, each a
// group (the colours outside any group first, Grouped false, named by the caller).
struct TPaletteFileRead {
    enum class TStatus {
        Ok,
        NotThisFormat,  // the bytes are not of the reader's format; nothing was read
        Damaged,        // the file breaks off or is broken inside: the groups hold what came before
        TooLarge,       // an archive that would unpack to more than any palette needs
    };
    TStatus Status = TStatus::Ok;
    std::vector<TSwatchGroup> Groups;
};

using TPaletteFileReader = TPaletteFileRead (*)(std::string_view bytes);
// The groups as the format's bytes; a format that holds one palette is given one group.
using TPaletteFileWriter = std::string (*)(const std::vector<TSwatchGroup>& groups);

// The plain colour of a source form, by the same rules the swatch-exchange reader uses: CMYK
// by 255 x (1 - ink) x (1 - black), Lab (D50) through XYZ to sRGB, hue in degrees for HSB.
TColor SourceColor(const TColorSource& source);
// A colour item of `source`: its plain colour, and the form kept when it says more than the
// colour does (not an 8-bit RGB normal colour) and lies in the range the palette file keeps.
TColorItem SourceItem(std::string name, const TColorSource& source);

// The shortest text that reads back as the same float, as the palette file writes values.
std::string FloatText(float value);
// The text of `value` x `scale` that reads back, through ParseScaledFloat, as `value` itself:
// the short float form where it does, else every digit of the double ("96" for an ink of
// 0.96 in percent).
std::string ScaledFloatText(float value, double scale);
// A number read as a double and divided by `scale`, then made a float; false as ParseFloat.
bool ParseScaledFloat(std::string_view text, double scale, float& value);
// A whole decimal or fractional number ("0.5", "-3", "1e-3"); false for anything else.
bool ParseFloat(std::string_view text, float& value);

// Text for an XML attribute value or element content: the five special characters and the
// line breaks and tabs escaped, any text XML cannot hold made U+FFFD first.
void AppendXmlEscaped(std::string& out, std::string_view text);
// ' name="value"', the value escaped as above.
void AppendAttribute(std::string& out, std::string_view name, std::string_view value);

}  // namespace varnel
