#include "palette/palettexml.h"

#include <array>
#include <cstring>
#include <memory>

#include <pugixml.hpp>

#include "text/unicode.h"
#include "palette/palettedocument.h"

namespace varnel {

namespace {

// Entities and character references decoded; no whitespace folding in attribute values, so
// a name holding a tab or a line break reads back as it was written. Text, comments and
// processing instructions are of no interest here and are not kept.
constexpr unsigned int kParseOptions = pugi::parse_escapes;

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr std::string_view kLineEnd = "\r\n";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

int CountElementChildren(const pugi::xml_node& node)
{
    int count = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (IsElement(child)) ++count;
    return count;
}

// The Name and Color attributes of an element in one pass over its attributes; null when
// missing. The first of a repeated attribute counts.
struct TAttributes {
    const char* Name = nullptr;
    const char* Color = nullptr;
};

// Compared by hand: this runs twice for each of a million colours.
bool IsNameAttribute(const char* n) { return n[0] == 'N' && n[1] == 'a' && n[2] == 'm' && n[3] == 'e' && n[4] == 0; }
bool IsColorAttribute(const char* n)
{
    return n[0] == 'C' && n[1] == 'o' && n[2] == 'l' && n[3] == 'o' && n[4] == 'r' && n[5] == 0;
}

TAttributes FindAttributes(const pugi::xml_node& node)
{
    TAttributes found;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char* name = a.name();
        if (!found.Name && IsNameAttribute(name)) found.Name = a.value();
        else if (!found.Color && IsColorAttribute(name)) found.Color = a.value();
        if (found.Name && found.Color) break;
    }
    return found;
}

// Digit values of hexadecimal characters, -1 for every other byte.
constexpr std::array<signed char, 256> kHexValue = [] {
    std::array<signed char, 256> table {};
    for (signed char& v : table) v = -1;
    for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) {
        table['a' + i] = static_cast<signed char>(10 + i);
        table['A' + i] = static_cast<signed char>(10 + i);
    }
    return table;
}();

// TryHexToColor over a value as pugixml leaves it (ended by a zero byte), without measuring
// it first: one to eight hexadecimal digits and nothing else.
bool ParseColorValue(const char* text, TColor& color)
{
    std::uint32_t v = 0;
    int digits = 0;
    for (; text[digits] != 0; ++digits) {
        const int d = kHexValue[static_cast<unsigned char>(text[digits])];
        if (d < 0 || digits == 8) return false;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    if (digits == 0) return false;
    color = SwapRB(static_cast<TColor>(v));
    return true;
}

// The name as UTF-8, or empty when it is not valid UTF-8; measured and checked in one scan,
// since most names are plain ASCII.
std::string_view ValidName(const char* value)
{
    if (!value) return {};
    std::size_t length = 0;
    unsigned char high = 0;
    for (; value[length] != 0; ++length) high |= static_cast<unsigned char>(value[length]);
    const std::string_view text(value, length);
    if (high < 0x80) return text;
    return IsValidUtf8(text) ? text : std::string_view();
}

void AppendEscaped(std::string& out, std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string_view entity;
        switch (text[i]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        default: continue;
        }
        out.append(text.substr(start, i - start));
        out.append(entity);
        start = i + 1;
    }
    out.append(text.substr(start));
}

void AppendHex(std::string& out, TColor color)
{
    const std::uint32_t v = static_cast<std::uint32_t>(SwapRB(color));
    char digits[6];
    for (int i = 5, shift = 0; i >= 0; --i, shift += 4) digits[i] = kHexDigits[(v >> shift) & 0xF];
    out.append(digits, sizeof digits);
}

// ` Name="..." Color="RRGGBB"`
void AppendAttributes(std::string& out, std::string_view name, TColor color)
{
    out.append(" Name=\"");
    AppendEscaped(out, name);
    out.append("\" Color=\"");
    AppendHex(out, color);
    out.push_back('"');
}

}  // namespace

std::string TPaletteReadResult::Describe() const
{
    if (Status == TPaletteReadStatus::Malformed && Line > 0)
        return "line " + std::to_string(Line) + ", column " + std::to_string(Column) + ": " + Message;
    return Message;
}

void OffsetToLineColumn(std::string_view bytes, std::size_t offset, int& line, int& column)
{
    if (offset > bytes.size()) offset = bytes.size();
    line = 1;
    column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;  // continuation bytes belong to the character before them
        }
    }
}

