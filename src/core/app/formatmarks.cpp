#include "app/formatmarks.h"

#include <cstdint>
#include <optional>

#include "text/ascii.h"

namespace varnel {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view WithoutBom(std::string_view text)
{
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    return text;
}

// Skips white space, the XML declaration, processing instructions, comments and a
// document type declaration: what may stand before the root element.
std::string_view SkipProlog(std::string_view text)
{
    // Each pass drops one construct, so they may repeat and mix.
    for (;;) {
        while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
        std::string_view end;
        if (text.starts_with("<?"))
            end = "?>";
        else if (text.starts_with("<!--"))
            end = "-->";
        else if (text.starts_with("<!DOCTYPE"))
            end = ">";
        else
            return text;
        const std::size_t at = text.find(end);
        // A construct that does not close within the given bytes leaves nothing to test, so the
        // mark counts as absent.
        if (at == std::string_view::npos) return {};
        text.remove_prefix(at + end.size());
    }
}

// Whether the root element is named `root` ("<Palette_Data").
bool HasRootElement(std::string_view head, std::string_view root)
{
    std::string_view text = SkipProlog(WithoutBom(head));
    if (!text.starts_with(root)) return false;
    text.remove_prefix(root.size());
    return !text.empty() && (IsXmlSpace(text.front()) || text.front() == '>' || text.front() == '/');
}

std::uint16_t U16Le(std::string_view b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// The first member of a zip archive, as its local header names it, and its first bytes when
// it is stored uncompressed; none when the bytes begin no archive.
struct TFirstZipMember {
    std::string_view Name;
    std::string_view Stored;
};

std::optional<TFirstZipMember> FirstZipMember(std::string_view head)
{
    constexpr std::size_t kHeader = 30;
    if (head.size() < kHeader || !head.starts_with("PK\x03\x04")) return std::nullopt;
    const std::size_t nameLength = U16Le(head, 26);
    const std::size_t extraLength = U16Le(head, 28);
    if (head.size() < kHeader + nameLength) return std::nullopt;
    TFirstZipMember member{head.substr(kHeader, nameLength), {}};
    const std::size_t data = kHeader + nameLength + extraLength;
    if (U16Le(head, 8) == 0 && data <= head.size()) member.Stored = head.substr(data);
    return member;
}

}  // namespace

bool HasPaletteFileMark(std::string_view head)
{
    return HasRootElement(head, "<Palette_Data");
}

bool HasScribusSwatchesMark(std::string_view head)
{
    return HasRootElement(head, "<SCRIBUSCOLORS");
}

bool HasLibreOfficeColorsMark(std::string_view head)
{
    return HasRootElement(head, "<office:color-table");
}

bool HasAndroidColorsMark(std::string_view head)
{
    return HasRootElement(head, "<resources");
}

bool HasJascPaletteMark(std::string_view head)
{
    return WithoutBom(head).starts_with("JASC-PAL");
}

bool HasRiffPaletteMark(std::string_view head)
{
    return head.size() >= 12 && head.starts_with("RIFF") && head.substr(8, 4) == "PAL ";
}

bool HasPaintNetPaletteMark(std::string_view head)
{
    constexpr std::string_view kMark = ";paint.net Palette File";
    head = WithoutBom(head);
    if (head.size() >= kMark.size() && EqualsIgnoringAsciiCase(head.substr(0, kMark.size()), kMark)) return true;
    // Without the comment: every whole line of the head a comment, blank or AARRGGBB colour,
    // and at least one colour.
    bool color = false;
    for (std::size_t end; (end = head.find('\n')) != std::string_view::npos; head.remove_prefix(end + 1)) {
        std::string_view line = head.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;
        if (line.size() != 8 || line.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
            return false;
        color = true;
    }
    return color;
}

bool HasKritaPaletteMark(std::string_view head)
{
    const auto member = FirstZipMember(head);
    return member && member->Name == "mimetype" && member->Stored.starts_with("application/x-krita-palette");
}

bool HasSwatchBookerMark(std::string_view head)
{
    const auto member = FirstZipMember(head);
    return member && member->Name == "swatchbook.xml";
}

bool HasGimpPaletteMark(std::string_view head)
{
    return WithoutBom(head).starts_with("GIMP Palette");
}

bool HasSwatchExchangeMark(std::string_view head)
{
    return head.starts_with("ASEF");
}

}  // namespace varnel
