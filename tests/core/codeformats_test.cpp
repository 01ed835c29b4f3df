#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/androidcolors.h"
#include "formats/codeidentifiers.h"
#include "formats/designtokens.h"
#include "formats/stylesheetvariables.h"
#include "app/formatmarks.h"

namespace varnel {
namespace {

using TStatus = TPaletteFileRead::TStatus;

TEST(CodeIdentifiers, NamesBecomeIdentifiersEachLanguageTakes)
{
    using S = TIdentifierStyle;
    struct TCase {
        const char* Name;
        S Style;
        const char* Expected;
    };
    const TCase cases[] = {
        {"Sky Blue", S::Kebab, "sky-blue"},
        {"  --Deep__Red!! ", S::Kebab, "deep-red"},
        {"(255,0,0)", S::Kebab, "color-255-0-0"},  // no identifier starts with a digit
        {"Sky Blue", S::Snake, "sky_blue"},
        {"new", S::Snake, "color_new"},  // a Java word is no resource name
        {"Class", S::Snake, "color_class"},
        {"하늘 색", S::Kebab, ""},  // nothing usable: the colour names it
        {"***", S::Snake, ""},
        {"", S::Kebab, ""},
        {"하늘색", S::TokenKey, "하늘색"},  // JSON keys take any text but the reserved characters
        {"brand.blue {x}", S::TokenKey, "brand-blue -x-"},
        {"$type", S::TokenKey, "type"},
        {" ... ", S::TokenKey, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IdentifierFromName(c.Name, c.Style), c.Expected);
    }
}

TEST(CodeIdentifiers, RepeatsAndUnusableNamesStayUnique)
{
    TIdentifierSet kebab(TIdentifierStyle::Kebab);
    std::vector<std::string> taken;
    for (const char* name : {"a-3", "a", "A", "a-2", "a", "하늘", "", "하늘"})
        taken.push_back(kebab.Take(name, RGB(0x33, 0x66, 0xCC)));
    EXPECT_EQ(taken, (std::vector<std::string>{"a-3", "a", "a-2", "a-2-2", "a-4", "color-3366cc", "color-3366cc-2",
                                               "color-3366cc-3"}));
    TIdentifierSet snake(TIdentifierStyle::Snake);
    EXPECT_EQ(snake.Take("하늘", RGB(0x33, 0x66, 0xCC)), "color_3366cc");
    EXPECT_EQ(snake.Take("Color 3366CC", 0), "color_3366cc_2");
}

// A page with every kind of name the identifiers have to deal with.
const std::vector<TSwatchGroup> kPalette = {{
    .Name = "Brand 팔레트",
    .Grouped = true,
    .Colors = {{.Name = "Sky Blue", .Color = RGB(0x87, 0xCE, 0xEB)},
               {.Name = "하늘색", .Color = RGB(0x87, 0xCE, 0xEA)},
               {.Name = "", .Color = RGB(0x00, 0x00, 0x00)},
               {.Name = "Sky Blue", .Color = RGB(0xFF, 0xFF, 0xFF)},
               {.Name = "100 Gray", .Color = RGB(0x64, 0x64, 0x64)}},
}};

struct TCodeFormat {
    const char* Key;
    TPaletteFileWriter Write;
    TPaletteFileReader Read;
};

const TCodeFormat kCodeFormats[] = {
    {"css", &WriteStyleSheetAs<TStyleSheetDialect::CssProperties>,
     &ReadStyleSheetAs<TStyleSheetDialect::CssProperties>},
    {"scss", &WriteStyleSheetAs<TStyleSheetDialect::Scss>, &ReadStyleSheetAs<TStyleSheetDialect::Scss>},
    {"less", &WriteStyleSheetAs<TStyleSheetDialect::Less>, &ReadStyleSheetAs<TStyleSheetDialect::Less>},
    {"tailwind", &WriteStyleSheetAs<TStyleSheetDialect::Tailwind>, &ReadStyleSheetAs<TStyleSheetDialect::Tailwind>},
    {"tokens", &WriteDesignTokens, &ReadDesignTokens},
    {"android", &WriteAndroidColors, &ReadAndroidColors},
};

TEST(CodeFormats, WrittenFilesReadBackAsTheSameColoursInOrder)
{
    for (const TCodeFormat& format : kCodeFormats) {
        SCOPED_TRACE(format.Key);
        const std::string bytes = format.Write(kPalette);
        const TPaletteFileRead read = format.Read(bytes);
        ASSERT_EQ(read.Status, TStatus::Ok) << bytes;
        ASSERT_EQ(read.Groups.size(), 1u) << bytes;
        EXPECT_EQ(read.Groups[0].Name, "Brand 팔레트");
        const std::vector<TColorItem>& colors = read.Groups[0].Colors;
        ASSERT_EQ(colors.size(), kPalette[0].Colors.size()) << bytes;
        for (std::size_t i = 0; i < colors.size(); ++i) EXPECT_EQ(colors[i].Color, kPalette[0].Colors[i].Color) << i;
        // The Korean name its identifier cannot spell rides along in a note.
        EXPECT_EQ(colors[1].Name, "하늘색") << bytes;
    }
}

TEST(CodeFormats, StyleSheetsSpellEachLanguage)
{
    EXPECT_EQ(WriteStyleSheet(TStyleSheetDialect::Scss, kPalette), "// Brand 팔레트\n"
                                                                   "$sky-blue: #87CEEB;\n"
                                                                   "$color-87ceea: #87CEEA; // 하늘색\n"
                                                                   "$color-000000: #000000;\n"
                                                                   "$sky-blue-2: #FFFFFF;\n"
                                                                   "$color-100-gray: #646464;\n");
    EXPECT_EQ(WriteStyleSheet(TStyleSheetDialect::Tailwind,
                              {{.Name = "x */ y", .Grouped = true, .Colors = {{.Name = "Brand", .Color = 0}}}}),
              "/* x * / y */\n@theme {\n  --color-brand: #000000;\n}\n");
    const std::string android = WriteAndroidColors(kPalette);
    EXPECT_TRUE(android.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                    "<!-- Brand 팔레트 -->\n"
                                    "<resources>\n"
                                    "    <color name=\"sky_blue\">#87CEEB</color>\n"
                                    "    <color name=\"color_87ceea\">#87CEEA</color> <!-- 하늘색 -->\n"))
        << android;
}

TEST(CodeFormats, FilesOtherToolsWriteAreRead)
{
    struct TCase {
        const char* What;
        TPaletteFileReader Read;
        const char* Text;
        std::vector<std::pair<std::string, TColor>> Expected;
    };
    const TCase cases[] = {
        {"Sass with flags, a map, a reference and other values",
         &ReadStyleSheetAs<TStyleSheetDialect::Scss>,
         "@use 'sass:math';\n$base: #3366cc !default;\n$gap: 4px;\n$link: $base;\n"
         "$map: (a: red, b: blue);\n/* block */ $accent : rgb(255 0 0) ;\n.a { color: $base; }\n",
         {{"base", RGB(0x33, 0x66, 0xCC)}, {"link", RGB(0x33, 0x66, 0xCC)}, {"accent", RGB(255, 0, 0)}}},
        {"LESS with at-rules and functions",
         &ReadStyleSheetAs<TStyleSheetDialect::Less>,
         "@import (reference) \"x.less\";\n@media (min-width: 10px) { .a { b: c; } }\n"
         "@brand: hsl(0, 100%, 50%); // Brand\n@dark: darken(@brand, 10%);\n@alias: @brand;\n",
         {{"Brand", RGB(255, 0, 0)}, {"alias", RGB(255, 0, 0)}}},
        {"Tailwind 4 theme beside other custom properties",
         &ReadStyleSheetAs<TStyleSheetDialect::Tailwind>,
         "@import \"tailwindcss\";\n:root { --color-outside: #111111; }\n"
         "@theme {\n  --color-*: initial;\n  --font-sans: Inter, sans-serif;\n"
         "  --color-brand-500: #0000ff;\n  --color-link: var(--color-brand-500);\n}\n",
         {{"brand-500", RGB(0, 0, 255)}, {"link", RGB(0, 0, 255)}}},
        {"custom properties of any rule",
         &ReadStyleSheetAs<TStyleSheetDialect::CssProperties>,
         ":root { --a: #fff; --space: 4px; }\n.dark { --b: rgb(0 0 0) !important }\n",
         {{"a", RGB(255, 255, 255)}, {"b", RGB(0, 0, 0)}}},
        {"tokens: nested groups, an inherited type, a reference, an older string value",
         &ReadDesignTokens,
         R"({"brand": {"$type": "color",
               "blue": {"500": {"$value": {"colorSpace": "srgb", "components": [0, 0.4, 0.8]}},
                        "link": {"$value": "{brand.blue.500}"}},
               "gap": {"$type": "dimension", "$value": {"value": 4, "unit": "px"}}},
             "old": {"$value": "#ff0000", "$type": "color"}})",
         {{"old", RGB(255, 0, 0)}, {"500", RGB(0, 102, 204)}, {"link", RGB(0, 102, 204)}}},
        {"Android resources of every colour form",
         &ReadAndroidColors,
         "<resources><string name=\"app\">A</string>\n"
         "<color name=\"a\">#f00</color>\n<color name=\"b\">#80ff0000</color>\n"
         "<color name=\"c\">#8F00</color>\n<item name=\"d\" type=\"color\">#00ff00</item>\n"
         "<color name=\"e\">@color/d</color>\n<color name=\"f\">?attr/x</color></resources>",
         {{"a", RGB(255, 0, 0)},
          {"b", RGB(255, 0, 0)},
          {"c", RGB(255, 0, 0)},
          {"d", RGB(0, 255, 0)},
          {"e", RGB(0, 255, 0)}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TPaletteFileRead read = c.Read(c.Text);
        ASSERT_EQ(read.Status, TStatus::Ok);
        std::vector<std::pair<std::string, TColor>> got;
        for (const TSwatchGroup& group : read.Groups)
            for (const TColorItem& item : group.Colors) got.emplace_back(item.Name, item.Color);
        EXPECT_EQ(got, c.Expected);
    }
}

