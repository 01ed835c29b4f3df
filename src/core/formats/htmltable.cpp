/*
 * Builds an HTML page as one string: a title, a header row with the palette name and colour count,
 * then a small nested table for each colour. Text goes through one of two paths, both ending in
 * AppendCodePoint: literal page text keeps its markup, while text from the caller has its markup
 * characters escaped first.
 */
#include "formats/htmltable.h"

#include "text/unicode.h"
#include "palette/coloritem.h"

namespace varnel {

namespace {

// The header row's two cells span 5 columns each to match this, so the two must change together.
constexpr int kSwatchesPerRow = 10;
constexpr std::string_view kEol = "\r\n";

// The page declares no character set, so only ASCII is written as it is.
void AppendCodePoint(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
        return;
    }
    // For example 총, U+CD1D, is written as &#52509; in decimal.
    out += "&#";
    out += std::to_string(static_cast<unsigned long>(cp));
    out.push_back(';');
}

// Literal text of the page: markup stays markup, only characters outside ASCII change.
void AppendLiteral(std::string& out, std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) AppendCodePoint(out, NextUtf8(text, pos));
}

void AppendEscaped(std::string& out, std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        // NextUtf8 moves pos past the character it returns, which is what ends the loop.
        const char32_t cp = NextUtf8(text, pos);
        switch (cp) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: AppendCodePoint(out, cp);
        }
    }
}

void Line(std::string& out, std::string_view text)
{
    AppendLiteral(out, text);
    out += kEol;
}

}  // namespace

std::string HtmlEscape(std::string_view text)
{
    std::string out;
    AppendEscaped(out, text);
    return out;
}

std::string WriteHTMLTable(std::string_view caption, TColor background, std::span<const TColorItem> items)
{
    const std::string bg = ColorToHex(background);
    // Flipping all 24 bits inverts each channel, so text on 204060 is drawn in DFBF9F.
    const std::string bgx = ColorToHex(background ^ 0xFFFFFF);
    std::string out;
    out.reserve(1024 + items.size() * 260);

    Line(out, "<html>");
    Line(out, "<head><title>Varnel Palette Color Table</title></head>");
    Line(out, "<body>");
    Line(out, "<center>");
    Line(out, "<font size=3 color=black><b>Varnel Palette Color Table</b></font><br><br>");
    Line(out, "<table bgcolor=#" + bg + " border=0>");
    Line(out, "<tr>");
    Line(out, "  <td colspan=5>");
    // The caption is appended apart from the text around it, because escaping the whole line would
    // also turn the font tag into visible text.
    AppendLiteral(out, "    <font color=#" + bgx + " size=2>[팔레트 이름 : ");
    AppendEscaped(out, caption);
    Line(out, "]");
    Line(out, "  </td>");
    Line(out, "  <td colspan=5 align=right>");
    Line(out, "    <font color=#" + bgx + " size=2>총 " + std::to_string(items.size()) + " 개 색상");
    Line(out, "  </td>");
    Line(out, "</tr>");
    Line(out, "<tr colspan=10>");

    // Counts from 1, so the test below first holds at item 11, after ten full cells.
    int k = 0;
    for (const TColorItem& item : items) {
        ++k;
        // A closed row makes the browser start the next one; no new row is opened here.
        if (k > 1 && k % kSwatchesPerRow == 1) Line(out, "</tr>");
        const std::string c = ColorToHex(item.Color);
        const std::string cx = ColorToHex(item.Color ^ 0xFFFFFF);
        // The swatch markup is plain ASCII, so it is appended directly with its line ends spelled
        // out, without the per-character pass of Line.
        out += "<td>\r\n";
        out += "<table width=60 height=60 border=1 bgcolor=#" + c + ">\r\n";
        out += "  <tr>\r\n";
        out += "    <td align=center valign=bottom>\r\n";
        out += "      <font name=system color=#" + cx + " size=1>#" + c + "</font>\r\n";
        out += "    </td>\r\n";
        out += "  </tr>\r\n";
        out += "</table>\r\n";
        out += "</td>\r\n";
    }

    // Closes the last row, or the empty one opened above when there are no items.
    Line(out, "</tr>");
    Line(out, "</table>");
    Line(out, "</center>");
    Line(out, "</body>");
    Line(out, "</html>");
    return out;
}

}  // namespace varnel
