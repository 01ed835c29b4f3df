// The sample palettes shipped with the program hold what their names promise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "formats/aco.h"

namespace varnel {
namespace {

TAcoReadResult ReadSample(const char* name)
{
    // The samples are read from the source tree, so the working directory of the test run does not
    // matter.
    const std::filesystem::path path = std::filesystem::path(VARNEL_SOURCE_DIR) / "data" / "Samples" / name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    const std::string bytes = out.str();
    // A missing file also ends up here as empty bytes. The failure names the path but does not
    // stop the caller, because an ASSERT cannot be used in a function that returns a value.
    EXPECT_FALSE(bytes.empty()) << path;
    return ReadACO({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

TEST(Samples, WebSafeIsTheWholeCube)
{
    const TAcoReadResult r = ReadSample("Web Safe.aco");
    EXPECT_EQ(r.Stop, TAcoStop::Complete);
    std::set<TColor> seen;
    for (const TColorItem& c : r.Colors) {
        // 0x33 is 51 and 255 is 5 * 51, so a channel has six possible levels and the cube 6 * 6 *
        // 6 = 216 colours. With 216 entries and 216 distinct ones below, each occurs exactly once.
        for (int channel : {GetRValue(c.Color), GetGValue(c.Color), GetBValue(c.Color)}) EXPECT_EQ(channel % 0x33, 0);
        EXPECT_EQ(c.Name, "");  // the user's default naming applies
        seen.insert(c.Color);
    }
    EXPECT_EQ(r.Colors.size(), 216u);
    EXPECT_EQ(seen.size(), 216u);
}

TEST(Samples, GrayRampRunsFromWhiteToBlack)
{
    const TAcoReadResult r = ReadSample("Gray Ramp.aco");
    // Stops the test before front() and back() are called on an empty list.
    ASSERT_GE(r.Colors.size(), 3u);
    EXPECT_EQ(r.Colors.front().Color, clWhite);
    EXPECT_EQ(r.Colors.back().Color, clBlack);
    for (std::size_t i = 1; i < r.Colors.size(); ++i) {
        const TColor c = r.Colors[i].Color;
        EXPECT_EQ(GetRValue(c), GetGValue(c));
        EXPECT_EQ(GetGValue(c), GetBValue(c));
        // Comparing red is enough, since the three channels were just found equal. The strict
        // comparison also rejects a repeated grey.
        EXPECT_LT(GetRValue(c), GetRValue(r.Colors[i - 1].Color));
    }
}

TEST(Samples, CssColoursCarryTheirNames)
{
    const TAcoReadResult r = ReadSample("CSS Named Colors.aco");
    std::map<std::string, TColor> byName;
    // A repeated name would overwrite its earlier entry and leave the map smaller than the list.
    for (const TColorItem& c : r.Colors) byName[c.Name] = c.Color;
    EXPECT_EQ(r.Colors.size(), 148u);
    EXPECT_EQ(byName.size(), 148u);
    // operator[] inserts a name it does not find, so the map's size has to be checked before these
    // lookups.
    EXPECT_EQ(byName["rebeccapurple"], RGB(0x66, 0x33, 0x99));
    EXPECT_EQ(byName["cornflowerblue"], RGB(0x64, 0x95, 0xED));
    EXPECT_EQ(byName["gray"], byName["grey"]);
    EXPECT_EQ(byName["aqua"], byName["cyan"]);
}

TEST(Samples, HangulNamesSurviveTheFile)
{
    const TAcoReadResult r = ReadSample("Hangul Colors.aco");
    ASSERT_FALSE(r.Colors.empty());
    EXPECT_EQ(r.Colors[0].Name, "빨강");
    EXPECT_EQ(r.Colors[0].Color, RGB(255, 0, 0));
    for (const TColorItem& c : r.Colors) {
        ASSERT_FALSE(c.Name.empty());
        // The cast matters where char is signed: the first byte of "빨강" is 0xEB, which would
        // otherwise compare as a negative number.
        EXPECT_GE(static_cast<unsigned char>(c.Name[0]), 0xE0) << c.Name;  // a Hangul syllable first
    }
}

}  // namespace
}  // namespace varnel
