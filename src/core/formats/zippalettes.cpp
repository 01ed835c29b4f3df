#include "formats/zippalettes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "color/colorspace.h"
#include "formats/ziparchive.h"
#include "text/ascii.h"

namespace varnel {

namespace {

using TStatus = TPaletteFileRead::TStatus;

constexpr std::string_view kKritaMimeType = "application/x-krita-palette";

TStatus StatusOfZip(TZipRead::TStatus status)
{
    switch (status) {
    case TZipRead::TStatus::Ok: return TStatus::Ok;
    case TZipRead::TStatus::NotZip: return TStatus::NotThisFormat;
    case TZipRead::TStatus::Damaged: return TStatus::Damaged;
    case TZipRead::TStatus::TooLarge: return TStatus::TooLarge;
    }
    return TStatus::Damaged;
}

bool Number(const pugi::xml_node& node, const char* name, float& value)
{
    const pugi::xml_attribute a = node.attribute(name);
    return a && ParseFloat(a.value(), value);
}

// The source form a Krita colour element gives, or its plain colour for XYZ, which no source
// form holds; false for an element of no colour this program reads.
bool ReadKritaColor(const pugi::xml_node& element, bool spot, std::string name, TColorItem& item)
{
    const std::string_view tag = element.name();
    TColorSource source;
    source.Kind = spot ? TSwatchKind::Spot : TSwatchKind::Normal;
    auto& v = source.Values;
    bool ok = false;
    if (tag == "RGB" || tag == "sRGB") {
        source.Model = TColorModel::RGB;
        ok = Number(element, "r", v[0]) && Number(element, "g", v[1]) && Number(element, "b", v[2]);
    } else if (tag == "CMYK") {
        source.Model = TColorModel::CMYK;
        ok = Number(element, "c", v[0]) && Number(element, "m", v[1]) && Number(element, "y", v[2]) &&
             Number(element, "k", v[3]);
    } else if (tag == "Lab") {
        source.Model = TColorModel::Lab;
        ok = ParseScaledFloat(element.attribute("L").value(), 100.0, v[0]) && Number(element, "a", v[1]) &&
             Number(element, "b", v[2]);
    } else if (tag == "Gray") {
        source.Model = TColorModel::Gray;
        ok = Number(element, "g", v[0]);
    } else if (tag == "XYZ") {
        float x = 0, y = 0, z = 0;
        if (!Number(element, "x", x) || !Number(element, "y", y) || !Number(element, "z", z)) return false;
        item.Name = std::move(name);
        item.Color = ToColor(TColorXyz{x, y, z});
        return true;
    }
    if (!ok) return false;
    item = SourceItem(std::move(name), source);
    return true;
}

struct TPlacedItem {
    long Row = 0;
    long Column = 0;
    TColorItem Item;
};

// A group's entries in the order of their positions; entries without one after the others.
bool ReadKritaEntries(const pugi::xml_node& parent, std::vector<TColorItem>& colors)
{
    std::vector<TPlacedItem> placed;
    for (const pugi::xml_node& entry : parent.children("ColorSetEntry")) {
        const bool spot = EqualsIgnoringAsciiCase(entry.attribute("spot").value(), "true");
        TPlacedItem p;
        bool read = false;
        for (const pugi::xml_node& child : entry.children()) {
            if (child.type() != pugi::node_element || std::string_view(child.name()) == "Position") continue;
            if (ReadKritaColor(child, spot, entry.attribute("name").value(), p.Item)) {
                read = true;
                break;
            }
        }
        if (!read) return false;
        const pugi::xml_node position = entry.child("Position");
        p.Row = position ? position.attribute("row").as_llong(0) : static_cast<long long>(1) << 40;
        p.Column = position ? position.attribute("column").as_llong(0) : static_cast<long>(placed.size());
        placed.push_back(std::move(p));
    }
    std::stable_sort(placed.begin(), placed.end(), [](const TPlacedItem& a, const TPlacedItem& b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    });
    for (TPlacedItem& p : placed) colors.push_back(std::move(p.Item));
    return true;
}

constexpr int kKritaColumns = 16;

void AppendKritaEntry(std::string& out, const TColorItem& item, std::size_t index, std::string_view indent)
{
    const TColorSource* source = item.Source.Get();
    const bool spot = source && source->Kind == TSwatchKind::Spot;
    const TColorModel model = source ? source->Model : TColorModel::RGB;
    const bool plain = !source || model == TColorModel::HSB;
    out += indent;
    out += "<ColorSetEntry";
    AppendAttribute(out, "name", item.Name);
    AppendAttribute(out, "id", item.Name);
    AppendAttribute(out, "spot", spot ? "true" : "false");
    AppendAttribute(out, "bitdepth", plain ? "U8" : model == TColorModel::RGB ? "F32" : "U16");
    out += ">\n";
    out += indent;
    const auto value = [&](const char* name, float v) { AppendAttribute(out, name, FloatText(v)); };
    if (plain) {
        // An HSB colour, which Krita's palettes hold no model for, goes as its RGB.
        out += " <RGB space=\"sRGB-elle-V2-srgbtrc.icc\"";
        value("r", static_cast<float>(GetRValue(item.Color)) / 255.0f);
        value("g", static_cast<float>(GetGValue(item.Color)) / 255.0f);
        value("b", static_cast<float>(GetBValue(item.Color)) / 255.0f);
    } else if (model == TColorModel::RGB) {
        out += " <RGB space=\"sRGB-elle-V2-srgbtrc.icc\"";
        value("r", source->Values[0]);
        value("g", source->Values[1]);
        value("b", source->Values[2]);
    } else if (model == TColorModel::CMYK) {
        out += " <CMYK space=\"Chemical proof\"";
        value("c", source->Values[0]);
        value("m", source->Values[1]);
        value("y", source->Values[2]);
        value("k", source->Values[3]);
    } else if (model == TColorModel::Lab) {
        out += " <Lab space=\"Lab identity built-in\"";
        AppendAttribute(out, "L", ScaledFloatText(source->Values[0], 100.0));
        value("a", source->Values[1]);
        value("b", source->Values[2]);
    } else {
        out += " <Gray space=\"Gray-D50-elle-V2-srgbtrc.icc\"";
        value("g", source->Values[0]);
    }
    out += "/>\n";
    out += indent;
    out += " <Position row=\"" + std::to_string(index / kKritaColumns) + "\" column=\"" +
           std::to_string(index % kKritaColumns) + "\"/>\n";
    out += indent;
    out += "</ColorSetEntry>\n";
}

std::string Rows(std::size_t colors)
{
    return std::to_string(std::max<std::size_t>(1, (colors + kKritaColumns - 1) / kKritaColumns));
}

// --- SwatchBooker

struct TMaterial {
    TColorItem Item;
};

// The text of a metadata element: the one without a language first.
std::string MetadataText(const pugi::xml_node& metadata, const char* name)
{
    pugi::xml_node chosen;
    for (const pugi::xml_node& node : metadata.children(name)) {
        if (!node.attribute("xml:lang")) return node.child_value();
        if (!chosen) chosen = node;
    }
    return chosen ? chosen.child_value() : std::string();
}

// Blank-separated numbers, each read as a double: `count` of them exactly.
bool ParseValues(std::string_view text, double* values, int count)
{
    int got = 0;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find_first_of(" \t\r\n"), text.size());
        float check = 0;
        if (got == count || !ParseScaledFloat(text.substr(0, end), 1.0, check)) return false;
        std::from_chars(text.data(), text.data() + end, values[got]);
        ++got;
        text.remove_prefix(end);
    }
    return got == count;
}

