#include "formats/officexml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <pugixml.hpp>

#include "text/ascii.h"

namespace varnel {

namespace {

using TStatus = TPaletteFileRead::TStatus;

std::string_view LocalName(const char* name)
{
    const std::string_view text(name);
    const std::size_t colon = text.find(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

pugi::xml_attribute AttributeByLocalName(const pugi::xml_node& node, std::string_view name)
{
    for (const pugi::xml_attribute& a : node.attributes())
        if (LocalName(a.name()) == name) return a;
    return {};
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#" and `count` bytes as hex pairs.
bool ParseHexBytes(std::string_view text, int count, int* bytes)
{
    if (text.size() != static_cast<std::size_t>(1 + 2 * count) || text.front() != '#') return false;
    for (int i = 0; i < count; ++i) {
        const int hi = HexDigit(text[static_cast<std::size_t>(1 + 2 * i)]);
        const int lo = HexDigit(text[static_cast<std::size_t>(2 + 2 * i)]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = hi * 16 + lo;
    }
    return true;
}

void AppendHexByte(std::string& out, int byte)
{
    constexpr const char* kDigits = "0123456789abcdef";
    out += kDigits[byte >> 4 & 0xF];
    out += kDigits[byte & 0xF];
}

std::string HexColor(TColor color)
{
    std::string out = "#";
    for (const int c : {GetRValue(color), GetGValue(color), GetBValue(color)}) AppendHexByte(out, c);
    return out;
}

// The document parsed; Ok, or the root missing (another format), or broken past the root.
TStatus Parse(pugi::xml_document& document, std::string_view bytes, bool (*isRoot)(std::string_view))
{
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    const pugi::xml_node root = document.document_element();
    if (!root || !isRoot(root.name())) return TStatus::NotThisFormat;
    return parsed ? TStatus::Ok : TStatus::Damaged;
}

const std::vector<TColorItem>& FirstColors(const std::vector<TSwatchGroup>& groups)
{
    static const std::vector<TColorItem> none;
    return groups.empty() ? none : groups.front().Colors;
}

bool IsColorTable(std::string_view name)
{
    return LocalName(name.data()) == "color-table";
}

bool IsScribusRoot(std::string_view name)
{
    return name == "SCRIBUSCOLORS";
}

// A number of the file in double precision: a percentage written with every digit of the
// double comes back, divided, as the float it was made from.
double AttributeNumber(const pugi::xml_node& node, const char* name, bool& ok)
{
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return 0;
    std::string_view text = a.value();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        ok = false;
    return value;
}

// A colour of a Scribus set; false when it holds no colour this program can read.
bool ReadScribusColor(const pugi::xml_node& node, TColorItem& item)
{
    const bool spot = std::string_view(node.attribute("Spot").value()) == "1";
    TColorSource source;
    source.Kind = spot ? TSwatchKind::Spot : TSwatchKind::Normal;
    const std::string_view space = node.attribute("SPACE").value();
    int b[4];
    bool ok = true;
    if (EqualsIgnoringAsciiCase(space, "CMYK") &&
        (node.attribute("C") || node.attribute("M") || node.attribute("Y") || node.attribute("K"))) {
        source.Model = TColorModel::CMYK;
        const char* names[] = {"C", "M", "Y", "K"};
        for (std::size_t i = 0; i < 4; ++i)
            source.Values[i] = static_cast<float>(AttributeNumber(node, names[i], ok) / 100.0);
    } else if (EqualsIgnoringAsciiCase(space, "Lab")) {
        source.Model = TColorModel::Lab;
        source.Values[0] = static_cast<float>(AttributeNumber(node, "L", ok) / 100.0);
        source.Values[1] = static_cast<float>(AttributeNumber(node, "A", ok));
        source.Values[2] = static_cast<float>(AttributeNumber(node, "B", ok));
    } else if (ParseHexBytes(node.attribute("CMYK").value(), 4, b)) {
        source.Model = TColorModel::CMYK;
        for (std::size_t i = 0; i < 4; ++i) source.Values[i] = static_cast<float>(b[i]) / 255.0f;
    } else if (ParseHexBytes(node.attribute("RGB").value(), 3, b)) {
        source.Model = TColorModel::RGB;
        for (std::size_t i = 0; i < 3; ++i) source.Values[i] = static_cast<float>(b[i]) / 255.0f;
    } else {
        return false;
    }
    if (!ok) return false;
    item = SourceItem(node.attribute("NAME").value(), source);
    return true;
}

bool IsByteFraction(float v)
{
    const double scaled = static_cast<double>(v) * 255.0;
    const double whole = std::round(scaled);
    return whole >= 0 && whole <= 255 && static_cast<float>(whole) / 255.0f == v;
}

void AppendScribusColor(std::string& out, const TColorItem& item)
{
    out += " <COLOR";
    AppendAttribute(out, "NAME", item.Name);
    const TColorSource* source = item.Source.Get();
    const bool spot = source && source->Kind == TSwatchKind::Spot;
    if (source && source->Model == TColorModel::CMYK) {
        const auto& v = source->Values;
        const bool bytes = IsByteFraction(v[0]) && IsByteFraction(v[1]) && IsByteFraction(v[2]) && IsByteFraction(v[3]);
        if (!bytes) {
            AppendAttribute(out, "SPACE", "CMYK");
            const char* names[] = {"C", "M", "Y", "K"};
            for (std::size_t i = 0; i < 4; ++i) AppendAttribute(out, names[i], ScaledFloatText(v[i], 100.0));
        }
        std::string hex = "#";
        for (std::size_t i = 0; i < 4; ++i)
            AppendHexByte(hex, static_cast<int>(std::lround(std::clamp(static_cast<double>(v[i]), 0.0, 1.0) * 255.0)));
        AppendAttribute(out, "CMYK", hex);
    } else if (source && source->Model == TColorModel::Lab) {
        AppendAttribute(out, "SPACE", "Lab");
        AppendAttribute(out, "L", ScaledFloatText(source->Values[0], 100.0));
        AppendAttribute(out, "A", FloatText(source->Values[1]));
        AppendAttribute(out, "B", FloatText(source->Values[2]));
        AppendAttribute(out, "RGB", HexColor(item.Color));
    } else {
        AppendAttribute(out, "RGB", HexColor(item.Color));
    }
    AppendAttribute(out, "Spot", spot ? "1" : "0");
    AppendAttribute(out, "Register", "0");
    out += "/>\n";
}

}  // namespace

TPaletteFileRead ReadLibreOfficeColors(std::string_view bytes)
{
    pugi::xml_document document;
    TPaletteFileRead result;
    result.Status = Parse(document, bytes, &IsColorTable);
    if (result.Status == TStatus::NotThisFormat) return result;
    std::vector<TColorItem> colors;
    for (const pugi::xml_node& node : document.document_element().children()) {
        if (node.type() != pugi::node_element || LocalName(node.name()) != "color") continue;
        int rgb[3];
        if (!ParseHexBytes(AttributeByLocalName(node, "color").value(), 3, rgb)) {
            result.Status = TStatus::Damaged;
            break;
        }
        TColorItem item;
        item.Name = AttributeByLocalName(node, "name").value();
        item.Color = RGB(rgb[0], rgb[1], rgb[2]);
        colors.push_back(std::move(item));
    }
    result.Groups.push_back({std::string(), false, std::move(colors)});
    return result;
}

std::string WriteLibreOfficeColors(const std::vector<TSwatchGroup>& groups)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<office:color-table xmlns:office=\"http://openoffice.org/2000/office\" "
                      "xmlns:draw=\"http://openoffice.org/2000/drawing\">\n";
    for (const TColorItem& item : FirstColors(groups)) {
        out += "  <draw:color";
        AppendAttribute(out, "draw:name", item.Name);
        AppendAttribute(out, "draw:color", HexColor(item.Color));
        out += "/>\n";
    }
    out += "</office:color-table>\n";
    return out;
}

TPaletteFileRead ReadScribusSwatches(std::string_view bytes)
{
    pugi::xml_document document;
    TPaletteFileRead result;
    result.Status = Parse(document, bytes, &IsScribusRoot);
    if (result.Status == TStatus::NotThisFormat) return result;
    std::vector<TColorItem> colors;
    for (const pugi::xml_node& node : document.document_element().children("COLOR")) {
        TColorItem item;
        if (!ReadScribusColor(node, item)) {
            result.Status = TStatus::Damaged;
            break;
        }
        colors.push_back(std::move(item));
    }
    result.Groups.push_back({std::string(), false, std::move(colors)});
    return result;
}

std::string WriteScribusSwatches(const std::vector<TSwatchGroup>& groups)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SCRIBUSCOLORS";
    if (!groups.empty()) AppendAttribute(out, "Name", groups.front().Name);
    out += ">\n";
    for (const TColorItem& item : FirstColors(groups)) AppendScribusColor(out, item);
    out += "</SCRIBUSCOLORS>\n";
    return out;
}

}  // namespace varnel
