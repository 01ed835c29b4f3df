#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "color/colortext.h"
#include "formats/aco.h"
#include "formats/swatchexchange.h"
#include "support/appfixture.h"
#include "support/clirun.h"

namespace varnel::test {
namespace {

// Shared input that leaves out what the reader must fill in: a colour without a name, and a second
// page with neither name nor colours. It also holds lower-case hex, an escaped ampersand and a tab
// inside a name. Several tests need it to have three pages, since that is what a one-palette
// format refuses.
const std::string kPalettes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<Palette_Data>\r\n"
    "  <Palete Name=\"팔레트 1\" Color=\"FFEEDD\">\r\n"
    "    <Color Name=\"하늘색\" Color=\"87ceeb\"/>\r\n"
    "    <Color Color=\"FF8000\"/>\r\n"
    "  </Palete>\r\n"
    "  <Palete Color=\"000000\"/>\r\n"
    "  <Palete Name=\"A &amp; B\" Color=\"123456\"><Color Name=\"x\ty\" Color=\"000001\"/></Palete>\r\n"
    "</Palette_Data>\r\n";

class Cli : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so names such as out.xml can be used again in
    // another test without meeting its files.
    TTempDir Dir;
    // Returns the full path, ready to be passed as an argument.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        WriteFileBytes(Dir.File(name), bytes);
        return Dir.File(name);
    }
};

TEST_F(Cli, ListsColoursAndPagesAsTheProgramNamesThem)
{
    const std::string path = Write("p.xml", kPalettes);
    const TRun colours = RunCli(Dir, {"list", path});
    EXPECT_EQ(colours.Status, 0) << colours.Err;
    // The fields are page, position in the page, colour and name, both numbers from 0. Page 1 is
    // empty, so the listing goes from page 0 to page 2. The unnamed colour is listed under its hex
    // value, and the tab in the last name becomes a blank, as it would otherwise look like a field
    // separator.
    EXPECT_EQ(colours.Out, "0\t0\t87CEEB\t하늘색\n"
                           "0\t1\tFF8000\t#FF8000\n"
                           "2\t0\t000001\tx y\n");
    EXPECT_EQ(colours.Err, "");

    const TRun pages = RunCli(Dir, {"list", "--pages", path});
    EXPECT_EQ(pages.Status, 0) << pages.Err;
    // Here the fields are page, page colour, number of colours and name. The empty page does get a
    // line, with the default name.
    EXPECT_EQ(pages.Out, "0\tFFEEDD\t2\t팔레트 1\n"
                         "1\t000000\t0\tPalette\n"
                         "2\t123456\t1\tA & B\n");
}

TEST_F(Cli, RunningOutOfMemoryIsReportedNotAborted)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    // Millions of colours, read with far less memory than they take.
    std::string gpl = "GIMP Palette\n";
    for (int i = 0; i < 4'000'000; ++i) gpl += "255 0 0 red\n";
    const std::string path = Write("many.gpl", gpl);
    gpl.clear();
    gpl.shrink_to_fit();
    const std::string errPath = Dir.File("cli.err");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const rlimit memory{300u << 20, 300u << 20};
        ::setrlimit(RLIMIT_AS, &memory);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int out = ::open("/dev/null", O_WRONLY);
        ::dup2(err, 2);
        ::dup2(out, 1);
        std::string cli = VARNEL_CLI, list = "list", file = path;
        char* argv[] = {cli.data(), list.data(), file.data(), nullptr};
        ::execv(VARNEL_CLI, argv);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ": " << ReadFileBytes(errPath);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadFileBytes(errPath), "varnel-palette-cli: not enough memory\n");
}

TEST_F(Cli, ListsColoursThroughACopyTemplate)
{
    const std::string path = Write("p.xml", kPalettes);
    // A template replaces the whole line, so page and position are gone, but names are still
    // cleaned: the tab in the last one is a blank here too.
    const TRun run = RunCli(Dir, {"list", "--template", "{name}: rgb({r} {g} {b})", path});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "하늘색: rgb(135 206 235)\n"
                       "#FF8000: rgb(255 128 0)\n"
                       "x y: rgb(0 0 1)\n");

    const TRun bad = RunCli(Dir, {"list", "--template", "rgb({r} {q} {b})", path});
    EXPECT_EQ(bad.Status, 2);
    // Characters count from 1 and the position is that of the opening brace: "rgb({r} " takes the
    // first eight. The template is refused before any line is printed, although the file is good.
    EXPECT_NE(bad.Err.find("Unknown field 'q' at character 9"), std::string::npos) << bad.Err;
    EXPECT_EQ(bad.Out, "");
}

