/*
 * Reads palette XML through pugixml's tree and reports it to a sink as a series of calls.
 * ReadPaletteXmlWithPugixml parses a private copy of the bytes, then walks the root's element
 * children in document order, passing attribute values through NameOf and SourceOf on the way to
 * the sink. The first bad colour ends the walk, and what the sink was told before it stands.
 * HoldsWhatPugixmlCannotDecode is a separate scan of the raw bytes that needs no parse.
 */
#include "support/pugipalettereader.h"

#include <cstring>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "text/unicode.h"
#include "text/xmltext.h"

namespace varnel::test {

namespace {

int CountElementChildren(const pugi::xml_node& node)
{
    // Text between elements also makes nodes in the tree, so only elements are counted, as in the
    // walk that reports progress against this total.
    int count = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) ++count;
    return count;
}

// The first of each attribute the reader takes; null when missing.
struct TAttributes {
    const char* Name = nullptr;
    const char* Color = nullptr;
    const char* Model = nullptr;
    const char* Values = nullptr;
    const char* Type = nullptr;
};

TAttributes FindAttributes(const pugi::xml_node& node)
{
    TAttributes found;
    const auto take = [](const pugi::xml_attribute& a, std::string_view name, const char*& field) {
        // A field already set is kept, so with Name="a" Name="b" the result is "a".
        if (!field && a.name() == name) field = a.value();
    };
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        take(a, "Name", found.Name);
        take(a, "Color", found.Color);
        take(a, kPaletteModelAttribute, found.Model);
        take(a, kPaletteValuesAttribute, found.Values);
        take(a, kPaletteTypeAttribute, found.Type);
    }
    return found;
}

std::string NameOf(const char* value)
{
    // A missing value and one that is not UTF-8 both come out empty; callers that must tell them
    // apart test the pointer themselves.
    if (!value || !IsValidUtf8(value)) return {};
    return ToXmlText(value);
}

// The attribute values as the program's reader decodes them: the same characters, U+FFFD
// for what XML cannot hold, empty when not UTF-8.
std::optional<TColorSource> SourceOf(const TAttributes& attrs)
{
    if (!attrs.Model || !attrs.Values) return std::nullopt;
    // This string has to outlive the call below, which gets only a view of it. A missing type is
    // passed as none, not as empty text.
    const std::string type = attrs.Type ? NameOf(attrs.Type) : std::string();
    return SourceFromText(NameOf(attrs.Model), NameOf(attrs.Values),
                          attrs.Type ? std::optional<std::string_view>(type) : std::nullopt);
}

}  // namespace

