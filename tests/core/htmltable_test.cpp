/*
 * Pins the HTML that WriteHTMLTable builds from a palette name, a background colour and colour
 * items, and the escaping done by HtmlEscape. One test compares a one-colour page byte for byte,
 * the next adds swatches and looks at where the rows end, and the last sends awkward names through
 * both functions, so that the page and the escaper must agree. The text is compared in memory; no
 * file is written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/htmltable.h"
#include "palette/coloritem.h"

namespace varnel {
namespace {

// Searches again one character after the last hit, so overlapping matches would count separately.
// The markers passed in below cannot overlap themselves.
int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

TEST(HtmlTable, WritesThePageLineByLine)
{
    // Text is drawn in the inverse of what lies behind it: the white page gives #000000 for the
    // captions, and the red swatch gives #00FFFF for its label.
    const std::vector<TColorItem> red = {{"Red", RGB(255, 0, 0)}};
    // The Korean texts as character references: 팔레트 이름, 총, 개 색상.
    const std::string expected =
        "<html>\r\n"
        "<head><title>Varnel Palette Color Table</title></head>\r\n"
        "<body>\r\n"
        "<center>\r\n"
        "<font size=3 color=black><b>Varnel Palette Color Table</b></font><br><br>\r\n"
        "<table bgcolor=#FFFFFF border=0>\r\n"
        "<tr>\r\n"
        "  <td colspan=5>\r\n"
        "    <font color=#000000 size=2>[&#54036;&#47112;&#53944; &#51060;&#47492; : A&lt;B&gt;]\r\n"
        "  </td>\r\n"
        "  <td colspan=5 align=right>\r\n"
        "    <font color=#000000 size=2>&#52509; 1 &#44060; &#49353;&#49345;\r\n"
        "  </td>\r\n"
        "</tr>\r\n"
        "<tr colspan=10>\r\n"
        "<td>\r\n"
        "<table width=60 height=60 border=1 bgcolor=#FF0000>\r\n"
        "  <tr>\r\n"
        "    <td align=center valign=bottom>\r\n"
        "      <font name=system color=#00FFFF size=1>#FF0000</font>\r\n"
        "    </td>\r\n"
        "  </tr>\r\n"
        "</table>\r\n"
        "</td>\r\n"
        "</tr>\r\n"
        "</table>\r\n"
        "</center>\r\n"
        "</body>\r\n"
        "</html>\r\n";
    EXPECT_EQ(WriteHTMLTable("A<B>", clWhite, red), expected);
}

TEST(HtmlTable, ClosesARowBeforeEveryEleventhSwatch)
{
    struct TCase {
        std::size_t Colors;
        int RowEnds;  // "</tr>" lines between the swatches
    };
    // A row end comes between swatches, so a full last row adds none: 20 colours give one break,
    // 21 give two.
    const TCase cases[] = {{1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {25, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Colors);
        const std::vector<TColorItem> items(c.Colors, TColorItem{"x", RGB(0x12, 0x34, 0x56)});
        const std::string page = WriteHTMLTable("p", RGB(0, 0, 0x80), items);
        const std::size_t first = page.find("<tr colspan=10>\r\n");
        // Cutting at the last row end leaves the closing "</tr>" of the page out of the count. The
        // "</tr>" inside a swatch is indented, so the search for one at the start of a line passes
        // over it.
        const std::size_t tail = page.rfind("</tr>\r\n</table>\r\n</center>");
        ASSERT_NE(first, std::string::npos);
        const std::string swatches = page.substr(first, tail - first);
        EXPECT_EQ(Count(swatches, "\r\n</tr>\r\n"), c.RowEnds);
        EXPECT_EQ(Count(swatches, "bgcolor=#123456>"), static_cast<int>(c.Colors));
        if (c.Colors == 11) {
            // The row ends just before the 11th swatch.
            const std::size_t rowEnd = swatches.find("</td>\r\n</tr>\r\n<td>\r\n");
            EXPECT_EQ(Count(swatches.substr(0, rowEnd), "<table width=60"), 10);
        }
        EXPECT_NE(page.find("<table bgcolor=#000080 border=0>\r\n"), std::string::npos);
        // The inverse of the background 000080: FF-00, FF-00 and FF-80 give FFFF7F.
        EXPECT_NE(page.find("<font color=#FFFF7F size=2>"), std::string::npos);
        EXPECT_NE(page.find(" " + std::to_string(c.Colors) + " &#44060;"), std::string::npos);
    }
}

TEST(HtmlTable, EscapesTheNameAndWritesOnlyAscii)
{
    struct TCase {
        const char* Name;
        const char* Expected;
    };
    // Characters outside ASCII become decimal references: 한 is U+D55C, which is 54620. A cut-off
    // UTF-8 sequence becomes the replacement character, 65533, and text that already looks escaped
    // is escaped once more.
    const TCase cases[] = {
        {"R&D \"x\" <b>", "R&amp;D &quot;x&quot; &lt;b&gt;"},
        {"'single' stays", "'single' stays"},
        {"한", "&#54620;"},
        {"\xF0\x9F\x98\x80", "&#128512;"},
        {"bad\xC3", "bad&#65533;"},
        {"&amp;", "&amp;amp;"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(HtmlEscape(c.Name), c.Expected);
        const std::vector<TColorItem> one = {{"n", clBlack}};
        const std::string page = WriteHTMLTable(c.Name, clWhite, one);
        EXPECT_NE(page.find(std::string(" : ") + c.Expected + "]\r\n"), std::string::npos);
        // Without the cast, a platform with signed char would see bytes from 0x80 up as negative
        // numbers, and they would pass.
        for (char ch : page) ASSERT_LT(static_cast<unsigned char>(ch), 0x80);
    }
}

}  // namespace
}  // namespace varnel