// The numbers of a JSON array after "key":[ in one line of output.
std::vector<double> JsonNumbers(const std::string& line, const std::string& key)
{
    std::vector<double> out;
    // The opening quote is part of the search, so "lab" is not found inside "oklab".
    std::size_t at = line.find("\"" + key + "\":[");
    // A missing key gives an empty result, which the caller's check of the size reports.
    if (at == std::string::npos) return out;
    // The 4 stands for two quotes, a colon and a bracket: for "rgb" the numbers start 7 characters
    // after the match.
    const char* p = line.c_str() + at + key.size() + 4;
    while (*p && *p != ']') {
        char* end = nullptr;
        out.push_back(std::strtod(p, &end));
        // strtod stops at the comma or at the closing bracket; the comma is stepped over and the
        // bracket ends the loop.
        p = *end == ',' ? end + 1 : end;
    }
    return out;
}

TEST_F(Cli, InfoShowsAColourInEverySpaceWithItsNearestName)
{
    const TRun plain = RunCli(Dir, {"info", "rebeccapurple", "#FF0000"});
    EXPECT_EQ(plain.Status, 0) << plain.Err;
    const std::size_t lineEnd = plain.Out.find('\n');
    ASSERT_NE(lineEnd, std::string::npos);
    const std::string first = plain.Out.substr(0, lineEnd + 1);
    for (const char* part : {"#663399\t", "\trgb(102 51 153)\t", "\thsl(270 50% 40%)\t", "\thwb(270 20% 40%)\t",
                             "\toklch(0.4403 0.1603 303.37)\t", "\tcolor(display-p3 0.3", "\trebeccapurple\n"})
        EXPECT_NE(first.find(part), std::string::npos) << part << " in " << first;
    EXPECT_EQ(std::count(plain.Out.begin(), plain.Out.end(), '\n'), 2);

    // Red, as CSS quotes it: lab(54.29 80.80 69.89) and oklch(0.62796 0.25768 29.2339).
    const TRun json = RunCli(Dir, {"info", "--json", "rgb(255 0 0)"});
    EXPECT_EQ(json.Status, 0) << json.Err;
    struct TKey {
        const char* Key;
        std::vector<double> Want;
        double Tolerance;
    };
    const TKey keys[] = {
        {"rgb", {255, 0, 0}, 0},
        {"hsl", {0, 100, 50}, 1e-9},
        {"hsv", {0, 100, 100}, 1e-9},
        {"hwb", {0, 0, 0}, 1e-9},
        {"cmyk", {0, 100, 100, 0}, 1e-9},
        {"xyz", {0.41239, 0.21264, 0.01933}, 1e-5},
        {"lab", {54.29, 80.80, 69.89}, 0.01},
        {"lch", {54.29, 106.84, 40.86}, 0.01},
        {"oklab", {0.62796, 0.22486, 0.12585}, 1e-5},
        {"oklch", {0.62796, 0.25768, 29.2339}, 1e-4},
        // colorjs.io: red is color(display-p3 0.9175 0.2003 0.1386).
        {"display_p3", {0.9175, 0.2003, 0.1386}, 5e-5},
    };
    for (const TKey& k : keys) {
        const std::vector<double> got = JsonNumbers(json.Out, k.Key);
        ASSERT_EQ(got.size(), k.Want.size()) << k.Key << " in " << json.Out;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], k.Want[i], k.Tolerance) << k.Key << i;
    }
    for (const char* part :
         {"{\"hex\":\"#FF0000\",", "\"name\":\"red\"", "\"name_hex\":\"#FF0000\"", "\"name_distance\":0}\n"})
        EXPECT_NE(json.Out.find(part), std::string::npos) << part << " in " << json.Out;
}

