#include <gtest/gtest.h>

#include <string>

#include "color/colorforms.h"
#include "color/colortext.h"
#include "color/cssnames.h"

namespace varnel {
namespace {

// Published figures, written with the places the forms keep: CSS quotes red as
// oklch(62.8% 0.2577 29.23); green (#008000) is OKLCH 0.51975 0.17686 142.495;
// rebeccapurple is hsl(270 50% 40%); white is lab(100 0 0) in CIE Lab.
TEST(ColorForms, WriteThePublishedFigures)
{
    struct TCase {
        TColorForm Form;
        TColor Color;
        const char* Want;
    };
    const TColor rebecca = RGB(0x66, 0x33, 0x99);
    const TCase cases[] = {
        {TColorForm::Oklch, RGB(255, 0, 0), "oklch(62.8% 0.25768 29.23)"},
        {TColorForm::Oklch, RGB(0, 128, 0), "oklch(51.98% 0.17686 142.5)"},
        {TColorForm::Lab, clWhite, "lab(100 0 0)"},
        {TColorForm::Hsl, rebecca, "hsl(270 50% 40%)"},
        {TColorForm::Hsv, rebecca, "hsv(270 66.7% 60%)"},
        {TColorForm::Cmyk, rebecca, "cmyk(33.3% 66.7% 0% 40%)"},
        {TColorForm::Lch, clWhite, "lch(100 0 0)"},
        {TColorForm::Oklch, clBlack, "oklch(0% 0 0)"},
        {TColorForm::NearestName, rebecca, "rebeccapurple"},
        // Only the plain colour counts: a stray top byte changes nothing.
        {TColorForm::Hsl, static_cast<TColor>(0x7F000000) | rebecca, "hsl(270 50% 40%)"},
    };
    for (const TCase& c : cases) EXPECT_EQ(ColorFormText(c.Form, c.Color), c.Want);
}

// A line copied from the report view or the picker and pasted anywhere a colour is typed
// must give back the same colour: the places kept are enough for every 8-bit colour.
TEST(ColorForms, CssFormsReadBackAsTheSameColour)
{
    const auto check = [](TColor color) {
        for (TColorForm form : {TColorForm::Hsl, TColorForm::Lab, TColorForm::Lch, TColorForm::Oklch}) {
            const std::string text = ColorFormText(form, color);
            const auto parsed = ParseColorText(text);
            ASSERT_TRUE(std::holds_alternative<TColor>(parsed)) << text;
            EXPECT_EQ(std::get<TColor>(parsed), color) << text;
        }
    };
    for (const TNamedColor& named : CssNamedColors()) check(named.Color);
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) check(RGB(r, g, b));
}

}  // namespace
}  // namespace varnel
