/*
 * Recognises a palette file by its opening bytes alone, without parsing it. The tests narrow a
 * view of the caller's text and compare prefixes, so nothing is copied.
 */
#include "app/formatmarks.h"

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

}  // namespace

bool HasPaletteFileMark(std::string_view head)
{
    constexpr std::string_view kRoot = "<Palette_Data";
    std::string_view text = SkipProlog(WithoutBom(head));
    if (!text.starts_with(kRoot)) return false;
    text.remove_prefix(kRoot.size());
    // The name must end here: "<Palette_Data>" passes, but "<Palette_DataX>" does not, nor does a
    // head cut right after the name.
    return !text.empty() && (IsXmlSpace(text.front()) || text.front() == '>' || text.front() == '/');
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