// Each CSS form of the line reads back through the colour-text reader as the colour it was
// printed for. The colours are a fixed pseudo-random sample and the ones that once came back a
// level off (#05F148 was oklab(0.8332 -0.2133 0.1481), read as #04F148).
TEST_F(Cli, EveryCssFormInfoPrintsReadsBackAsTheSameColour)
{
    std::vector<std::string> colors = {"#05F148", "#0BF9FF", "#0FFEFF", "#03ECFF", "#F7FF0A", "#000000", "#FFFFFF"};
    std::uint32_t state = 12345;
    while (colors.size() < 12000) {
        state = state * 1664525u + 1013904223u;
        colors.push_back("#" + ColorToHex(static_cast<TColor>(state >> 8)));
    }
    const std::string_view readable[] = {"rgb(", "hsl(", "hwb(", "lab(", "lch(", "oklab(", "oklch(", "color("};
    int checked = 0;
    for (std::size_t from = 0; from < colors.size(); from += 4000) {
        std::vector<std::string> args = {"info"};
        args.insert(args.end(), colors.begin() + static_cast<std::ptrdiff_t>(from),
                    colors.begin() + static_cast<std::ptrdiff_t>(std::min(from + 4000, colors.size())));
        const TRun run = RunCli(Dir, args);
        ASSERT_EQ(run.Status, 0) << run.Err;
        std::istringstream lines(run.Out);
        std::string line;
        for (std::size_t i = from; std::getline(lines, line); ++i) {
            std::istringstream fields(line);
            std::string field;
            while (std::getline(fields, field, '\t')) {
                if (std::none_of(std::begin(readable), std::end(readable),
                                 [&](std::string_view f) { return field.starts_with(f); }))
                    continue;
                const auto got = ParseColorText(field);
                ASSERT_TRUE(std::holds_alternative<TColor>(got)) << field;
                EXPECT_EQ(ColorToHtmlRGB(std::get<TColor>(got)), colors[i]) << field;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 12000 * 8);
}

TEST_F(Cli, InfoNamesAMalformedColourAndPrintsNothing)
{
    // The bad colour stands between two good ones: not even the good one before it may be printed.
    const TRun run = RunCli(Dir, {"info", "red", "rgb(1 2", "blue"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    // The text has seven characters, so position 8 is just past its end, where the bracket was
    // expected.
    EXPECT_NE(run.Err.find("'rgb(1 2': Expected ')' at character 8"), std::string::npos) << run.Err;
}

TEST_F(Cli, ConvertWritesTheProgramsLayout)
{
    const std::string in = Write("in.xml", kPalettes);
    const std::string out = Dir.File("OUT.XML");  // formats are chosen ignoring case
    const TRun run = RunCli(Dir, {"convert", in, out});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The whole file is compared, line ends included. Default names are written out, hex is in
    // capitals, and the empty page closes in its own tag. The tab is written as a character
    // reference because an XML parser turns a literal tab in an attribute into a blank.
    EXPECT_EQ(ReadFileBytes(out), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                  "<Palette_Data>\r\n"
                                  "  <Palete Name=\"팔레트 1\" Color=\"FFEEDD\">\r\n"
                                  "    <Color Name=\"하늘색\" Color=\"87CEEB\"/>\r\n"
                                  "    <Color Name=\"#FF8000\" Color=\"FF8000\"/>\r\n"
                                  "  </Palete>\r\n"
                                  "  <Palete Name=\"Palette\" Color=\"000000\"/>\r\n"
                                  "  <Palete Name=\"A &amp; B\" Color=\"123456\">\r\n"
                                  "    <Color Name=\"x&#9;y\" Color=\"000001\"/>\r\n"
                                  "  </Palete>\r\n"
                                  "</Palette_Data>\r\n");
}

TEST_F(Cli, BadInputIsNamedAndNothingIsWritten)
{
    struct TCase {
        const char* Bytes;  // null: no file at all
        const char* Says;
    };
    // Positions point at the value, not the element: in the second case column 25 is the first z,
    // after two blanks, the 8 characters of the page tag, 7 of the colour tag and 7 more up to the
    // opening quote.
    const TCase cases[] = {
        {"<Palette_Data>\n<Palete>\n</Palet>\n", ": line 3, column "},
        {"<Palette_Data>\n  <Palete><Color Color=\"zz\"/></Palete>\n</Palette_Data>\n",
         ": line 2, column 25: '$zz' is not a valid integer value"},
        {nullptr, ": No such file or directory"},
    };
    // The output exists beforehand, so a run that emptied or replaced it before finding the input
    // bad would be noticed.
    const std::string out = Write("out.xml", "old contents");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Says);
        const std::string in = Dir.File("in.xml");
        // The file of the last round would otherwise still be there for the case that needs it
        // missing.
        std::filesystem::remove(in);
        if (c.Bytes) Write("in.xml", c.Bytes);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"convert", in, out}, std::vector<std::string>{"list", in}}) {
            const TRun run = RunCli(Dir, args);
            EXPECT_EQ(run.Status, 1);
            EXPECT_NE(run.Err.find(in + c.Says), std::string::npos) << run.Err;
            EXPECT_EQ(run.Out, "");
        }
        EXPECT_EQ(ReadFileBytes(out), "old contents");
    }
    // An output that cannot be written is reported; the input is not touched.
    const std::string in = Write("good.xml", kPalettes);
    // The input is good here; the output fails because its directory does not exist.
    const TRun run = RunCli(Dir, {"convert", in, Dir.File("missing/out.xml")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find(Dir.File("missing/out.xml")), std::string::npos) << run.Err;
    EXPECT_EQ(ReadFileBytes(in), kPalettes);
}