float Float(double v)
{
    return static_cast<float>(v);
}

// The source form of one values element; false for a model this program does not read. L is
// written 0..100, hue 0..1 of a turn and GRAY as an amount of black ink.
bool SwatchBookValues(const pugi::xml_node& values, TColorSource& source)
{
    const std::string_view model = values.attribute("model").value();
    double raw[4] = {};
    const auto read = [&](int count) { return ParseValues(values.child_value(), raw, count); };
    if ((model == "RGB" || model == "sRGB") && read(3)) {
        source.Model = TColorModel::RGB;
        source.Values = {Float(raw[0]), Float(raw[1]), Float(raw[2]), 0};
    } else if (model == "CMYK" && read(4)) {
        source.Model = TColorModel::CMYK;
        source.Values = {Float(raw[0]), Float(raw[1]), Float(raw[2]), Float(raw[3])};
    } else if (model == "Lab" && read(3)) {
        source.Model = TColorModel::Lab;
        source.Values = {Float(raw[0] / 100.0), Float(raw[1]), Float(raw[2]), 0};
    } else if (model == "HSV" && read(3)) {
        source.Model = TColorModel::HSB;
        source.Values = {Float(raw[0] / (1.0 / 360.0)), Float(raw[1]), Float(raw[2]), 0};
    } else if (model == "GRAY" && read(1)) {
        source.Model = TColorModel::Gray;
        source.Values = {Float(1.0 - raw[0]), 0, 0, 0};
    } else {
        return false;
    }
    return std::isfinite(source.Values[0]) && std::isfinite(source.Values[1]) && std::isfinite(source.Values[2]) &&
           std::isfinite(source.Values[3]);
}

