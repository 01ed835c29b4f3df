// The colours of a pasted or dropped text.
#include <gtest/gtest.h>

#include "color/colorlist.h"

namespace varnel {
namespace {

using TFound = std::vector<TFoundColor>;

// Values from CSS Color 4: #12a4e7 is rgb(18 164 231); rebeccapurple is #663399;
// hsl(120 100% 25%) is #008000, the keyword green.
constexpr TColor kSky = RGB(0x12, 0xA4, 0xE7);
constexpr TColor kRed = RGB(250, 10, 20);
constexpr TColor kRebecca = RGB(0x66, 0x33, 0x99);
constexpr TColor kGreen = RGB(0, 0x80, 0);

TEST(ColorList, ReadsEveryLineInOrder)
{
    struct TCase {
        const char* Text;
        TFound Expected;
    };
    const TCase cases[] = {
        {"#12a4e7\nrgb(250 10 20)", {{kSky, ""}, {kRed, ""}}},
        {"#12a4e7 rgb(250 10 20)\r\nrebeccapurple", {{kSky, ""}, {kRed, ""}, {kRebecca, ""}}},
        {"#12a4e7, #663399;hsl(120 100% 25%)", {{kSky, ""}, {kRebecca, ""}, {kGreen, ""}}},
        {"#12a4e7,#663399", {{kSky, ""}, {kRebecca, ""}}},
        {"12a4e7\r663399", {{kSky, ""}, {kRebecca, ""}}},  // CR-only line ends
        {"250,10,20 18,164,231", {{kRed, ""}, {kSky, ""}}},
        {"(250, 10, 20)", {{kRed, ""}}},
        {"rgb(250, 10, 20) hsl(120, 100%, 25%)", {{kRed, ""}, {kGreen, ""}}},
        // colour<TAB>name keeps the name, blanks and all.
        {"#12a4e7\tSky blue\n#663399\t Rebecca \n", {{kSky, "Sky blue"}, {kRebecca, "Rebecca"}}},
        // A GIMP palette: header and comments passed over, names kept.
        {"GIMP Palette\nName: Web\nColumns: 4\n#\n# two colours\n 18 164 231\tSky\n250  10  20 Warm red\n0 128 0\n",
         {{kSky, "Sky"}, {kRed, "Warm red"}, {kGreen, ""}}},
        // Prose and code: the colours in it, not its words.
        {"The sky is #12a4e7 and the rose red.", {{kSky, ""}}},
        {"  --accent: #12a4e7;\n  color:rgb(250 10 20);", {{kSky, ""}, {kRed, ""}}},
        {"{\"primary\": \"#12a4e7\", \"name\": \"sky\"}", {{kSky, ""}}},
        {"<Color Name=\"Sky\" Color=\"12A4E7\"/>", {{kSky, ""}}},
        {"red green", {{RGB(255, 0, 0), ""}, {kGreen, ""}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FindColorsInText(c.Text), c.Expected);
    }
}

TEST(ColorList, TextWithoutColoursGivesNone)
{
    for (const char* text : {"", "\n\n  \t\n", "hello world", "Total 3 items", "#12a4e", "rgb(250 10", "256,0,0",
                             "GIMP Palette\nName: empty\n#\n", "300 0 0 Too bright"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(FindColorsInText(text).empty());
    }
}

}  // namespace
}  // namespace varnel