TPaletteReadResult ReadPaletteXmlWithPugixml(std::string_view bytes, TPaletteXmlSink& sink)
{
    TPaletteReadResult result;
    // Parsing in place writes into the text, so it works on a copy and `bytes` stays whole for
    // finding lines and columns. The buffer is declared before the document because the tree's
    // strings point into it.
    std::unique_ptr<char[]> buffer(new char[bytes.size() + 1]);
    std::memcpy(buffer.get(), bytes.data(), bytes.size());
    buffer[bytes.size()] = '\0';
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(buffer.get(), bytes.size(), pugi::parse_escapes, pugi::encoding_utf8);
    // Works for names and values in the tree: decoding in place may shorten a string but does not
    // move its start, so the distance from the buffer's start is also the offset in `bytes`.
    const auto offsetOf = [&](const char* p) { return static_cast<std::size_t>(p - buffer.get()); };
    const auto finish = [&] {
        if (!result.Ok()) OffsetToLineColumn(bytes, result.Offset, result.Line, result.Column);
        return result;
    };
    if (!parsed) {
        result.Status = TPaletteReadStatus::Malformed;
        result.Offset = static_cast<std::size_t>(parsed.offset);
        result.Message = parsed.description();
        return finish();
    }
    const auto readColor = [&](const char* value, TColor& color) {
        if (TryHexToColor(value, color)) return true;
        result.Status = TPaletteReadStatus::BadColor;
        // Reached only after TryHexToColor has refused the value; HexToColor is asked again just
        // for the message.
        result.Message = std::get<THexColorError>(HexToColor(NameOf(value))).Message;
        result.Offset = offsetOf(value);
        return false;
    };

    const pugi::xml_node root = doc.document_element();
    const int rootChildren = CountElementChildren(root);
    sink.BeginDocument(rootChildren);
    int position = 0;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        // Elements that are not palette pages count here too: with three root children and a
        // foreign one in the middle, the sink still hears 1/3, 2/3 and 3/3.
        sink.RootChildProgress(++position, rootChildren);
        if (std::string_view(child.name()) != kPalettePageElement) continue;
        const TAttributes page = FindAttributes(child);
        TColor pageColor = clWhite;
        // A bad page colour stops before BeginPalette, so no EndPalette is owed and the page is
        // not counted.
        if (page.Color && !readColor(page.Color, pageColor)) return finish();
        const int colorCount = CountElementChildren(child);
        // Kept in a variable because the sink receives a view of it. A name that is present but
        // not UTF-8 is reported as empty, a missing one as none.
        const std::string pageName = NameOf(page.Name);
        sink.BeginPalette(page.Name ? std::optional<std::string_view>(pageName) : std::nullopt, pageColor, colorCount);
        ++result.Pages;
        int done = 0;
        for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling()) {
            if (item.type() != pugi::node_element) continue;
            const TAttributes attrs = FindAttributes(item);
            TColor color = clWhite;
            if (!attrs.Color) {
                result.Status = TPaletteReadStatus::BadColor;
                result.Message = kPaletteMissingColorMessage;
                // With no value to point at, the error is placed at the element's name.
                result.Offset = offsetOf(item.name());
            }
            // The null test comes first, so readColor is not given a missing value. The palette
            // has been opened by now and is closed before leaving.
            if (!attrs.Color || !readColor(attrs.Color, color)) {
                sink.EndPalette();
                return finish();
            }
            const std::optional<TColorSource> source = SourceOf(attrs);
            // The name and the source live only for this iteration, so a sink that keeps them must
            // copy them.
            sink.AddColor(NameOf(attrs.Name), color, source ? &*source : nullptr);
            ++result.Colors;
            ++done;
            // The second condition reports the last colour even when the count is no multiple of
            // the step.
            if (done % kPaletteColorProgressStep == 0 || done == colorCount) sink.ColorProgress(done, colorCount);
        }
        sink.EndPalette();
    }
    return finish();
}

bool HoldsWhatPugixmlCannotDecode(std::string_view bytes)
{
    if (bytes.find('\0') != std::string_view::npos) return true;
    for (std::size_t at = bytes.find("&#"); at != std::string_view::npos; at = bytes.find("&#", at + 1)) {
        std::size_t i = at + 2;
        const bool hex = i < bytes.size() && bytes[i] == 'x';
        if (hex) ++i;
        const std::size_t first = i;
        std::uint64_t value = 0;
        for (; i < bytes.size(); ++i) {
            const char c = bytes[i];
            int d = -1;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                d = (c | 0x20) - 'a' + 10;
            if (d < 0) break;
            // Capped one past the last code point, 0x10FFFF, so a long run of digits cannot
            // overflow and still ends as no character. For "&#x1F;" the value goes 1, then 1 * 16
            // + 15 = 31, a control character that XML excludes.
            value = std::min<std::uint64_t>(value * (hex ? 16 : 10) + static_cast<std::uint64_t>(d), 0x110000);
        }
        // Needs at least one digit and the closing semicolon; "&#;" and "&#12 " are passed over.
        if (i > first && i < bytes.size() && bytes[i] == ';' && !IsXmlChar(static_cast<char32_t>(value))) return true;
    }
    return false;
}

}  // namespace varnel::test
