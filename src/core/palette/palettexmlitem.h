#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "palette/color.h"
#include "palette/colorsource.h"
#include "palette/palettexml.h"
#include "palette/xmlpullparser.h"
#include "palette/xmlvalue.h"

namespace varnel {

// What the palette file's readers, the one on one thread and the one on several, take from
// a page or colour element and how they read it, so that both read every value alike.

constexpr int kPaletteRootDepth = 1;
constexpr int kPalettePageDepth = 2;
constexpr int kPaletteColorDepth = 3;

// The raw values of the attributes the readers take from an element; the first of a repeated
// name counts. A new attribute of pages or colours is one more field and one more line here.
struct TItemAttributes {
    std::optional<std::string_view> Name;
    std::optional<std::string_view> Color;
    std::optional<std::string_view> Model;
    std::optional<std::string_view> Values;
    std::optional<std::string_view> Type;
};

TItemAttributes FindItemAttributes(const std::vector<TXmlPullParser::TAttribute>& attributes);

// A colour value of the file (one to eight hexadecimal digits, nothing else); false on
// anything else.
bool ParseItemColor(std::string_view text, TColor& color);

// Decodes an element's values into buffers of its own, which one reader (or one thread of
// one) keeps from element to element so that decoding allocates nothing once they are grown.
class TItemDecoder {
public:
    std::string_view Text(std::string_view raw) { return DecodeXmlValue(raw, FScratch); }
    // The colour's source form; none when it has none or one that cannot be read, which
    // costs the colour nothing else.
    std::optional<TColorSource> Source(const TItemAttributes& attributes);

private:
    std::string FScratch;
    std::string FValuesScratch;
    std::string FTypeScratch;
};

// The result of a read that stopped at a fault of the markup (or of the source).
TPaletteReadResult MalformedRead(const TXmlPullParser& parser);

}  // namespace varnel