// A material's colour: its first values of a model this program reads, the plain colour from
// its RGB values where it has them beside another model's.
bool ReadMaterial(const pugi::xml_node& color, std::string& id, TColorItem& item)
{
    const pugi::xml_node metadata = color.child("metadata");
    id = MetadataText(metadata, "dc:identifier");
    // A title, even an empty one, is the name; the identifier only names a colour without one.
    const std::string name = metadata.child("dc:title") ? MetadataText(metadata, "dc:title") : id;
    const bool spot = std::string_view(color.attribute("usage").value()).find("spot") != std::string_view::npos;
    bool found = false;
    std::optional<TColor> rgb;
    for (const pugi::xml_node& values : color.children("values")) {
        TColorSource source;
        source.Kind = spot ? TSwatchKind::Spot : TSwatchKind::Normal;
        if (!SwatchBookValues(values, source)) continue;
        if (source.Model == TColorModel::RGB && !rgb) rgb = SourceColor(source);
        if (found) continue;
        item = SourceItem(name, source);
        found = true;
    }
    if (found && rgb) item.Color = *rgb;
    return found;
}

void ReadBookItems(const pugi::xml_node& parent, const std::map<std::string, TColorItem>& materials,
                   std::vector<TSwatchGroup>& groups, std::size_t into)
{
    for (const pugi::xml_node& node : parent.children()) {
        const std::string_view tag = node.name();
        if (tag == "swatch") {
            const auto it = materials.find(node.attribute("material").value());
            if (it != materials.end()) groups[into].Colors.push_back(it->second);
        } else if (tag == "group") {
            groups.push_back({MetadataText(node.child("metadata"), "dc:title"), true, {}});
            ReadBookItems(node, materials, groups, groups.size() - 1);
        }
    }
}

// Each value the shortest float text, blanks between.
std::string ValuesText(std::initializer_list<float> values)
{
    std::string out;
    for (const float v : values) {
        if (!out.empty()) out += ' ';
        out += FloatText(v);
    }
    return out;
}

// The black ink of a grey, 1 - grey, with every digit of the double: read back and taken
// from 1 it gives the grey's float again.
std::string InkText(float gray)
{
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, 1.0 - static_cast<double>(gray));
    return std::string(buffer, result.ptr);
}

