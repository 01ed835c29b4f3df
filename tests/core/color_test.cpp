#include <gtest/gtest.h>

#include "color/defaultcolorname.h"
#include "palette/color.h"

namespace varnel {
namespace {

struct TFormCase {
    TColor Color;
    const char* Html;
    const char* Photoshop;
    const char* Windows;
};

TEST(ColorForms, ThreeColumnFormsPutRedFirst)
{
    // 86, 52, 18 is 0x56, 0x34, 0x12, so a red and blue mix-up would give 123456. The last row,
    // with blue 10, shows that hexadecimal pads each channel to two digits while the decimal form
    // does not pad.
    const TFormCase cases[] = {
        {RGB(255, 0, 0), "#FF0000", "FF0000", "255,0,0"}, {RGB(86, 52, 18), "#563412", "563412", "86,52,18"},
        {clBlack, "#000000", "000000", "0,0,0"},          {clWhite, "#FFFFFF", "FFFFFF", "255,255,255"},
        {RGB(0, 0, 10), "#00000A", "00000A", "0,0,10"},
    };
    for (const TFormCase& c : cases) {
        SCOPED_TRACE(c.Html);
        EXPECT_EQ(ColorToHtmlRGB(c.Color), c.Html);
        EXPECT_EQ(ColorToPhotoshopRGB(c.Color), c.Photoshop);
        EXPECT_EQ(ColorToWindowsRGB(c.Color), c.Windows);
    }
}

TEST(ColorForms, SwapRBDropsTheTopByte)
{
    EXPECT_EQ(SwapRB(0x00123456), 0x00563412);
    // Two swaps restore the value only because its top byte is already zero.
    EXPECT_EQ(SwapRB(SwapRB(0x00ABCDEF)), 0x00ABCDEF);
    // A system colour must be resolved first: unresolved, its index reads as blue 5.
    EXPECT_EQ(GetBValue(SwapRB(clWindow)), 5);
    EXPECT_EQ(GetRValue(SwapRB(clWindow)), 0);
}

TEST(ColorForms, DefaultNameAndClipboardByOption)
{
    const TColor red = RGB(255, 0, 0);
    EXPECT_EQ(DefaultColorName(red, 0), "#FF0000");
    EXPECT_EQ(DefaultColorName(red, 1), "FF0000");
    EXPECT_EQ(DefaultColorName(red, 2), "(255,0,0)");
    // The nearest colour name: a CSS keyword for its own colour, else the closest list name.
    EXPECT_EQ(DefaultColorName(red, kDefaultCaptionNearestName), "red");
    EXPECT_EQ(DefaultColorName(RGB(0xC9, 0x3F, 0x39), kDefaultCaptionNearestName), "100 Mph");
    EXPECT_EQ(DefaultColorName(red, 7), std::nullopt);
    EXPECT_EQ(DefaultColorName(red, -1), std::nullopt);

    const TColor orange = RGB(255, 128, 0);
    // The numbering differs from DefaultColorName: here 0 gives no text and 1 is the form with #,
    // which is option 0 there.
    EXPECT_EQ(ClipboardColorText(orange, 0), std::nullopt);
    EXPECT_EQ(ClipboardColorText(orange, 1), "#FF8000");
    EXPECT_EQ(ClipboardColorText(orange, 2), "FF8000");
    EXPECT_EQ(ClipboardColorText(orange, 3), "(255,128,0)");
    EXPECT_EQ(ClipboardColorText(orange, 4), std::nullopt);
}

TEST(ColorForms, ReadsHexadecimalText)
{
    struct TCase {
        const char* Text;
        std::optional<TColor> Expected;
    };
    const TCase cases[] = {
        {"ff8000", RGB(255, 128, 0)},
        {"FF8000", RGB(255, 128, 0)},
        {"1FF8000", RGB(255, 128, 0)},  // digits beyond the sixth do not reach the colour
        {"FFFFFFFF", clWhite},
        {"F", RGB(0, 0, 15)},
        {"", std::nullopt},
        {"12 34", std::nullopt},
        {"123456789", std::nullopt},  // nine digits overflow the integer
        {"-1", std::nullopt},
        {"$FF", std::nullopt},
        {"0x12", std::nullopt},
        {"GG0000", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto result = HexToColor(c.Text);
        if (c.Expected) {
            // This must be an ASSERT: std::get on the other alternative would throw.
            ASSERT_TRUE(std::holds_alternative<TColor>(result));
            EXPECT_EQ(std::get<TColor>(result), *c.Expected);
        } else {
            ASSERT_TRUE(std::holds_alternative<THexColorError>(result));
            // The message puts $ before the text as typed, so "$FF" is reported as '$$FF' and
            // empty text as '$'.
            EXPECT_EQ(std::get<THexColorError>(result).Message,
                      std::string("'$") + c.Text + "' is not a valid integer value");
        }
    }
}

// Blanks around the name are trimmed before the value is added. The match with the value is
// case-sensitive, so "#ff6347" is followed by "#FF6347".
TEST(ColorForms, AccessibleNameSaysTheNameAndTheValue)
{
    const struct {
        const char* Name;
        const char* Spoken;
    } cases[] = {
        {"Tomato", "Tomato, #FF6347"},   {"  Tomato red ", "Tomato red, #FF6347"}, {"", "#FF6347"}, {" \t", "#FF6347"},
        {"#FF6347", "#FF6347"},  // named by its value: said once
        {"#ff6347", "#ff6347, #FF6347"},
    };
    for (const auto& c : cases) EXPECT_EQ(AccessibleColorName(c.Name, RGB(255, 99, 71)), c.Spoken) << c.Name;
}

}  // namespace
}  // namespace varnel