TEST(CodeFormats, TokenGroupsBecomePalettesNamedByTheirPath)
{
    const TPaletteFileRead read =
        ReadDesignTokens(R"({"top": {"$value": "#000"}, "a": {"b": {"x": {"$type": "color", "$value": "#fff"}}}})");
    ASSERT_EQ(read.Groups.size(), 2u);
    EXPECT_FALSE(read.Groups[0].Grouped);  // the tokens outside any group come first
    EXPECT_EQ(read.Groups[1].Name, "a.b");
}

TEST(CodeFormats, OtherFilesAreRefusedAndDamageIsTold)
{
    struct TCase {
        const char* What;
        TPaletteFileReader Read;
        std::string Text;
        TStatus Expected;
    };
    const TCase cases[] = {
        {"Sass without colours", &ReadStyleSheetAs<TStyleSheetDialect::Scss>, "$gap: 4px;", TStatus::NotThisFormat},
        {"an unclosed comment", &ReadStyleSheetAs<TStyleSheetDialect::Scss>, "$a: #fff; /* x", TStatus::Damaged},
        {"JSON that is not tokens", &ReadDesignTokens, R"({"a": [1, 2]})", TStatus::NotThisFormat},
        {"broken JSON", &ReadDesignTokens, R"({"a": {"$value": "#fff")", TStatus::NotThisFormat},
        {"nesting no palette needs", &ReadDesignTokens, std::string(100000, '['), TStatus::NotThisFormat},
        {"another XML document", &ReadAndroidColors, "<Palette_Data/>", TStatus::NotThisFormat},
        {"resources cut short", &ReadAndroidColors, "<resources><color name=\"a\">#fff</color><col", TStatus::Damaged},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(c.Read(c.Text).Status, c.Expected);
    }
}

TEST(CodeFormats, MarksTellTheFormatsApartFromOtherFiles)
{
    using D = TStyleSheetDialect;
    struct TCase {
        const char* What;
        std::string Head;
        bool Css, Tailwind, Scss, Less, Tokens;
    };
    const TCase cases[] = {
        {"custom properties", ":root {\n  --a: #fff;\n}", true, false, false, false, false},
        {"a Tailwind theme", "@import \"tailwindcss\";\n@theme { --color-a: #fff; }", false, true, false, false, false},
        {"Sass", "// x\n$a : #fff;", false, false, true, false, false},
        {"LESS", "@a: #fff;", false, false, false, true, false},
        {"a LESS at-rule alone", "@media (x: y) {}", false, false, false, false, false},
        {"design tokens", " {\"a\": {\"$value\": \"#fff\"}}", false, false, false, false, true},
        // An archive's bytes may hold "--" before a colon anywhere.
        {"a zip archive", std::string("PK\x03\x04\0\0 --a: b\0", 14), false, false, false, false, false},
        {"a long option in prose", "use the--verbose: flag", false, false, false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(HasStyleSheetMark(D::CssProperties, c.Head), c.Css);
        EXPECT_EQ(HasStyleSheetMark(D::Tailwind, c.Head), c.Tailwind);
        EXPECT_EQ(HasStyleSheetMark(D::Scss, c.Head), c.Scss);
        EXPECT_EQ(HasStyleSheetMark(D::Less, c.Head), c.Less);
        EXPECT_EQ(HasDesignTokensMark(c.Head), c.Tokens);
    }
    EXPECT_TRUE(HasAndroidColorsMark("<?xml version=\"1.0\"?>\n<!-- x -->\n<resources>"));
    EXPECT_FALSE(HasAndroidColorsMark("<Palette_Data>"));
}

}  // namespace
}  // namespace varnel