void AppendSwatchBookColor(std::string& out, const TColorItem& item, const std::string& id)
{
    const TColorSource* source = item.Source.Get();
    out += "    <color";
    if (source && source->Kind == TSwatchKind::Spot) out += " usage=\"spot\"";
    out += ">\n      <metadata>\n        <dc:identifier>";
    AppendXmlEscaped(out, id);
    out += "</dc:identifier>\n        <dc:title>";
    AppendXmlEscaped(out, item.Name);
    out += "</dc:title>\n      </metadata>\n";
    const auto& v = source ? source->Values : std::array<float, 4>{};
    const auto values = [&](const char* model, const std::string& text) {
        out += "      <values model=\"";
        out += model;
        out += "\">" + text + "</values>\n";
    };
    if (source) {
        switch (source->Model) {
        case TColorModel::RGB: values("RGB", ValuesText({v[0], v[1], v[2]})); break;
        case TColorModel::CMYK: values("CMYK", ValuesText({v[0], v[1], v[2], v[3]})); break;
        case TColorModel::Lab: values("Lab", ScaledFloatText(v[0], 100.0) + ' ' + ValuesText({v[1], v[2]})); break;
        case TColorModel::HSB:
            values("HSV", ScaledFloatText(v[0], 1.0 / 360.0) + ' ' + ValuesText({v[1], v[2]}));
            break;
        case TColorModel::Gray: values("GRAY", InkText(v[0])); break;
        }
    }
    if (!source || source->Model != TColorModel::RGB)
        values("RGB", ValuesText({static_cast<float>(GetRValue(item.Color)) / 255.0f,
                                  static_cast<float>(GetGValue(item.Color)) / 255.0f,
                                  static_cast<float>(GetBValue(item.Color)) / 255.0f}));
    out += "    </color>\n";
}

}  // namespace

TPaletteFileRead ReadKritaPalette(std::string_view bytes)
{
    TPaletteFileRead result;
    TZipRead zip = ReadZipMembers(bytes, {"mimetype", "colorset.xml"});
    result.Status = StatusOfZip(zip.Status);
    if (result.Status != TStatus::Ok) return result;
    if (!zip.Members[1] || (zip.Members[0] && !zip.Members[0]->starts_with(kKritaMimeType)))
        return {TStatus::NotThisFormat, {}};
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(zip.Members[1]->data(), zip.Members[1]->size());
    const pugi::xml_node root = document.document_element();
    if (!root || !EqualsIgnoringAsciiCase(root.name(), "Colorset")) return {TStatus::NotThisFormat, {}};
    if (!parsed) result.Status = TStatus::Damaged;
    result.Groups.push_back({std::string(), false, {}});
    if (!ReadKritaEntries(root, result.Groups[0].Colors)) result.Status = TStatus::Damaged;
    for (const pugi::xml_node& group : root.children("Group")) {
        result.Groups.push_back({group.attribute("name").value(), true, {}});
        if (!ReadKritaEntries(group, result.Groups.back().Colors)) result.Status = TStatus::Damaged;
    }
    // A palette of groups alone has no loose colours to show on a page of their own.
    if (result.Groups.size() > 1 && result.Groups[0].Colors.empty()) result.Groups.erase(result.Groups.begin());
    return result;
}

std::string WriteKritaPalette(const std::vector<TSwatchGroup>& groups)
{
    const std::string name = groups.empty() ? std::string() : groups.front().Name;
    const std::size_t loose = groups.empty() ? 0 : groups.front().Colors.size();
    std::string colorset = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Colorset";
    AppendAttribute(colorset, "version", "2.0");
    AppendAttribute(colorset, "name", name);
    AppendAttribute(colorset, "comment", "");
    AppendAttribute(colorset, "columns", std::to_string(kKritaColumns));
    AppendAttribute(colorset, "rows", Rows(loose));
    AppendAttribute(colorset, "readonly", "false");
    colorset += ">\n";
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<TColorItem>& colors = groups[g].Colors;
        if (g > 0) {
            colorset += " <Group";
            AppendAttribute(colorset, "name", groups[g].Name);
            AppendAttribute(colorset, "rows", Rows(colors.size()));
            colorset += ">\n";
        }
        for (std::size_t i = 0; i < colors.size(); ++i) AppendKritaEntry(colorset, colors[i], i, g > 0 ? "  " : " ");
        if (g > 0) colorset += " </Group>\n";
    }
    colorset += "</Colorset>\n";
    const std::string profiles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profiles/>\n";
    return WriteZipArchive(
        {{"mimetype", kKritaMimeType, true}, {"colorset.xml", colorset, false}, {"profiles.xml", profiles, false}});
}