TEST_F(Cli, DamagedAndEmptySwatchFilesExitWithOneAndWriteNothing)
{
    // A swatch file declaring 65,535 colours in its first section holds 99 in 1,000 bytes.
    std::string noise = std::string("\x00\x01\xFF\xFF", 4);
    // After the four header bytes a colour takes 10 bytes, so the 996 left hold 99 whole colours
    // and 6 bytes of the next.
    for (int i = 0; noise.size() < 1000; ++i) noise += static_cast<char>((i * 37 + 11) & 0xFF);
    // The last 6 bytes are the block that ends the group, a two-byte type and a four-byte length.
    // Cutting 3 more reaches into the second colour, so only the first is whole.
    const std::string ase = WriteSwatchExchange({{"G", true, {{"a", RGB(1, 2, 3)}, {"b", RGB(4, 5, 6)}}}});
    struct TCase {
        const char* File;
        std::string Bytes;
        const char* Says;
    };
    // Damage is reported with the number of colours that came before it: 300 bytes at three a
    // colour make 100. An empty file has its own message, as nothing in it was cut short.
    const TCase cases[] = {
        {"noise.aco", noise, "The file is damaged: only the 99 color(s) before the damage were read."},
        {"short.act", std::string(300, '\x20'),
         "The file is damaged: only the 100 color(s) before the damage were read."},
        {"cut.ase", ase.substr(0, ase.size() - 6 - 3),  // inside "b", before the group end
         "The file is damaged: only the 1 color(s) before the damage were read."},
        {"empty.aco", "", "The file is empty: it holds no colors."},
        {"empty.act", "", "The file is empty: it holds no colors."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string in = Write(c.File, c.Bytes);
        const std::string out = Dir.File("out.xml");
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"list", in}, std::vector<std::string>{"convert", in, out}}) {
            const TRun run = RunCli(Dir, args);
            EXPECT_EQ(run.Status, 1);
            // The message is compared whole, so nothing else may be printed along with it, and the
            // colours read before the damage are not listed either.
            EXPECT_EQ(run.Err, "varnel-palette-cli: " + in + ": " + c.Says + "\n");
            EXPECT_EQ(run.Out, "");
        }
        // Both commands have run by now, and no case may create this file, so one name serves them
        // all.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(Cli, NamesTheFileOnceAndNeverPrintsControlCharacters)
{
    // Every readable format, a missing file: the reason follows the name once.
    for (const char* ext : {".xml", ".aco", ".act", ".gpl", ".ase"}) {
        SCOPED_TRACE(ext);
        const std::string in = Dir.File(std::string("missing") + ext);
        const TRun run = RunCli(Dir, {"list", in});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, "varnel-palette-cli: " + in + ": No such file or directory\n");
    }

    // Escape sequences in names (ESC, the C1 introducer U+009B, DEL, a byte that is not
    // UTF-8) reach the terminal as visible text.
    const std::string hostile = "a\x1b]0;owned\x07\xC2\x9B"
                                "31m\x7F\xFF\tb";
    // The literal above is in two pieces because a hex escape would also take in the digits 31
    // that follow. In a message a tab is shown as a backslash and t, unlike in a listing, where it
    // becomes a blank.
    const std::string shown = "a\\x1b]0;owned\\x07\\u009b31m\\x7f\\xff\\tb";
    TRun run = RunCli(Dir, {"list", Dir.File(hostile + ".aco")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "varnel-palette-cli: " + Dir.File(shown + ".aco") + ": No such file or directory\n");
    // An extension with no reader is a usage error, so the status is 2 even though this file does
    // not exist either. That message repeats the name too and has to escape it in the same way.
    run = RunCli(Dir, {"list", Dir.File(hostile + ".txt")});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err.find('\x1b'), std::string::npos);
    EXPECT_NE(run.Err.find(shown + ".txt"), std::string::npos) << run.Err;

    // A control XML cannot hold is kept out of the name as U+FFFD when the file is read; in a
    // listing a tab or line break is a blank (it would end the field or the record) and the
    // other controls are escaped.
    const std::string aco = Write("names.aco", WriteACO(std::vector<TColorItem>{{"x\x1b[2Jy\tz\xC2\x85!", clRed}}));
    run = RunCli(Dir, {"list", aco});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // EF BF BD is U+FFFD in UTF-8 and stands where ESC was; U+0085 is allowed in XML 1.0, so it
    // survives reading and is escaped only on output.
    EXPECT_EQ(run.Out, "0\t0\tFF0000\tx\xEF\xBF\xBD[2Jy z\\u0085!\n");
}

