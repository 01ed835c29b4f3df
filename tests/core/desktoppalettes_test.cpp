// The palette files of the other programs of a Linux desktop: LibreOffice, Scribus and the
// pixel-art tools' lists, read and written as their formats define them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/exchangeformats.h"
#include "app/openfiles.h"
#include "formats/officexml.h"
#include "formats/pixelartpalettes.h"
#include "support/appfixture.h"
#include "support/clirun.h"

namespace varnel::test {
namespace {

using TStatus = TPaletteFileRead::TStatus;

struct TWant {
    std::string Name;
    TColor Color;
    std::string Source;  // SourceDisplayText, empty for a plain colour
};

void ExpectColors(const std::vector<TColorItem>& got, const std::vector<TWant>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("colour " + std::to_string(i));
        EXPECT_EQ(got[i].Name, want[i].Name);
        EXPECT_EQ(got[i].Color, want[i].Color);
        EXPECT_EQ(got[i].Source ? SourceDisplayText(*got[i].Source) : std::string(), want[i].Source);
    }
}

// Colours as each format's definition gives them. CMYK inks go to RGB by 255 x (1 - ink) x
// (1 - black); Lab 50 0 0 is CSS Color 4's lab(50% 0 0), rgb(119 119 119).
TEST(DesktopPalettes, ReadTheColoursNamesAndModelsTheirFormatsDefine)
{
    const struct {
        const char* What;
        TPaletteFileReader Read;
        std::string Bytes;
        std::vector<TWant> Want;
    } cases[] = {
        {"LibreOffice table, names kept as written",
         &ReadLibreOfficeColors,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<ooo:color-table xmlns:ooo=\"http://openoffice.org/2000/office\" "
         "xmlns:d=\"http://openoffice.org/2000/drawing\">\n"
         "  <!-- any prefix binds the names -->\n"
         "  <d:color d:name=\"Dark Red 2\" d:color=\"#a50021\"/>\n"
         "  <d:color d:name=\"B &amp; W  \" d:color=\"#FFFFFF\"/>\n"
         "  <d:color d:name=\"하늘색\" d:color=\"#87ceeb\"/>\n"
         "</ooo:color-table>\n",
         {{"Dark Red 2", RGB(0xA5, 0x00, 0x21), ""}, {"B & W  ", clWhite, ""}, {"하늘색", RGB(0x87, 0xCE, 0xEB), ""}}},
        {"Scribus set: RGB, CMYK inks, spot, percentages and Lab",
         &ReadScribusSwatches,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SCRIBUSCOLORS Name=\"Mixed\">\n"
         " <COLOR NAME=\"Orange\" RGB=\"#ff8000\"/>\n"
         " <COLOR NAME=\"Cool Grey\" CMYK=\"#705738c7\" Spot=\"0\" Register=\"0\"/>\n"
         " <COLOR Spot=\"1\" RGB=\"#ffb600\" NAME=\"HKS 5 K\"/>\n"
         " <COLOR NAME=\"50 %\" SPACE=\"CMYK\" CMYK=\"#00000080\" K=\"50\"/>\n"
         " <COLOR NAME=\"Mid\" SPACE=\"Lab\" L=\"50\" A=\"0\" B=\"0\" Spot=\"1\"/>\n"
         "</SCRIBUSCOLORS>\n",
         {{"Orange", RGB(255, 128, 0), ""},
          {"Cool Grey", RGB(31, 37, 44), "CMYK 43.9 34.1 22 78"},
          {"HKS 5 K", RGB(0xFF, 0xB6, 0x00), "RGB 255 182 0 spot"},
          {"50 %", RGB(128, 128, 128), "CMYK 0 0 0 50"},
          {"Mid", RGB(119, 119, 119), "Lab 50 0 0 spot"}}},
        {"JASC palette with CRLF and an alpha column",
         &ReadJascPalette,
         "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 128 255 255\r\n  1\t2 3 \r\n",
         {{"", RGB(255, 0, 0), ""}, {"", RGB(0, 128, 255), ""}, {"", RGB(1, 2, 3), ""}}},
        {"RIFF palette, an unknown chunk skipped by its length",
         &ReadRiffPalette,
         std::string("RIFF\x24\0\0\0PAL "
                     "LIST\x03\0\0\0abc\0"
                     "data\x0C\0\0\0\0\x03\x02\0"
                     "\xFF\x80\x00\x00\x01\x02\x03\x05",
                     44),
         {{"", RGB(255, 128, 0), ""}, {"", RGB(1, 2, 3), ""}}},
        {"Paint.NET palette: comments, alpha left, six digits opaque",
         &ReadPaintNetPalette,
         ";paint.net Palette File\n;Colors: 3\nFFFF0000\n80 00ff00\n  800000FF  \n00ff00\n",
         {}},
        {"Hex list: '#' allowed, blank lines and CR line ends",
         &ReadHexList,
         "ff8000\r\r#0080FF\r\n\n  123456  \n",
         {{"", RGB(255, 128, 0), ""}, {"", RGB(0, 128, 255), ""}, {"", RGB(0x12, 0x34, 0x56), ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TPaletteFileRead read = c.Read(c.Bytes);
        if (c.Want.empty()) {  // the Paint.NET case: "80 00ff00" is no colour line
            EXPECT_EQ(read.Status, TStatus::NotThisFormat);
            continue;
        }
        ASSERT_EQ(read.Status, TStatus::Ok);
        ASSERT_EQ(read.Groups.size(), 1u);
        EXPECT_FALSE(read.Groups[0].Grouped);
        ExpectColors(read.Groups[0].Colors, c.Want);
    }
    const TPaletteFileRead paintNet =
        ReadPaintNetPalette(";paint.net Palette File\r\n;c\r\nFFFF0000\r\n800000FF\r\n00ff00\r\n");
    ASSERT_EQ(paintNet.Status, TStatus::Ok);
    ExpectColors(paintNet.Groups[0].Colors,
                 {{"", RGB(255, 0, 0), ""}, {"", RGB(0, 0, 255), ""}, {"", RGB(0, 255, 0), ""}});
}

TEST(DesktopPalettes, RefuseOtherFilesAndKeepWhatCameBeforeDamage)
{
    const struct {
        const char* What;
        TPaletteFileReader Read;
        std::string Bytes;
        TStatus Status;
        std::size_t Colors;  // read before the damage
    } cases[] = {
        {"our palette file is no Scribus set", &ReadScribusSwatches, "<Palette_Data><Palete/></Palette_Data>",
         TStatus::NotThisFormat, 0},
        {"not XML at all", &ReadLibreOfficeColors, "GIMP Palette\n", TStatus::NotThisFormat, 0},
        {"a colour table cut short", &ReadLibreOfficeColors,
         "<office:color-table><draw:color draw:name=\"a\" draw:color=\"#010203\"/><draw:color draw:na",
         TStatus::Damaged, 1},
        {"a colour that is no colour", &ReadLibreOfficeColors,
         "<office:color-table><draw:color draw:name=\"a\" draw:color=\"#010203\"/>"
         "<draw:color draw:name=\"b\" draw:color=\"red\"/><draw:color draw:color=\"#000000\"/></office:color-table>",
         TStatus::Damaged, 1},
        {"a Scribus colour of no value", &ReadScribusSwatches,
         "<SCRIBUSCOLORS><COLOR NAME=\"a\" RGB=\"#000000\"/><COLOR NAME=\"b\" CMYK=\"#0000\"/></SCRIBUSCOLORS>",
         TStatus::Damaged, 1},
        {"a Scribus percentage that is no number", &ReadScribusSwatches,
         "<SCRIBUSCOLORS><COLOR NAME=\"a\" SPACE=\"CMYK\" K=\"half\"/></SCRIBUSCOLORS>", TStatus::Damaged, 0},
        {"JASC without its header", &ReadJascPalette, "0100\r\n1\r\n0 0 0\r\n", TStatus::NotThisFormat, 0},
        {"JASC with fewer lines than its count", &ReadJascPalette, "JASC-PAL\n0100\n3\n1 2 3\n4 5 6\n",
         TStatus::Damaged, 2},
        {"JASC with a count in the billions", &ReadJascPalette, "JASC-PAL\n0100\n4000000000\n1 2 3\n", TStatus::Damaged,
         1},
        {"JASC with a channel past 255", &ReadJascPalette, "JASC-PAL\n0100\n2\n1 2 3\n4 256 6\n", TStatus::Damaged, 1},
        {"a RIFF that is a picture", &ReadRiffPalette, std::string("RIFF\x24\0\0\0WEBPVP8 ", 16),
         TStatus::NotThisFormat, 0},
        {"a RIFF palette whose colours break off", &ReadRiffPalette,
         std::string("RIFF\x18\0\0\0PAL data\x0C\0\0\0\0\x03\x02\0\xFF\x80\0\0\x01", 29), TStatus::Damaged, 1},
        {"a RIFF palette with no data chunk", &ReadRiffPalette, std::string("RIFF\x04\0\0\0PAL ", 12), TStatus::Damaged,
         0},
        {"notes are no Paint.NET palette", &ReadPaintNetPalette, "hello\n", TStatus::NotThisFormat, 0},
        {"Intel HEX is no hex list", &ReadHexList, ":10010000214601360121470136007EFE09D2190140\n",
         TStatus::NotThisFormat, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TPaletteFileRead read = c.Read(c.Bytes);
        EXPECT_EQ(read.Status, c.Status);
        std::size_t colors = 0;
        for (const TSwatchGroup& group : read.Groups) colors += group.Colors.size();
        EXPECT_EQ(colors, c.Colors);
    }
}

TEST(DesktopPalettes, WriteTheBytesTheirFormatsDefine)
{
    const std::vector<TSwatchGroup> groups = {
        {"Warm\nTones", true, {{"Red & \"hot\"", RGB(255, 0, 0)}, {"", RGB(1, 2, 254)}}}};
    EXPECT_EQ(WriteJascPalette(groups), "JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n1 2 254\r\n");
    EXPECT_EQ(WriteHexList(groups), "ff0000\n0102fe\n");
    EXPECT_EQ(WritePaintNetPalette(groups),
              ";paint.net Palette File\r\n;Palette Name: Warm Tones\r\n;Colors: 2\r\nFFFF0000\r\nFF0102FE\r\n");
    // RIFF: "RIFF", the length after it, "PAL ", a data chunk of version 3.0, the count and
    // red, green, blue, flags quads, all little-endian.
    EXPECT_EQ(WriteRiffPalette(groups),
              std::string("RIFF\x18\0\0\0PAL data\x0C\0\0\0\0\x03\x02\0\xFF\0\0\0\x01\x02\xFE\0", 32));
    EXPECT_EQ(WriteLibreOfficeColors(groups),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<office:color-table xmlns:office=\"http://openoffice.org/2000/office\" "
              "xmlns:draw=\"http://openoffice.org/2000/drawing\">\n"
              "  <draw:color draw:name=\"Red &amp; &quot;hot&quot;\" draw:color=\"#ff0000\"/>\n"
              "  <draw:color draw:name=\"\" draw:color=\"#0102fe\"/>\n"
              "</office:color-table>\n");
    EXPECT_EQ(WriteScribusSwatches(groups),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SCRIBUSCOLORS Name=\"Warm&#10;Tones\">\n"
              " <COLOR NAME=\"Red &amp; &quot;hot&quot;\" RGB=\"#ff0000\" Spot=\"0\" Register=\"0\"/>\n"
              " <COLOR NAME=\"\" RGB=\"#0102fe\" Spot=\"0\" Register=\"0\"/>\n"
              "</SCRIBUSCOLORS>\n");
}

TColorItem WithSource(const char* name, TColorModel model, TSwatchKind kind, std::array<float, 4> values)
{
    return SourceItem(name, TColorSource{model, kind, values});
}

// Inks that are whole bytes go in the hex form every Scribus reads; any other CMYK and every
// Lab colour in their space's attributes, so each comes back with the same float.
TEST(DesktopPalettes, ScribusSetsKeepEveryModelValueAndSpot)
{
    const std::vector<TColorItem> colors = {
        WithSource("bytes", TColorModel::CMYK, TSwatchKind::Normal,
                   {112 / 255.0f, 87 / 255.0f, 56 / 255.0f, 199 / 255.0f}),
        WithSource("fine", TColorModel::CMYK, TSwatchKind::Spot, {0.05f, 0.96f, 0.8f, 0.22f}),
        WithSource("odd", TColorModel::CMYK, TSwatchKind::Normal, {0.1234567f, 0.01f, 0.0f, 1.0f}),
        WithSource("lab", TColorModel::Lab, TSwatchKind::Normal, {0.734f, -1.7f, 0.4f, 0}),
        WithSource("rgb spot", TColorModel::RGB, TSwatchKind::Spot, {1.0f, 182 / 255.0f, 0, 0}),
    };
    const std::string bytes = WriteScribusSwatches({{"S", true, colors}});
    EXPECT_NE(bytes.find("NAME=\"bytes\" CMYK=\"#705738c7\" Spot=\"0\""), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("NAME=\"fine\" SPACE=\"CMYK\" C=\"5\" M=\"96\" Y=\"80\" K=\"22\""), std::string::npos)
        << bytes;
    const TPaletteFileRead read = ReadScribusSwatches(bytes);
    ASSERT_EQ(read.Status, TStatus::Ok);
    const std::vector<TColorItem>& back = read.Groups[0].Colors;
    ASSERT_EQ(back.size(), colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        SCOPED_TRACE(colors[i].Name);
        EXPECT_EQ(back[i].Name, colors[i].Name);
        EXPECT_EQ(back[i].Color, colors[i].Color);
        ASSERT_TRUE(back[i].Source);
        EXPECT_EQ(*back[i].Source, *colors[i].Source);
    }
}

TEST(DesktopPalettes, AreToldByTheirContentBeforeTheirName)
{
    TTempDir dir;
    const std::string scribus =
        "<?xml version=\"1.0\"?>\n<SCRIBUSCOLORS Name=\"x\"><COLOR NAME=\"a\" RGB=\"#000000\"/></SCRIBUSCOLORS>";
    const std::string riff("RIFF\x10\0\0\0PAL data\x08\0\0\0\0\x03\x01\0\1\2\3\0", 28);
    const struct {
        const char* Name;
        std::string Bytes;
        std::string_view Key;  // empty: no palette
    } cases[] = {
        {"swatches.xml", scribus, "scribus"},
        {"palette.xml", "<?xml version=\"1.0\"?><Palette_Data></Palette_Data>", "xml"},
        {"swatches.gpl", scribus, "scribus"},
        {"standard.soc", "<?xml version=\"1.0\"?>\n<office:color-table xmlns:office=\"o\"/>", "soc"},
        {"table.xml", "<?xml version=\"1.0\"?>\n<office:color-table xmlns:office=\"o\"/>", "soc"},
        {"jasc.pal", "JASC-PAL\r\n0100\r\n0\r\n", "jasc-pal"},
        {"riff.pal", riff, "riff-pal"},
        {"riff.gpl", riff, "riff-pal"},
        {"jasc.gpl", "JASC-PAL\n0100\n", "jasc-pal"},
        {"unknown.pal", "nothing", "jasc-pal"},  // the first of the name; its reader says what is wrong
        {"colours.txt", ";paint.net Palette File\nFF000000\n", "paintnet"},
        {"colours.txt", "FF000000\r\n;comment\r\nFFFFFFFF\r\n", "paintnet"},
        {"exported", "FF000000\nFFFFFFFF\n", "paintnet"},
        {"notes.txt", "hello\n", ""},  // a name as common as .txt alone makes no palette
        {"list.hex", "ff0000\n", "hex"},
        {"krita.zip", ReadFileBytes(std::string(VARNEL_TEST_DATA) + "/zippalettes/mixed.kpl"), "kpl"},
        {"book.kpl", ReadFileBytes(std::string(VARNEL_TEST_DATA) + "/zippalettes/book.sbz"), "sbz"},
        {"other.sbz", ReadFileBytes(std::string(VARNEL_TEST_DATA) + "/zippalettes/nobook.sbz"), "sbz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = dir.File(c.Name);
        WriteFileBytes(path, c.Bytes);
        const TFileToOpen file = ClassifyFile(path);
        if (c.Key.empty()) {
            EXPECT_EQ(file.Role, TFileRole::Unknown);
            continue;
        }
        ASSERT_NE(file.Format, nullptr);
        EXPECT_EQ(file.Format->Key, c.Key);
        EXPECT_EQ(file.Role, c.Key == "xml" ? TFileRole::Document : TFileRole::Import);
    }
}

class DesktopPalettesCli : public ::testing::Test {
protected:
    TTempDir Dir;
};

TEST_F(DesktopPalettesCli, ListsEveryFormatOfTheTableOneALine)
{
    const TRun run = RunCli(Dir, {"formats"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("scribus\t.xml\tread,write\tScribus Color Set\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("html\t.html\twrite\tHTML Color Table\n"), std::string::npos);
    std::size_t lines = 0;
    for (char c : run.Out) lines += c == '\n';
    EXPECT_EQ(lines, ExchangeFormats().size());
    for (const char* key : {"xml", "aco", "act", "html", "gpl", "ase", "css", "soc", "scribus", "sbz", "kpl",
                            "jasc-pal", "riff-pal", "paintnet", "hex"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(("\n" + run.Out).find(std::string("\n") + key + "\t"), std::string::npos);
        EXPECT_NE(FindExchangeFormatByKey(key), nullptr);
    }
}

TEST_F(DesktopPalettesCli, ConvertWritesTheNamedFormatWhereTheExtensionIsShared)
{
    const std::string in = Dir.File("in.hex");
    WriteFileBytes(in, "ff8000\n0080ff\n");
    const struct {
        std::vector<std::string> Args;
        std::string Begins;  // the written file's first bytes
    } cases[] = {
        {{"out.pal"}, "JASC-PAL"},
        {{"--to", "riff-pal", "out.pal"}, "RIFF"},
        {{"out.xml"}, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Palette_Data"},
        {{"--to", "scribus", "out.xml"}, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SCRIBUSCOLORS"},
        {{"--to", "soc", "anything"}, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:color-table"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"convert"};
        args.insert(args.end(), c.Args.begin(), c.Args.end() - 1);
        args.push_back(in);
        args.push_back(Dir.File(c.Args.back()));
        SCOPED_TRACE(c.Begins);
        const TRun run = RunCli(Dir, args);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_TRUE(ReadFileBytes(Dir.File(c.Args.back())).starts_with(c.Begins))
            << ReadFileBytes(Dir.File(c.Args.back()));
        // Whatever the name, the content tells the format when it is read back.
        const TRun list = RunCli(Dir, {"list", Dir.File(c.Args.back())});
        EXPECT_EQ(list.Status, 0) << list.Err;
        EXPECT_NE(list.Out.find("FF8000"), std::string::npos) << list.Out;
    }
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"convert", "--to", "tiff", in, Dir.File("bad.pal")},
                                               {"convert", "--to", in, Dir.File("bad.pal")},
                                               {"convert", in, Dir.File("bad.pal"), "--to"}}) {
        const TRun run = RunCli(Dir, bad);
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Err.find("usage:"), std::string::npos) << run.Err;
    }
    EXPECT_FALSE(std::filesystem::exists(Dir.File("bad.pal")));
}

// The tables and sets that LibreOffice and Scribus install, where they are installed: every
// one read whole with its names, and written back in its own format giving the same colours,
// names and forms.
TEST_F(DesktopPalettesCli, TheInstalledTablesAndSetsComeBackWhole)
{
    const struct {
        const char* Folder;
        const char* Extension;
        TPaletteFileReader Read;
        TPaletteFileWriter Write;
    } folders[] = {
        {"/usr/lib/libreoffice/share/palette", ".soc", &ReadLibreOfficeColors, &WriteLibreOfficeColors},
        {"/usr/share/scribus/swatches", ".xml", &ReadScribusSwatches, &WriteScribusSwatches},
    };
    int files = 0;
    for (const auto& f : folders) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(f.Folder, ec)) {
            if (entry.path().extension() != f.Extension) continue;
            SCOPED_TRACE(entry.path().string());
            ++files;
            const TPaletteFileRead read = f.Read(ReadFileBytes(entry.path().string()));
            ASSERT_EQ(read.Status, TStatus::Ok);
            ASSERT_FALSE(read.Groups[0].Colors.empty());
            const TPaletteFileRead back = f.Read(f.Write({{"P", true, read.Groups[0].Colors}}));
            ASSERT_EQ(back.Status, TStatus::Ok);
            const std::vector<TColorItem>& want = read.Groups[0].Colors;
            const std::vector<TColorItem>& got = back.Groups[0].Colors;
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < want.size(); ++i) {
                EXPECT_EQ(got[i].Name, want[i].Name);
                EXPECT_EQ(got[i].Color, want[i].Color);
                EXPECT_TRUE(got[i].Source == want[i].Source) << want[i].Name;
            }
        }
    }
    if (files == 0) GTEST_SKIP() << "neither LibreOffice's tables nor Scribus's sets are installed";
}

}  // namespace
}  // namespace varnel::test