TPaletteFileRead ReadSwatchBook(std::string_view bytes)
{
    TPaletteFileRead result;
    TZipRead zip = ReadZipMembers(bytes, {"swatchbook.xml"});
    result.Status = StatusOfZip(zip.Status);
    if (result.Status != TStatus::Ok) return result;
    if (!zip.Members[0]) return {TStatus::NotThisFormat, {}};
    pugi::xml_document document;
    // Blank titles are names too: text of blanks alone is kept.
    const pugi::xml_parse_result parsed = document.load_buffer(zip.Members[0]->data(), zip.Members[0]->size(),
                                                               pugi::parse_default | pugi::parse_ws_pcdata);
    const pugi::xml_node root = document.document_element();
    if (!root || std::string_view(root.name()) != "SwatchBook") return {TStatus::NotThisFormat, {}};
    if (!parsed) result.Status = TStatus::Damaged;
    std::map<std::string, TColorItem> materials;
    std::vector<TColorItem> inOrder;
    for (const pugi::xml_node& color : root.child("materials").children("color")) {
        std::string id;
        TColorItem item;
        if (!ReadMaterial(color, id, item)) continue;  // a model this program has no use for
        inOrder.push_back(item);
        materials.emplace(std::move(id), std::move(item));
    }
    result.Groups.push_back({std::string(), false, {}});
    const pugi::xml_node book = root.child("book");
    if (!book || (!book.child("swatch") && !book.child("group"))) {
        result.Groups[0].Colors = std::move(inOrder);
        return result;
    }
    ReadBookItems(book, materials, result.Groups, 0);
    if (result.Groups.size() > 1 && result.Groups[0].Colors.empty()) result.Groups.erase(result.Groups.begin());
    return result;
}

std::string WriteSwatchBook(const std::vector<TSwatchGroup>& groups)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<SwatchBook version=\"0.7\"\n"
                      "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
                      "    xmlns:dcterms=\"http://purl.org/dc/terms/\"\n"
                      "    xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                      "  <metadata>\n"
                      "    <dc:format>application/swatchbook</dc:format>\n"
                      "    <dc:type rdf:resource=\"http://purl.org/dc/dcmitype/Dataset\" />\n";
    if (!groups.empty()) {
        xml += "    <dc:title>";
        AppendXmlEscaped(xml, groups.front().Name);
        xml += "</dc:title>\n";
    }
    xml += "  </metadata>\n  <materials>\n";
    // Identifiers are the names, made unique: the book refers to materials by them.
    std::set<std::string> used;
    std::vector<std::vector<std::string>> ids(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const TColorItem& item : groups[g].Colors) {
            std::string id = item.Name.empty() ? std::string("color") : item.Name;
            for (int n = 2; used.count(id); ++n)
                id = (item.Name.empty() ? std::string("color") : item.Name) + " " + std::to_string(n);
            used.insert(id);
            ids[g].push_back(id);
            AppendSwatchBookColor(xml, item, id);
        }
    xml += "  </materials>\n  <book>\n";
    for (std::size_t g = 0; g < groups.size(); ++g) {
        xml += "    <group>\n      <metadata>\n        <dc:title>";
        AppendXmlEscaped(xml, groups[g].Name);
        xml += "</dc:title>\n      </metadata>\n";
        for (const std::string& id : ids[g]) {
            xml += "      <swatch material=\"";
            AppendXmlEscaped(xml, id);
            xml += "\" />\n";
        }
        xml += "    </group>\n";
    }
    xml += "  </book>\n</SwatchBook>\n";
    return WriteZipArchive({{"swatchbook.xml", xml, false}});
}

}  // namespace varnel