namespace {

// Parses `size` bytes at `buffer` (followed by a zero byte) in place and walks the tree.
// Parsing in place makes a value's position in the buffer its offset in the file; Line and
// Column are left to the caller, who still has the bytes as they were.
TPaletteReadResult ParseAndWalk(char* buffer, std::size_t size, TPaletteXmlSink& sink)
{
    TPaletteReadResult result;
    pugi::xml_document doc;
    // The bytes are taken as UTF-8 whatever they hold, so an invalid name reaches us as it is.
    const pugi::xml_parse_result parsed = doc.load_buffer_inplace(buffer, size, kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        result.Status = TPaletteReadStatus::Malformed;
        result.Offset = static_cast<std::size_t>(parsed.offset);
        result.Message = parsed.description();
        return result;
    }

    const auto badColor = [&](const char* value) {
        result.Status = TPaletteReadStatus::BadColor;
        result.Message = std::get<THexColorError>(HexToColor(value)).Message;
        result.Offset = static_cast<std::size_t>(value - buffer);
    };

    const pugi::xml_node root = doc.document_element();
    const int rootChildren = CountElementChildren(root);
    sink.BeginDocument(rootChildren);
    int position = 0;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (!IsElement(child)) continue;
        sink.RootChildProgress(++position, rootChildren);
        if (std::string_view(child.name()) != kPalettePageElement) continue;  // case-sensitive

        const TAttributes page = FindAttributes(child);
        TColor pageColor = 0;
        if (!ParseColorValue(page.Color ? page.Color : kPaletteDefaultColorText, pageColor)) {
            badColor(page.Color);
            return result;
        }
        const int colorCount = CountElementChildren(child);
        sink.BeginPalette(page.Name ? std::optional<std::string_view>(ValidName(page.Name)) : std::nullopt,
                          pageColor, colorCount);
        ++result.Pages;
        int done = 0;
        for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling()) {
            if (!IsElement(item)) continue;
            const TAttributes attrs = FindAttributes(item);
            TColor color = clWhite;
            if (attrs.Color && !ParseColorValue(attrs.Color, color)) {
                badColor(attrs.Color);
                sink.EndPalette();
                return result;
            }
            sink.AddColor(ValidName(attrs.Name), color);
            ++result.Colors;
            ++done;
            if (done % kPaletteColorProgressStep == 0 || done == colorCount) sink.ColorProgress(done, colorCount);
        }
        sink.EndPalette();
    }
    return result;
}

}  // namespace

TPaletteReadResult ReadPaletteXml(std::string_view bytes, TPaletteXmlSink& sink)
{
    std::unique_ptr<char[]> buffer(new char[bytes.size() + 1]);
    std::memcpy(buffer.get(), bytes.data(), bytes.size());
    buffer[bytes.size()] = '\0';
    TPaletteReadResult result = ParseAndWalk(buffer.get(), bytes.size(), sink);
    if (!result.Ok()) OffsetToLineColumn(bytes, result.Offset, result.Line, result.Column);
    return result;
}

TPaletteReadResult ReadPaletteXmlInPlace(std::string& buffer, TPaletteXmlSink& sink)
{
    return ParseAndWalk(buffer.data(), buffer.size(), sink);
}

std::string WritePaletteXml(const TPaletteDocument& document, const std::function<TColor(TColor)>& resolve)
{
    std::string out;
    std::size_t estimate = 128;
    for (int p = 0; p < document.PageCount(); ++p) {
        const TPalettePage& page = document.Page(p);
        estimate += 48 + page.Caption().size();
        for (const TColorItem& item : page.Items()) estimate += 40 + item.Name.size();
    }
    out.reserve(estimate);

    out.append(kDeclaration).append(kLineEnd);
    if (document.PageCount() == 0) {
        out.append("<").append(kPaletteRootElement).append("/>").append(kLineEnd);
        return out;
    }
    out.append("<").append(kPaletteRootElement).append(">").append(kLineEnd);
    for (int p = 0; p < document.PageCount(); ++p) {
        const TPalettePage& page = document.Page(p);
        out.append("  <").append(kPalettePageElement);
        AppendAttributes(out, page.Caption(), resolve(page.Background()));
        if (page.Empty()) {
            out.append("/>").append(kLineEnd);
            continue;
        }
        out.append(">").append(kLineEnd);
        for (const TColorItem& item : page.Items()) {
            out.append("    <").append(kPaletteColorElement);
            AppendAttributes(out, item.Name, item.Color);
            out.append("/>").append(kLineEnd);
        }
        out.append("  </").append(kPalettePageElement).append(">").append(kLineEnd);
    }
    out.append("</").append(kPaletteRootElement).append(">").append(kLineEnd);
    return out;
}

}  // namespace varnel
