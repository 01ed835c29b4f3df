#include <gtest/gtest.h>

#include "formats/codeidentifiers.h"
#include "formats/gimppalette.h"
#include "formats/stylesheetvariables.h"

namespace varnel {
namespace {

TEST(GimpPalette, ReadsWhatRealWritersPutThere)
{
    // A byte-order mark, CRLF line ends, tabs and blanks between the numbers, comments,
    // an entry without a name and a name with inner blanks.
    const std::string text = "\xEF\xBB\xBFGIMP Palette\r\n"
                             "Name: Sky & Sea\r\n"
                             "Columns: 4\r\n"
                             "# comment line\r\n"
                             "\r\n"
                             "135 206 235\tsky blue\r\n"
                             "  0\t0\t128 Navy Blue  \r\n"
                             "255 255 255\r\n"
                             "12 34 56 하늘색\r\n";
    const TGimpReadResult r = ReadGimpPalette(text);
    ASSERT_EQ(r.Status, TGimpReadResult::TStatus::Ok);
    EXPECT_EQ(r.Palette.Name, "Sky & Sea");
    EXPECT_EQ(r.Palette.Columns, 4);
    ASSERT_EQ(r.Palette.Colors.size(), 4u);
    EXPECT_EQ(r.Palette.Colors[0].Name, "sky blue");
    EXPECT_EQ(r.Palette.Colors[0].Color, RGB(135, 206, 235));
    EXPECT_EQ(r.Palette.Colors[1].Name, "Navy Blue");
    EXPECT_EQ(r.Palette.Colors[1].Color, RGB(0, 0, 128));
    // The reader leaves a missing name empty and makes up no default.
    EXPECT_EQ(r.Palette.Colors[2].Name, "");
    EXPECT_EQ(r.Palette.Colors[3].Name, "하늘색");
    // Comments and blank lines do not count as skipped; that count is for lines that should have
    // held a colour.
    EXPECT_EQ(r.SkippedLines, 0);
}

TEST(GimpPalette, ReadsDecimalValuesWithEveryLineEnd)
{
    // GIMP takes both: values with a fraction (rounded here to the nearest whole channel
    // value) and files with the old Mac line end, a lone CR.
    const char* lines[] = {"GIMP Palette",   "Name: Old Mac",     "255.0 128.0 0.0 Orange", "127.5 0.4 254.6 Rounded",
                           "12 34 56 Whole", "1.5e2 0 0 exponent"};
    for (const char* eol : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (const char* line : lines) text += std::string(line) + eol;
        SCOPED_TRACE(text);
        const TGimpReadResult r = ReadGimpPalette(text);
        ASSERT_EQ(r.Status, TGimpReadResult::TStatus::Ok);
        EXPECT_EQ(r.Palette.Name, "Old Mac");
        ASSERT_EQ(r.Palette.Colors.size(), 3u);
        EXPECT_EQ(r.Palette.Colors[0].Name, "Orange");
        EXPECT_EQ(r.Palette.Colors[0].Color, RGB(255, 128, 0));
        // 127.5 rounds up to 128, 0.4 down to 0 and 254.6 up to 255.
        EXPECT_EQ(r.Palette.Colors[1].Color, RGB(128, 0, 255));
        EXPECT_EQ(r.Palette.Colors[2].Color, RGB(12, 34, 56));
        // Numbers in other notations are not what the format holds: the line is left out.
        EXPECT_EQ(r.SkippedLines, 1);
        // Lines are counted from 1 with the header included, and CRLF counts as one line end, so
        // the number is the same for all three.
        EXPECT_EQ(r.FirstSkippedLine, 6);
    }
    EXPECT_EQ(ReadGimpPalette("GIMP Palette\rnan 0 0 x\rinf 1 2 y\r").SkippedLines, 2);
}

TEST(GimpPalette, RefusesAFileWithoutItsHeader)
{
    // The header must be the very first line and match in case: a small "p" or blank lines before
    // it are refused.
    for (const char* text : {"", "255 0 0 Red\n", "GIMP palette\n255 0 0 Red\n", "\n\nGIMP Palette\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadGimpPalette(text).Status, TGimpReadResult::TStatus::NoHeader);
    }
}

TEST(GimpPalette, SkipsUnreadableLinesAndClampsValues)
{
    const TGimpReadResult r =
        ReadGimpPalette("GIMP Palette\n10 20\nabc def ghi\n300 -5 99999999999999999999 Loud\n1 2 3x\n4 5 6 ok\n");
    ASSERT_EQ(r.Status, TGimpReadResult::TStatus::Ok);
    ASSERT_EQ(r.Palette.Colors.size(), 2u);
    // Values out of range are clamped: 300 to 255, -5 to 0, and the last, too large for a 64-bit
    // integer, to 255.
    EXPECT_EQ(r.Palette.Colors[0].Color, RGB(255, 0, 255));
    EXPECT_EQ(r.Palette.Colors[1].Name, "ok");
    EXPECT_EQ(r.SkippedLines, 3);
    EXPECT_EQ(r.FirstSkippedLine, 2);
}

TEST(GimpPalette, WritesAsGimpDoesAndReadsBack)
{
    TGimpPalette p;
    p.Name = "Web";
    p.Colors = {{"Red", RGB(255, 0, 0)}, {"two\nlines", RGB(1, 22, 133)}, {"", RGB(0, 0, 0)}};
    const std::string text = WriteGimpPalette(p);
    // Channels are padded to three places and followed by a tab, even before an empty name. The
    // line break inside a name becomes a blank, since it would otherwise end the entry.
    EXPECT_EQ(text, "GIMP Palette\nName: Web\nColumns: 0\n#\n"
                    "255   0   0\tRed\n"
                    "  1  22 133\ttwo lines\n"
                    "  0   0   0\t\n");
    const TGimpReadResult back = ReadGimpPalette(text);
    ASSERT_EQ(back.Palette.Colors.size(), 3u);
    EXPECT_EQ(back.Palette.Colors[1].Color, RGB(1, 22, 133));
    EXPECT_EQ(back.Palette.Colors[1].Name, "two lines");
    EXPECT_EQ(back.Palette.Name, "Web");
}

TEST(GimpPalette, InvalidUtf8InNamesIsReplaced)
{
    // The literal is split because "b" is a hex digit and would be taken into the escape before
    // it.
    const TGimpReadResult r = ReadGimpPalette("GIMP Palette\n1 2 3 a\xFF"
                                              "b\n");
    ASSERT_EQ(r.Palette.Colors.size(), 1u);
    EXPECT_EQ(r.Palette.Colors[0].Name, "a\xEF\xBF\xBD"
                                        "b");
}

std::string CssOf(std::string name, std::vector<TColorItem> colors)
{
    return WriteStyleSheet(TStyleSheetDialect::CssProperties, {{std::move(name), true, std::move(colors)}});
}

TEST(CssExport, PropertyNamesAreSafeAndUnique)
{
    struct TCase {
        const char* Name;
        const char* Expected;  // empty: named after the colour
    };
    const TCase cases[] = {
        {"Sky Blue", "sky-blue"},
        {"  --Deep__Red!! ", "deep-red"},
        {"#FF0000", "ff0000"},
        {"(255,0,0)", "color-255-0-0"},
        {"하늘 색", ""},
        {"", ""},
        {"***", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IdentifierFromName(c.Name, TIdentifierStyle::Kebab), c.Expected);
    }

    const std::string css =
        CssOf("Mine */ x", {{"Sky Blue", RGB(135, 206, 235)}, {"sky-blue", RGB(0, 0, 0)}, {"Sky Blue", RGB(1, 1, 1)}});
    EXPECT_EQ(css, "/* Mine * / x */\n:root {\n"
                   "  --sky-blue: #87CEEB;\n"
                   "  --sky-blue-2: #000000;\n"
                   "  --sky-blue-3: #010101;\n"
                   "}\n");

    // Suffixes never meet a name that is in the palette already, wherever it stands.
    const std::string taken = CssOf("x", {{"a-3", 0}, {"a", 0}, {"a", 0}, {"a-2", 0}, {"a", 0}, {"a", 0}, {"a-2", 0}});
    EXPECT_EQ(taken, "/* x */\n:root {\n"
                     "  --a-3: #000000;\n"
                     "  --a: #000000;\n"
                     "  --a-2: #000000;\n"
                     "  --a-2-2: #000000;\n"
                     "  --a-4: #000000;\n"
                     "  --a-5: #000000;\n"
                     "  --a-2-3: #000000;\n"
                     "}\n");
}

}  // namespace
}  // namespace varnel
