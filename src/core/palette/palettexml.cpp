#include "palette/palettexml.h"

#include <array>
#include <cstring>
#include <memory>

#include <pugixml.hpp>

#include "text/unicode.h"
#include "text/xmltext.h"
#include "palette/palettedocument.h"
#include "palette/xmlvalue.h"

namespace varnel {

namespace {

// Values are left raw and decoded by DecodeXmlValue, which keeps every character a file can
// hold and never cuts a name short at a reference to a zero. Text, comments and processing
// instructions are of no interest here and are not kept.
constexpr unsigned int kParseOptions = pugi::parse_minimal;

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

// TryHexToColor without its checks of length: one to eight hexadecimal digits and nothing else.
bool ParseColorValue(std::string_view text, TColor& color)
{
    if (text.empty() || text.size() > 8) return false;
    std::uint32_t v = 0;
    for (const char ch : text) {
        const int d = kHexValue[static_cast<unsigned char>(ch)];
        if (d < 0) return false;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    color = SwapRB(static_cast<TColor>(v));
    return true;
}

// How the writer puts each byte of a name: as it is, as an entity or character reference,
// or (a control character XML cannot hold) as U+FFFD. Bytes from 0x80 are looked at as UTF-8.
// Tab, line feed and carriage return go as references: a parser would read them as blanks.
constexpr std::array<const char*, 128> kAsciiEscapes = [] {
    std::array<const char*, 128> table {};
    for (int c = 0; c < 0x20; ++c) table[c] = "\xEF\xBF\xBD";
    table['\t'] = "&#9;";
    table['\n'] = "&#10;";
    table['\r'] = "&#13;";
    table['&'] = "&amp;";
    table['<'] = "&lt;";
    table['>'] = "&gt;";
    table['"'] = "&quot;";
    return table;
}();

// The name as an attribute value of well-formed XML in UTF-8, whatever bytes it holds.
void AppendEscaped(std::string& out, std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (!kAsciiEscapes[c]) {
                ++i;
                continue;
            }
            out.append(text.substr(start, i - start)).append(kAsciiEscapes[c]);
            start = ++i;
            continue;
        }
        std::size_t next = i;
        bool kept = false;
        NextXmlChar(text, next, kept);
        if (!kept) {
            out.append(text.substr(start, i - start));
            AppendUtf8(out, kReplacementChar);
            start = next;
        }
        i = next;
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

    std::string scratch;
    const auto value = [&](const char* raw) { return DecodeXmlValue(raw ? std::string_view(raw) : std::string_view(), scratch); };
    // A colour value read from `raw`, false (with the result set) when it is none.
    const auto readColor = [&](const char* raw, TColor& color) {
        const std::string_view text = value(raw);
        if (ParseColorValue(text, color)) return true;
        result.Status = TPaletteReadStatus::BadColor;
        result.Message = std::get<THexColorError>(HexToColor(text)).Message;
        result.Offset = static_cast<std::size_t>(raw - buffer);
        return false;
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
        TColor pageColor = clWhite;
        if (page.Color && !readColor(page.Color, pageColor)) return result;
        const int colorCount = CountElementChildren(child);
        sink.BeginPalette(page.Name ? std::optional<std::string_view>(value(page.Name)) : std::nullopt, pageColor,
                          colorCount);
        ++result.Pages;
        int done = 0;
        for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling()) {
            if (!IsElement(item)) continue;
            const TAttributes attrs = FindAttributes(item);
            TColor color = clWhite;
            // A colour without its value is a damaged file, not a white colour.
            if (!attrs.Color) {
                result.Status = TPaletteReadStatus::BadColor;
                result.Message = kPaletteMissingColorMessage;
                result.Offset = static_cast<std::size_t>(item.name() - buffer);
            }
            if (!attrs.Color || !readColor(attrs.Color, color)) {
                sink.EndPalette();
                return result;
            }
            sink.AddColor(value(attrs.Name), color);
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
