// The command line's contrast and simulate commands: what they print, and how they fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "language/vlanguage.h"
#include "support/clirun.h"

namespace varnel::test {
namespace {

TEST(CliContrast, PlainAndJson)
{
    TTempDir dir;
    const TRun plain = RunCli(dir, {"contrast", "#777", "white"});
    EXPECT_EQ(plain.Status, 0) << plain.Err;
    EXPECT_EQ(plain.Out, "WCAG 4.48:1  AA fail  AA large pass  AAA fail  AAA large fail  UI pass\n"
                         "APCA Lc 71.11 (content text, not body)\n");
    const TRun json = RunCli(dir, {"contrast", "--json", "rgb(255 255 255)", "#000"});
    EXPECT_EQ(json.Status, 0) << json.Err;
    EXPECT_EQ(json.Out, "{\"wcag\": 21.00, \"apca\": -107.88, \"aa\": true, \"aa_large\": true, \"aaa\": true, "
                        "\"aaa_large\": true, \"ui\": true}\n");
}

// A translucent colour is measured as it is seen: text blended over the background, a
// background over white. #00000077 over white is #888888, one of APCA's own test pairs.
TEST(CliContrast, TranslucentColoursAreMeasuredAsSeen)
{
    TTempDir dir;
    const TRun faint = RunCli(dir, {"contrast", "rgb(0 0 0 / 0.1)", "white"});
    EXPECT_EQ(faint.Status, 0) << faint.Err;
    EXPECT_EQ(faint.Out.substr(0, faint.Out.find('\n')),
              "WCAG 1.25:1  AA fail  AA large fail  AAA fail  AAA large fail  UI fail");
    EXPECT_NE(faint.Out.find("text #E6E6E6 on #FFFFFF"), std::string::npos) << faint.Out;

    const TRun grey = RunCli(dir, {"contrast", "--json", "#00000077", "#fff"});
    EXPECT_EQ(grey.Status, 0) << grey.Err;
    EXPECT_NE(grey.Out.find("\"wcag\": 3.54, \"apca\": 63.06"), std::string::npos) << grey.Out;
    EXPECT_NE(grey.Out.find("\"text_seen\": \"#888888\", \"background_seen\": \"#FFFFFF\""), std::string::npos)
        << grey.Out;

    // The background is laid on white first, and the text over what that gives.
    const TRun onGrey = RunCli(dir, {"contrast", "white", "#00000077"});
    EXPECT_NE(onGrey.Out.find("APCA Lc -68.54"), std::string::npos) << onGrey.Out;
    EXPECT_NE(onGrey.Out.find("text #FFFFFF on #888888"), std::string::npos) << onGrey.Out;
}

// The command line names a contrast's use with the words the window's English shows, as the
// shipped English language file gives them; greys on white cover every APCA band.
TEST(CliContrast, NamesTheUseAsTheEnglishWindowDoes)
{
    TTempDir dir;
    TVLanguage english(VARNEL_SOURCE_DIR "/data");
    english.SetFileName("English.dat");
    // APCA's bands of use, from the least Lc each asks for.
    struct TBand {
        double From;
        const char* Key;
    };
    const TBand bands[] = {{90, "msgApcaBodyText"},  {75, "msgApcaContentText"}, {60, "msgApcaText"},
                           {45, "msgApcaLargeText"}, {30, "msgApcaSpotText"},    {15, "msgApcaNonText"},
                           {-1, "msgApcaInvisible"}};
    std::set<std::string> seen;
    for (const char* grey : {"#000", "#555", "#777", "#888", "#999", "#aaa", "#bbb", "#ccc", "#ddd", "#eee", "#fff"}) {
        SCOPED_TRACE(grey);
        const TRun run = RunCli(dir, {"contrast", grey, "#fff"});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::size_t at = run.Out.find("APCA Lc ");
        ASSERT_NE(at, std::string::npos) << run.Out;
        const double lc = std::abs(std::strtod(run.Out.c_str() + at + 8, nullptr));
        const TBand* band = bands;
        while (lc < band->From) ++band;
        seen.insert(band->Key);
        EXPECT_NE(run.Out.find("(" + english.GetMessage(band->Key) + ")\n"), std::string::npos)
            << band->Key << " at Lc " << lc << ": " << run.Out;
    }
    EXPECT_EQ(seen.size(), std::size(bands));
}

TEST(CliSimulate, OneColourPerLine)
{
    TTempDir dir;
    const TRun run = RunCli(dir, {"simulate", "--cvd", "deutan", "#ff0000", "rgb(0 0 255)"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "#A39000\n#003DFB\n");
    // The options are accepted in either order, and a severity between 0 and 1 gives a partial
    // shift.
    const TRun half = RunCli(dir, {"simulate", "--severity", "0.5", "--cvd", "protan", "red"});
    EXPECT_EQ(half.Out, "#B45600\n");
}

TEST(CliAccess, MistakesAndBadColours)
{
    TTempDir dir;
    struct TCase {
        std::vector<std::string> Args;
        int Status;
        const char* ErrorPart;
    };
    // Status 1 means an argument in the right place is not a colour; status 2 means the command
    // line itself is wrong, by a missing argument or an option value out of range.
    const TCase cases[] = {
        {{"contrast", "#12345", "#fff"}, 1, "'#12345' is not a colour"},
        {{"contrast", "#fff"}, 2, "contrast takes"},
        {{"simulate", "--cvd", "red", "#fff"}, 2, "--cvd takes"},
        {{"simulate", "--cvd", "tritan", "--severity", "2", "#fff"}, 2, "--severity takes"},
        {{"simulate", "--cvd", "tritan"}, 2, "at least one colour"},
        {{"simulate", "--cvd", "tritan", "#fff", "nocolour"}, 1, "'nocolour' is not a colour"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunCli(dir, c.Args);
        // Naming the second argument needs at least two in every case.
        EXPECT_EQ(run.Status, c.Status) << c.Args[1];
        EXPECT_NE(run.Err.find(c.ErrorPart), std::string::npos) << run.Err;
    }
}

}  // namespace
}  // namespace varnel::test
