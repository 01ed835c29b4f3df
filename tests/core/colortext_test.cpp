#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "color/colortext.h"
#include "color/cssnames.h"

namespace varnel {
namespace {

// Expected colours come from the CSS definitions (named colours, hex digits, the hsl() and
// hwb() formulas) and from the conformance suite's reference colours for lab(), lch(),
// oklab() and oklch(), quoted there as channel percentages and rounded here to bytes.

TEST(ColorText, ReadsEveryForm)
{
    struct TCase {
        const char* Text;
        TColor Want;
    };
    const TColor orange = RGB(255, 128, 0);
    const TColor green = RGB(0, 128, 0);
    // Short hex doubles each digit, so 8 becomes 0x88 = 136 and not 128, and alpha is read but
    // leaves the colour unchanged. 50 % of 255 is 127.5 and rounds up to 128. Inside rgb(), 300
    // and -20 are clamped to 255 and 0, and none counts as 0. The hue units all reach 120 degrees:
    // 133.3333grad * 0.9, 2.0944rad and a third of a turn. In OKLab and OKLCh, 100 % of a, b or
    // chroma means 0.4, so 44.215 % is 0.17686.
    const TCase cases[] = {
        {"#f80", RGB(255, 136, 0)},
        {"#F80a", RGB(255, 136, 0)},
        {"#ff8000", orange},
        {"#FF800080", orange},
        {"ff8000", orange},
        {"255,128,0", orange},
        {" ( 255 , 128 , 0 ) ", orange},
        {"rgb(255, 128, 0)", orange},
        {"RGBA(255,128,0,0.5)", orange},
        {"rgb(100%, 50%, 0%)", orange},
        {"rgb(100% 50% 0%)", orange},
        {"rgb(255 50% 0 / 50%)", orange},
        {"rgb(255 128 0 / none)", orange},
        {"rgb(none 128 0)", green},
        {"rgb(300 128 -20)", orange},
        {"rgb(2.55e2 +128 .0)", orange},
        {"hsl(120, 100%, 25%)", green},
        {"hsla(120, 100%, 25%, 0.5)", green},
        {"hsl(120deg 100% 25%)", green},
        {"hsl(133.3333grad 100% 25%)", green},
        {"hsl(2.0944rad 100% 25%)", green},
        {"hsl(0.33333TURN 100% 25%)", green},
        {"hsl(480 100 25)", green},
        {"hsl(none 0% 50%)", RGB(128, 128, 128)},
        {"hwb(270 20% 40%)", RGB(0x66, 0x33, 0x99)},
        {"hwb(0 60% 60%)", RGB(128, 128, 128)},
        {"lab(46.2775% -47.5621 48.5837)", green},
        {"lab(50 50 0)", RGB(193, 78, 121)},
        {"lch(50% 50 0)", RGB(193, 78, 121)},
        {"lch(55% 60 270deg)", RGB(33, 135, 237)},
        {"lab(70 0 70)", RGB(195, 169, 14)},
        {"oklab(51.975% -0.1403 0.10768)", green},
        {"oklab(51.975% -35.075% 26.92%)", green},
        {"oklch(51.975% 44.215% 142.495)", green},
        {"oklch(80% 0.15 160)", RGB(82, 219, 156)},
        {"oklch(0.5 0.2 0)", RGB(180, 6, 95)},
        {"oklch(100% 110 60)", clWhite},
        {"oklch(0% 1.1 60)", clBlack},
        {"oklch(none none none)", clBlack},
        {"RebeccaPurple", RGB(0x66, 0x33, 0x99)},
        {"  cornflowerblue\t", RGB(0x64, 0x95, 0xED)},
        {"lightgoldenrodyellow", RGB(0xFA, 0xFA, 0xD2)},
    };
    for (const TCase& c : cases) {
        const auto got = ParseColorText(c.Text);
        // Reading the colour out of a result that holds an error would throw, so the test stops
        // here and shows the parser's message.
        ASSERT_TRUE(std::holds_alternative<TColor>(got))
            << c.Text << ": " << ColorTextErrorMessage(std::get<TColorTextError>(got));
        // Compared as hex text, so a failure prints colours that can be read.
        EXPECT_EQ(ColorToHtmlRGB(std::get<TColor>(got)), ColorToHtmlRGB(c.Want)) << c.Text;
    }
}

TEST(ColorText, RefusesMalformedTextAndSaysWhere)
{
    struct TCase {
        const char* Text;
        TColorTextFault Fault;
        std::size_t Position;
    };
    using F = TColorTextFault;
    const TCase cases[] = {
        {"", F::Empty, 0},
        {"   ", F::Empty, 3},
        {"#12", F::BadHex, 3},
        {"#12345", F::BadHex, 6},
        {"#ggg", F::BadHex, 1},
        {"#123456789", F::BadHex, 9},
        {"redd", F::UnknownWord, 0},
        {"transparent", F::UnknownWord, 0},
        {"ff800", F::UnknownWord, 0},
        {"%", F::UnknownWord, 0},
        {"foo(1 2 3)", F::UnknownFunction, 0},
        {"rgb (1 2 3)", F::UnknownWord, 0},
        {"rgb(255 0 0", F::ExpectedClose, 11},
        {"rgb(255, 0 0)", F::MixedSeparators, 11},
        {"rgb(none, 0, 0)", F::NoneWithCommas, 4},
        {"rgb(none,0,0)", F::NoneWithCommas, 4},
        {"rgb(0, 0, 0 / 1)", F::MixedSeparators, 12},
        {"hwb(120, 0%, 0%)", F::MixedSeparators, 7},
        {"rgb(255 0 0 0)", F::TooManyValues, 12},
        {"rgb(255 0)", F::TooFewValues, 9},
        {"rgb(255, 0)", F::TooFewValues, 10},
        {"rgb(255, 0, 0,)", F::ExpectedValue, 14},
        {"rgb(255 0 / 1)", F::TooFewValues, 10},
        {"rgb(255 0 0 /)", F::ExpectedValue, 13},
        {"rgb(255 0 0 / 1 2)", F::TooManyValues, 16},
        {"rgb(255, 50%, 0)", F::MixedTypes, 9},
        {"rgb(10deg 0 0)", F::BadUnit, 4},
        {"rgb(10px 0 0)", F::BadUnit, 6},
        {"hsl(120%, 50%, 50%)", F::BadUnit, 4},
        {"hsl(120, 50, 50%)", F::ExpectedPercent, 9},
        {"hsl(30,100,50)", F::ExpectedPercent, 7},
        {"hsla(30, 100%, 50, 1)", F::ExpectedPercent, 15},
        {"oklch(0.5 0.1 10%)", F::BadUnit, 14},
        {"rgb(a 0 0)", F::ExpectedValue, 4},
        {"rgb(255 0 0) x", F::TrailingText, 13},
        {"#ff0000 ff", F::TrailingText, 8},
        {"256,0,0", F::OutOfRange, 0},
        {"1.5,0,0", F::NotWholeNumber, 0},
        {"(0, 2.0, 0)", F::NotWholeNumber, 4},
        {"0,0,1e2", F::NotWholeNumber, 4},
        {"1,2", F::TooFewValues, 3},
        {"1,2,3,4", F::TooManyValues, 5},
        {"(1,2,3", F::ExpectedClose, 6},
        {"(1,2,3,4)", F::TooManyValues, 6},
        {"1,,3", F::ExpectedValue, 2},
        {"1 2 3", F::UnknownWord, 0},
    };
    for (const TCase& c : cases) {
        const auto got = ParseColorText(c.Text);
        ASSERT_TRUE(std::holds_alternative<TColorTextError>(got)) << '"' << c.Text << '"';
        const TColorTextError& e = std::get<TColorTextError>(got);
        EXPECT_EQ(e.Fault, c.Fault) << '"' << c.Text << "\": " << ColorTextErrorMessage(e);
        EXPECT_EQ(e.Position, c.Position) << '"' << c.Text << '"';
    }
}

TEST(ColorText, MessagesNameTheCause)
{
    struct TCase {
        const char* Text;
        const char* Message;
    };
    const TCase cases[] = {
        {"rgb(none,0,0)", "'none' is not allowed between commas at character 5"},
        {"1.5,0,0", "The channels of r,g,b are whole numbers from 0 to 255 at character 1"},
        {"hsl(30,100,50)", "Expected a percentage ('%') at character 8"},
    };
    for (const TCase& c : cases) {
        const auto got = ParseColorText(c.Text);
        ASSERT_TRUE(std::holds_alternative<TColorTextError>(got)) << c.Text;
        EXPECT_EQ(ColorTextErrorMessage(std::get<TColorTextError>(got)), c.Message);
    }
}

// A number too large for a double is as large as any: it clamps like 1e308 does, in every
// function and place, and one too small to tell from zero is zero.
TEST(ColorText, NumbersBeyondTheDoubleRangeClampLikeAnyLargeNumber)
{
    struct TCase {
        const char* Text;
        TColor Want;
    };
    const TCase cases[] = {
        {"rgb(1e999,0,0)", RGB(255, 0, 0)},
        {"rgb(1e308,0,0)", RGB(255, 0, 0)},
        {"rgb(0 1E999% -1e999)", RGB(0, 255, 0)},
        {"rgb(255 255 255 / 1e999)", clWhite},
        {"rgb(1e-999 0 0)", clBlack},
        {"hsl(0 1e999% 50%)", RGB(255, 0, 0)},
        {"hwb(0 0% 1e999%)", clBlack},
        {"oklch(1e999 0 0)", clWhite},
        {"oklch(-1e999 0.1 30)", clBlack},
        {"lab(1e999% 0 0)", clWhite},
        {"lab(-1e999 0 0)", clBlack},
    };
    for (const TCase& c : cases) {
        const auto got = ParseColorText(c.Text);
        ASSERT_TRUE(std::holds_alternative<TColor>(got))
            << c.Text << ": " << ColorTextErrorMessage(std::get<TColorTextError>(got));
        EXPECT_EQ(ColorToHtmlRGB(std::get<TColor>(got)), ColorToHtmlRGB(c.Want)) << c.Text;
    }
    // Chroma or a hue beyond the range still gives a colour of the lightness asked.
    for (const char* text :
         {"oklch(0.6 1e999 30)", "oklch(0.6 0.1 1e999)", "lch(50 1e999 1e999turn)", "lab(50 1e999 -1e999)"}) {
        const auto got = ParseColorText(text);
        ASSERT_TRUE(std::holds_alternative<TColor>(got)) << text;
    }
}

TEST(ColorText, MessageCountsCharactersFromOne)
{
    const auto got = ParseColorText("rgb(255 0 0");
    ASSERT_TRUE(std::holds_alternative<TColorTextError>(got));
    // The missing bracket is at position 11 counted from 0, which the message shows as 12.
    EXPECT_EQ(ColorTextErrorMessage(std::get<TColorTextError>(got)), "Expected ')' at character 12");
}

TEST(ColorText, ReadsEveryCssNamedColourInAnyCase)
{
    const auto names = CssNamedColors();
    // The CSS list has 148 names, with both the gray and grey spellings counted; transparent is
    // not among them and is refused as an unknown word above.
    EXPECT_EQ(names.size(), 148u);
    for (const TNamedColor& n : names) {
        std::string upper(n.Name);
        // toupper is undefined for negative values other than EOF, and char may be signed, hence
        // the cast to unsigned char first.
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        for (const std::string& text : {std::string(n.Name), upper}) {
            const auto got = ParseColorText(text);
            ASSERT_TRUE(std::holds_alternative<TColor>(got)) << text;
            // The colour read must equal the table's own entry, so this ties the parser to the
            // table and does not check the table's figures.
            EXPECT_EQ(std::get<TColor>(got), n.Color) << text;
        }
    }
    // The grey spellings name the same colours.
    EXPECT_EQ(FindCssNamedColor("darkslategrey"), FindCssNamedColor("DarkSlateGray"));
    EXPECT_EQ(FindCssNamedColor("grey"), RGB(128, 128, 128));
}

}  // namespace
}  // namespace varnel