TEST_F(Cli, ListsEveryColourInOrderWithOnlyTheNamesThatNeedItEscaped)
{
    // Enough colours for the listing to be formed in several rounds of blocks: every line in
    // its place, plain names as they are beside names with a tab (a blank) or a C1 control
    // (escaped), and the file's second palette after the first.
    constexpr int kCount = 100003;
    // Gives the name as written in the XML and as the listing must show it.
    const auto name = [](int i) -> std::pair<std::string, std::string> {
        // This test comes first and so decides for numbers that meet both: 38 leaves 3 by 7 and 5
        // by 11, and gets the tab.
        if (i % 7 == 3) return {"tab&#9;" + std::to_string(i), "tab " + std::to_string(i)};
        if (i % 11 == 5) return {"nel&#133;" + std::to_string(i), "nel\\u0085" + std::to_string(i)};
        return {"n" + std::to_string(i), "n" + std::to_string(i)};
    };
    std::string xml = "<Palette_Data><Palete Name=\"big\" Color=\"FFFFFF\">";
    std::string expected;
    char hex[8];
    for (int i = 0; i < kCount; ++i) {
        // The multiplier is odd, so its low 24 bits give a different colour for every index used
        // here, and a line out of place shows in its colour as well as its number. Index 1 gives
        // 3779B1.
        const unsigned rgb = (static_cast<unsigned>(i) * 2654435761u) & 0xFFFFFFu;
        std::snprintf(hex, sizeof hex, "%06X", rgb);
        const auto [written, shown] = name(i);
        xml += "<Color Name=\"" + written + "\" Color=\"" + hex + "\"/>";
        expected += "0\t" + std::to_string(i) + "\t" + hex + "\t" + shown + "\n";
    }
    xml +=
        "</Palete><Palete Name=\"small\" Color=\"000000\"><Color Name=\"last\" Color=\"0000FF\"/></Palete></Palette_Data>";
    expected += "1\t0\t0000FF\tlast\n";
    const TRun run = RunCli(Dir, {"list", Write("big.xml", xml)});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The comparison below walks both texts by the length of the first, so it must not run when
    // the lengths differ.
    ASSERT_EQ(run.Out.size(), expected.size());
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(run.Out.begin(), run.Out.end(), expected.begin()).first - run.Out.begin());
    // Only 80 characters around the first difference are shown, starting up to 40 before it;
    // comparing the strings directly would print the entire listing on failure.
    const std::size_t from = at < 40 ? 0 : at - 40;
    EXPECT_EQ(at, run.Out.size()) << "listed:   " << run.Out.substr(from, 80)
                                  << "\nexpected: " << expected.substr(from, 80);
}

TEST_F(Cli, ConvertsBetweenThePaletteFileAndTheInterchangeFormats)
{
    const std::string one = "<Palette_Data><Palete Name=\"Warm &lt;1&gt;\" Color=\"FFFFFF\">"
                            "<Color Name=\"Orange\" Color=\"FF8000\"/><Color Name=\"한글\" Color=\"0000FF\"/>"
                            "</Palete></Palette_Data>";
    const std::string in = Write("one.xml", one);
    for (const char* ext : {"aco", "act", "html"}) {
        SCOPED_TRACE(ext);
        const TRun run = RunCli(Dir, {"convert", in, Dir.File(std::string("out.") + ext)});
        EXPECT_EQ(run.Status, 0) << run.Err;
    }
    // The table has a fixed size, however few colours go in: 256 entries of three bytes and one
    // byte more.
    EXPECT_EQ(ReadFileBytes(Dir.File("out.act")).size(), 769u);
    // Text outside ASCII is written as numeric character references, and the angle brackets of the
    // name stay escaped.
    EXPECT_NE(ReadFileBytes(Dir.File("out.html")).find("[&#54036;&#47112;&#53944; &#51060;&#47492; : Warm &lt;1&gt;]"),
              std::string::npos);

    // Read back as the import commands read them: one page named after the file.
    TRun run = RunCli(Dir, {"list", Dir.File("out.aco")});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "0\t0\tFF8000\tOrange\n0\t1\t0000FF\t한글\n");
    run = RunCli(Dir, {"list", "--pages", Dir.File("out.act")});
    // The two colours come back as 256, since the format does not record how many were meant; the
    // rest are the writer's filling.
    EXPECT_EQ(run.Out, "0\tFFFFFF\t256\tout.act\n");
    run = RunCli(Dir, {"convert", Dir.File("out.aco"), Dir.File("back.xml")});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(ReadFileBytes(Dir.File("back.xml")).find("<Color Name=\"한글\" Color=\"0000FF\"/>"), std::string::npos);

    // A document these formats cannot hold whole is refused, and nothing is written.
    const std::string many = Write("many.xml", kPalettes);
    // This input has three palettes, so writing only the first would lose the others without a
    // word.
    run = RunCli(Dir, {"convert", many, Dir.File("many.aco")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("holds one palette"), std::string::npos) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(Dir.File("many.aco")));
    // This file exists and was written by the program, but the format is for output only, so
    // asking to read it is a usage error.
    run = RunCli(Dir, {"list", Dir.File("out.html")});
    EXPECT_EQ(run.Status, 2);
}

