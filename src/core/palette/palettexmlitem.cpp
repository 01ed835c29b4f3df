/*
 * Holds the steps by which palette readers turn an element's attributes into values.
 * FindItemAttributes picks out the raw texts, TItemDecoder decodes them, and ParseItemColor reads
 * a decoded colour. MalformedRead turns a stopped parser into a read result.
 */
#include "palette/palettexmlitem.h"

#include <array>
#include <cstdint>

namespace varnel {

namespace {

// Digit values of hexadecimal characters, -1 for every other byte.
constexpr std::array<signed char, 256> kHexValue = [] {
    std::array<signed char, 256> table{};
    // Zero is a valid digit, so the other bytes need a mark of their own.
    for (signed char& v : table) v = -1;
    for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) {
        table['a' + i] = static_cast<signed char>(10 + i);
        table['A' + i] = static_cast<signed char>(10 + i);
    }
    return table;
}();

}  // namespace

TItemAttributes FindItemAttributes(const std::vector<TXmlPullParser::TAttribute>& attributes)
{
    // Holds views, not copies, of the attribute texts.
    TItemAttributes found;
    const auto take = [](std::optional<std::string_view>& field, std::string_view value) {
        // An empty value also fills the field, so a later repeat cannot replace it.
        if (!field) field = value;
    };
    // Name and Color come first: every colour has them, few have the rest.
    for (const TXmlPullParser::TAttribute& a : attributes) {
        if (a.Name == "Name")
            take(found.Name, a.Value);
        else if (a.Name == "Color")
            take(found.Color, a.Value);
        else if (a.Name == kPaletteModelAttribute)
            take(found.Model, a.Value);
        else if (a.Name == kPaletteValuesAttribute)
            take(found.Values, a.Value);
        else if (a.Name == kPaletteTypeAttribute)
            take(found.Type, a.Value);
    }
    return found;
}

// TryHexToColor without its checks of length, inlined in the readers' loops.
bool ParseItemColor(std::string_view text, TColor& color)
{
    // Eight digits of four bits just fill `v`; a ninth would push the first one out.
    if (text.empty() || text.size() > 8) return false;
    std::uint32_t v = 0;
    for (const char ch : text) {
        const int d = kHexValue[static_cast<unsigned char>(ch)];
        if (d < 0) return false;
        // "1A" gives 1, then 16 + 10 = 26. `color` is written only once every digit has passed.
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    color = SwapRB(static_cast<TColor>(v));
    return true;
}

std::optional<TColorSource> TItemDecoder::Source(const TItemAttributes& attributes)
{
    // Model and Values are needed together; Type alone may be missing.
    if (!attributes.Model || !attributes.Values) return std::nullopt;
    std::optional<std::string_view> type;
    if (attributes.Type) type = DecodeXmlValue(*attributes.Type, FTypeScratch);
    // All three texts are in use at once, so each has its own buffer; a shared one would be
    // overwritten by the next value.
    return SourceFromText(DecodeXmlValue(*attributes.Model, FScratch),
                          DecodeXmlValue(*attributes.Values, FValuesScratch), type);
}

TPaletteReadResult MalformedRead(const TXmlPullParser& parser)
{
    TPaletteReadResult result;
    // A source that failed is told apart from bad markup. Line and Column stay 0 here, and only
    // the offset gives the place.
    result.Status = parser.SourceFailed() ? TPaletteReadStatus::CannotRead : TPaletteReadStatus::Malformed;
    result.Message = parser.Message();
    result.Offset = parser.ErrorOffset();
    return result;
}

}  // namespace varnel