// A GIMP palette names itself on its Name: line; without one the page takes the file's name.
TEST_F(Cli, AGimpPaletteIsNamedByItsNameLine)
{
    const struct {
        const char* File;
        const char* Text;
        const char* Page;
    } cases[] = {
        {"tango.gpl", "GIMP Palette\nName: Tango Icon Theme\nColumns: 3\n196 160 0 Butter 300\n", "Tango Icon Theme"},
        {"plain.gpl", "GIMP Palette\n196 160 0 Butter 300\n", "plain.gpl"},
        {"blank.gpl", "GIMP Palette\nName:   \n196 160 0\n", "blank.gpl"},
        {"korean.gpl", "GIMP Palette\nName: 따뜻한 색\r\n196 160 0\r\n", "따뜻한 색"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string path = Write(c.File, c.Text);
        const TRun run = RunCli(Dir, {"list", "--pages", path});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, std::string("0\tFFFFFF\t1\t") + c.Page + "\n");
    }
    // The name goes out again on export.
    TRun run = RunCli(Dir, {"convert", Dir.File("tango.gpl"), Dir.File("again.gpl")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(ReadFileBytes(Dir.File("again.gpl")).find("Name: Tango Icon Theme\n"), std::string::npos);
}

TEST_F(Cli, ConvertsToAndFromGimpSwatchExchangeAndCss)
{
    const std::string many = Write("many.xml", kPalettes);
    // .ase holds every palette, one group each, and reads back as one page per group.
    TRun run = RunCli(Dir, {"convert", many, Dir.File("all.ase")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    run = RunCli(Dir, {"list", "--pages", Dir.File("all.ase")});
    EXPECT_EQ(run.Out, "0\tFFFFFF\t2\t팔레트 1\n1\tFFFFFF\t0\tPalette\n2\tFFFFFF\t1\tA & B\n");

    const std::string one =
        Write("one.xml", "<Palette_Data><Palete Name=\"Sky\" Color=\"FFFFFF\"><Color Name=\"Sky Blue\" "
                         "Color=\"87CEEB\"/><Color Color=\"000080\"/></Palete></Palette_Data>");
    run = RunCli(Dir, {"convert", one, Dir.File("sky.GPL")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadFileBytes(Dir.File("sky.GPL")),
              "GIMP Palette\nName: Sky\nColumns: 0\n#\n135 206 235\tSky Blue\n  0   0 128\t#000080\n");
    run = RunCli(Dir, {"list", Dir.File("sky.GPL")});
    EXPECT_EQ(run.Out, "0\t0\t87CEEB\tSky Blue\n0\t1\t000080\t#000080\n");
    run = RunCli(Dir, {"convert", one, Dir.File("sky.css")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadFileBytes(Dir.File("sky.css")),
              "/* Sky */\n:root {\n  --sky-blue: #87CEEB;\n  --color-000080: #000080;\n}\n");

    // A file that is not a GIMP palette is named, and nothing is written.
    const std::string bad = Write("bad.gpl", "Palette\n0 0 0\n");
    run = RunCli(Dir, {"convert", bad, Dir.File("bad.xml")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("not a GIMP palette"), std::string::npos) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(Dir.File("bad.xml")));
}

// A 24-bit BMP (rows bottom up, each padded to four bytes): the simplest picture file every
// Qt build reads. `rows` holds 0xRRGGBB values, top row first.
std::string BmpFile(const std::vector<std::vector<std::uint32_t>>& rows)
{
    const int height = static_cast<int>(rows.size());
    // The width comes from the first row, so there must be at least one row, and the others must
    // be as long.
    const int width = static_cast<int>(rows[0].size());
    // Rounds a row up to a multiple of four: 5 pixels take 15 bytes and are stored in 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    // Appends the low bytes of a number, lowest first, as BMP stores them.
    const auto le = [](std::string& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::string out = "BM";
    // File size: 54 bytes of headers, 14 for the file and 40 for the picture, then the rows. For 5
    // x 4 pixels that is 54 + 16 * 4 = 118.
    le(out, static_cast<std::uint32_t>(54 + stride * height), 4);
    le(out, 0, 4);
    le(out, 54, 4);
    le(out, 40, 4);
    le(out, static_cast<std::uint32_t>(width), 4);
    // A positive height tells readers that the bottom row comes first, which the loop below must
    // match.
    le(out, static_cast<std::uint32_t>(height), 4);
    le(out, 1, 2);
    le(out, 24, 2);
    le(out, 0, 4);
    le(out, static_cast<std::uint32_t>(stride * height), 4);
    // Resolution across and down in pixels per metre, about 72 to the inch.
    le(out, 2835, 4);
    le(out, 2835, 4);
    le(out, 0, 4);
    le(out, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (std::uint32_t rgb : rows[static_cast<std::size_t>(y)]) le(out, rgb, 3);  // B, G, R
        out.append(static_cast<std::size_t>(stride - width * 3), '\0');
    }
    return out;
}

// Four flat colours over 5 x 4 pixels: 8, 7, 4 and 1 of them.
std::string FourColourPicture()
{
    const std::uint32_t a = 0x336699, b = 0xFFCC00, c = 0x20B2AA, d = 0xFFFFFF;
    // No two shares are equal, so an order by share has one right answer. The white pixel is the
    // rarest and is the one that --ignore-white removes.
    return BmpFile({{a, a, b, b, c}, {a, a, b, b, c}, {a, a, b, b, c}, {a, a, b, c, d}});
}

TEST_F(Cli, ExtractWritesThePicturesColoursByShare)
{
    const std::string picture = Write("four.bmp", FourColourPicture());
    struct TCase {
        std::vector<std::string> Options;
        std::string Expected;  // list output
    };
    // The picture has only four colours, so asking for 64 gives no more than it holds, and without
    // white just three. Flat colours must come out exact by either method, not averaged with their
    // neighbours.
    const std::vector<TCase> cases = {
        {{}, "0\t0\t336699\t#336699\n0\t1\tFFCC00\t#FFCC00\n0\t2\t20B2AA\t#20B2AA\n0\t3\tFFFFFF\t#FFFFFF\n"},
        {{"--method", "median-cut"},
         "0\t0\t336699\t#336699\n0\t1\tFFCC00\t#FFCC00\n0\t2\t20B2AA\t#20B2AA\n0\t3\tFFFFFF\t#FFFFFF\n"},
        {{"-n", "2", "--method", "frequent"}, "0\t0\t336699\t#336699\n0\t1\tFFCC00\t#FFCC00\n"},
        {{"--ignore-white", "-n", "64"}, "0\t0\t336699\t#336699\n0\t1\tFFCC00\t#FFCC00\n0\t2\t20B2AA\t#20B2AA\n"},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> args = {"extract"};
        args.insert(args.end(), c.Options.begin(), c.Options.end());
        args.push_back(picture);
        args.push_back(Dir.File("out.xml"));
        SCOPED_TRACE(args.size());
        const TRun run = RunCli(Dir, args);
        // A failed run must stop here, or the listing below would read the file left by the
        // previous case.
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(RunCli(Dir, {"list", Dir.File("out.xml")}).Out, c.Expected);
        EXPECT_NE(RunCli(Dir, {"list", "--pages", Dir.File("out.xml")}).Out.find("\tfour.bmp\n"), std::string::npos);
    }
    // The page is named after the picture, and any writable format will do.
    TRun run = RunCli(Dir, {"extract", "-n", "2", "--method", "frequent", picture, Dir.File("four.GPL")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadFileBytes(Dir.File("four.GPL")),
              "GIMP Palette\nName: four.bmp\nColumns: 0\n#\n 51 102 153\t#336699\n255 204   0\t#FFCC00\n");
}

TEST_F(Cli, ExtractNamesAPictureItCannotUse)
{
    // The second pixel is not pure white but near enough to be ignored too; without it the case
    // would show less.
    const std::string white = Write("white.bmp", BmpFile({{0xFFFFFF, 0xFAFAFA}}));
    // The signature is that of a real PNG, but no picture follows.
    const std::string broken = Write("broken.png", "\x89PNG\r\n\x1a\nnot really");
    // A named pipe would keep an image reader waiting for a writer that never comes.
    const std::string pipe = Dir.File("pipe.png");
    // The owner may read and write the pipe, so the refusal comes from the kind of file and not
    // from its permissions.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct TCase {
        std::vector<std::string> Args;
        std::string Says;
    };
    const std::vector<TCase> cases = {
        {{"extract", "--ignore-white", white, Dir.File("out.gpl")}, "no colours are left"},
        {{"extract", broken, Dir.File("out.gpl")}, "broken.png"},
        {{"extract", Dir.File("missing.png"), Dir.File("out.gpl")}, "missing.png"},
        {{"extract", pipe, Dir.File("out.gpl")}, "pipe.png: a named pipe, not a regular file"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Says);
        const TRun run = RunCli(Dir, c.Args);
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(Dir.File("out.gpl")));
    }
}

TEST_F(Cli, SortSortsEachPaletteAndWritesAnyFormat)
{
    const std::string in =
        Write("in.xml", "<Palette_Data>"
                        "<Palete Name=\"one\" Color=\"FFFFFF\">"
                        "<Color Name=\"Gray 10%\" Color=\"1A1A1A\"/><Color Name=\"red\" Color=\"FF0000\"/>"
                        "<Color Name=\"gray 5%\" Color=\"0D0D0D\"/><Color Name=\"blue\" Color=\"0000FF\"/>"
                        "</Palete>"
                        "<Palete Name=\"two\" Color=\"FFFFFF\">"
                        "<Color Name=\"b\" Color=\"00FF00\"/><Color Name=\"a\" Color=\"000000\"/>"
                        "</Palete></Palette_Data>");
    struct TCase {
        std::vector<std::string> Options;
        // Names are compared without regard to case and with numbers by value, so 5% comes before
        // 10%. By hue, greys stand before red and blue and the darker grey first; reversing turns
        // all of that round. Each page is sorted by itself, and the pages keep their order.
        std::string Listing;
    } cases[] = {
        {{"--by", "name"},
         "0\t0\t0000FF\tblue\n0\t1\t0D0D0D\tgray 5%\n0\t2\t1A1A1A\tGray 10%\n0\t3\tFF0000\tred\n"
         "1\t0\t000000\ta\n1\t1\t00FF00\tb\n"},
        {{"--reverse", "--by", "hue"},
         "0\t0\t0000FF\tblue\n0\t1\tFF0000\tred\n0\t2\t1A1A1A\tGray 10%\n0\t3\t0D0D0D\tgray 5%\n"
         "1\t0\t00FF00\tb\n1\t1\t000000\ta\n"},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> args{"sort"};
        args.insert(args.end(), c.Options.begin(), c.Options.end());
        args.push_back(in);
        args.push_back(Dir.File("out.xml"));
        const TRun run = RunCli(Dir, args);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(RunCli(Dir, {"list", Dir.File("out.xml")}).Out, c.Listing) << c.Options[1];
    }

    // One palette in, another format out; a damaged input writes nothing.
    const std::string gpl = Write("in.gpl", "GIMP Palette\nName: g\n255 255 255 white\n0 0 0 black\n");
    // Black was second in the input, so the listing shows that sorting took place on the way from
    // one format to the other.
    const TRun toAco = RunCli(Dir, {"sort", "--by", "luminance", gpl, Dir.File("out.aco")});
    ASSERT_EQ(toAco.Status, 0) << toAco.Err;
    EXPECT_EQ(RunCli(Dir, {"list", Dir.File("out.aco")}).Out, "0\t0\t000000\tblack\n0\t1\tFFFFFF\twhite\n");
    const std::string damaged = Write("bad.xml", "<Palette_Data><Palete Name=\"x\"");
    // The output has a name of its own because out.xml is still there from the rounds above.
    const TRun bad = RunCli(Dir, {"sort", "--by", "hue", damaged, Dir.File("bad-out.xml")});
    EXPECT_EQ(bad.Status, 1);
    EXPECT_FALSE(std::filesystem::exists(Dir.File("bad-out.xml")));
}

TEST_F(Cli, UsageErrorsExitWithTwo)
{
    const std::string in = Write("p.xml", kPalettes);
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"show", in},
        {"list"},
        {"list", "--pages"},
        {"list", in, in},
        {"list", "--template", in},
        {"info"},
        {"info", "--json"},
        {"convert", in},
        {"convert", in, Dir.File("out.unknown")},
        {"list", Dir.File("palette.unknown")},
        {"extract", in},
        {"extract", "-n", "1", in, Dir.File("out.gpl")},
        {"extract", "-n", "65", in, Dir.File("out.gpl")},
        {"extract", "-n", "8x", in, Dir.File("out.gpl")},
        {"extract", "--method", "octree", in, Dir.File("out.gpl")},
        {"extract", "--colours", in, Dir.File("out.gpl")},
        {"extract", in, Dir.File("out.unknown")},
        {"extract", in, Dir.File("out.gpl"), "-n"},
        {"sort", in, Dir.File("out.gpl")},
        {"sort", "--by", "colour", in, Dir.File("out.gpl")},
        {"sort", "--by", "hue", in},
        {"sort", "--by", "hue", "--descending", in, Dir.File("out.gpl")},
        {"sort", in, Dir.File("out.gpl"), "--by"},
        {"sort", "--by", "hue", in, Dir.File("out.unknown")},
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args.empty() ? std::string("(none)") : args[0] + " ... " + std::to_string(args.size()));
        const TRun run = RunCli(Dir, args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Err.find("usage: varnel-palette-cli"), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(Dir.File("out.unknown")));
    EXPECT_FALSE(std::filesystem::exists(Dir.File("out.gpl")));
    const TRun help = RunCli(Dir, {"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find(".xml"), std::string::npos);
}

}  // namespace
}  // namespace varnel::test
