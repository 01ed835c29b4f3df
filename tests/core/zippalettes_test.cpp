// Krita palettes and SwatchBooker books: zip archives of XML, read through libzip with the
// sizes they may unpack to capped, and written as Krita and SwatchBooker lay them out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/exchangeformats.h"
#include "formats/ziparchive.h"
#include "formats/zippalettes.h"
#include "support/appfixture.h"
#include "support/clirun.h"

namespace varnel::test {
namespace {

using TStatus = TPaletteFileRead::TStatus;

const std::filesystem::path kFixtures = std::filesystem::path(VARNEL_TEST_DATA) / "zippalettes";

std::string Fixture(const char* name)
{
    return ReadFileBytes((kFixtures / name).string());
}

struct TWant {
    std::string Name;
    TColor Color;
    std::string Source;  // SourceDisplayText, empty for a plain colour
};

struct TWantGroup {
    std::string Name;
    bool Grouped;
    std::vector<TWant> Colors;
};

void ExpectGroups(const TPaletteFileRead& read, const std::vector<TWantGroup>& want)
{
    ASSERT_EQ(read.Groups.size(), want.size());
    for (std::size_t g = 0; g < want.size(); ++g) {
        SCOPED_TRACE("group " + want[g].Name);
        EXPECT_EQ(read.Groups[g].Name, want[g].Name);
        EXPECT_EQ(read.Groups[g].Grouped, want[g].Grouped);
        const std::vector<TColorItem>& got = read.Groups[g].Colors;
        ASSERT_EQ(got.size(), want[g].Colors.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(want[g].Colors[i].Name);
            EXPECT_EQ(got[i].Name, want[g].Colors[i].Name);
            EXPECT_EQ(got[i].Color, want[g].Colors[i].Color);
            EXPECT_EQ(got[i].Source ? SourceDisplayText(*got[i].Source) : std::string(), want[g].Colors[i].Source);
        }
    }
}

// CMYK 5 96 80 22 is 255 x (1 - ink) x (1 - black): 189, 8, 40; Lab 50 0 0 is CSS Color 4's
// lab(50% 0 0), rgb(119 119 119); HSV 1/3 1 1 is pure green.
TEST(ZipPalettes, ReadTheColoursModelsGroupsAndOrderTheirFilesGive)
{
    ExpectGroups(
        ReadKritaPalette(Fixture("mixed.kpl")),
        {{"", false, {{"first & ink", RGB(189, 8, 40), "CMYK 5 96 80 22 spot"}, {"second", RGB(0, 128, 255), ""}}},
         {"Greys and Lab",
          true,
          {{"mid grey", RGB(128, 128, 128), "Gray 50"}, {"Lab 50", RGB(119, 119, 119), "Lab 50 0 0"}}}});
    // The book's order, not the materials'; a title in no language before a translated one;
    // the identifier where there is no title; the plain colour from RGB values given beside
    // CMYK; GRAY as black ink. The material the book does not show is left out.
    ExpectGroups(
        ReadSwatchBook(Fixture("book.sbz")),
        {{"",
          false,
          {{"Black ink", RGB(26, 26, 26), "CMYK 0 0 0 100"}, {"lab-id", RGB(119, 119, 119), "Lab 50 0 0 spot"}}},
         {"Light",
          true,
          {{"Quarter black", RGB(191, 191, 191), "Gray 25"}, {"Green", RGB(0, 255, 0), "HSB 120 100 100"}}}});
}

TEST(ZipPalettes, RefuseWhatIsNoneOfThemAndWhatWouldUnpackTooFar)
{
    std::string corrupt = Fixture("book.sbz");
    corrupt[60] = static_cast<char>(corrupt[60] ^ 0x55);  // inside the deflated book
    const struct {
        const char* What;
        TPaletteFileReader Read;
        std::string Bytes;
        TStatus Status;
    } cases[] = {
        {"a member of 65 MiB", &ReadKritaPalette, Fixture("bomb.kpl"), TStatus::TooLarge},
        {"an archive without its book", &ReadSwatchBook, Fixture("nobook.sbz"), TStatus::NotThisFormat},
        {"a book is no Krita palette", &ReadKritaPalette, Fixture("book.sbz"), TStatus::NotThisFormat},
        {"a Krita palette is no book", &ReadSwatchBook, Fixture("mixed.kpl"), TStatus::NotThisFormat},
        {"no archive", &ReadSwatchBook, "GIMP Palette\n", TStatus::NotThisFormat},
        {"half an archive", &ReadKritaPalette, Fixture("mixed.kpl").substr(0, 400), TStatus::NotThisFormat},
        {"a member whose data is broken", &ReadSwatchBook, corrupt, TStatus::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(c.Read(c.Bytes).Status, c.Status);
    }
}

// What the writers make reads back with the same names, colours, forms and groups; a Krita
// palette begins with its mimetype stored, so Krita and file(1) know it by its first bytes.
TEST(ZipPalettes, WriteWhatReadsBackWholeInTheirOwnLayout)
{
    for (const auto& [read, write] :
         {std::pair{&ReadKritaPalette, &WriteKritaPalette}, std::pair{&ReadSwatchBook, &WriteSwatchBook}}) {
        const TPaletteFileRead first = read(read == &ReadKritaPalette ? Fixture("mixed.kpl") : Fixture("book.sbz"));
        ASSERT_EQ(first.Status, TStatus::Ok);
        std::vector<TSwatchGroup> groups = first.Groups;
        groups[0].Name = "Loose";
        const TPaletteFileRead back = read(write(groups));
        ASSERT_EQ(back.Status, TStatus::Ok);
        ASSERT_EQ(back.Groups.size(), groups.size());
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (g > 0 || read == &ReadSwatchBook) {
                EXPECT_EQ(back.Groups[g].Name, groups[g].Name);
            }
            ASSERT_EQ(back.Groups[g].Colors.size(), groups[g].Colors.size());
            for (std::size_t i = 0; i < groups[g].Colors.size(); ++i) {
                const TColorItem& a = groups[g].Colors[i];
                const TColorItem& b = back.Groups[g].Colors[i];
                SCOPED_TRACE(a.Name);
                EXPECT_EQ(b.Name, a.Name);
                EXPECT_EQ(b.Color, a.Color);
                EXPECT_TRUE(b.Source == a.Source);
            }
        }
    }
    const std::string kpl = WriteKritaPalette({{"P", true, {{"Red", RGB(255, 0, 0)}}}});
    ASSERT_GT(kpl.size(), 65u);
    EXPECT_EQ(kpl.substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(kpl.substr(8, 2), std::string("\0\0", 2));         // stored
    EXPECT_EQ(kpl.substr(26, 4), std::string("\x08\0\0\0", 4));  // a name of 8, no extra field
    EXPECT_EQ(kpl.substr(30, 8 + 27), "mimetypeapplication/x-krita-palette");
    const TZipRead members = ReadZipMembers(kpl, {"colorset.xml", "profiles.xml"});
    ASSERT_EQ(members.Status, TZipRead::TStatus::Ok);
    ASSERT_TRUE(members.Members[0] && members.Members[1]);
    EXPECT_NE(members.Members[0]->find("<RGB space=\"sRGB-elle-V2-srgbtrc.icc\" r=\"1\" g=\"0\" b=\"0\"/>"),
              std::string::npos)
        << *members.Members[0];
    EXPECT_NE(members.Members[1]->find("<Profiles/>"), std::string::npos);
}

// Values whose scaled text (L in 0..100, hue in turns, grey as black ink) does not read back
// by float arithmetic, a blank name and an empty one: each comes back as it was.
TEST(ZipPalettes, AwkwardValuesAndNamesComeBackExactly)
{
    const auto item = [](const char* name, TColorModel model, std::array<float, 4> v) {
        return SourceItem(name, TColorSource{model, TSwatchKind::Normal, v});
    };
    const std::vector<TColorItem> colors = {
        item("  ", TColorModel::Lab, {0.123456791f, -100.123f, 99.99f, 0}),
        item("", TColorModel::HSB, {123.456f, 0.3f, 0.7f, 0}),
        item("grey", TColorModel::Gray, {0.3f, 0, 0, 0}),
        item("ink", TColorModel::CMYK, {0.1f, 0.2f, 0.3f, 0.123456791f}),
        item("tiny", TColorModel::Lab, {1e-7f, 0, 0, 0}),
    };
    for (const auto& [read, write] :
         {std::pair{&ReadKritaPalette, &WriteKritaPalette}, std::pair{&ReadSwatchBook, &WriteSwatchBook}}) {
        const TPaletteFileRead back = read(write({{"P", true, colors}}));
        ASSERT_EQ(back.Status, TStatus::Ok);
        ASSERT_EQ(back.Groups.size(), 1u);
        ASSERT_EQ(back.Groups[0].Colors.size(), colors.size());
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const TColorItem& b = back.Groups[0].Colors[i];
            SCOPED_TRACE(std::to_string(i));
            EXPECT_EQ(b.Color, colors[i].Color);
            // Krita's palettes hold no HSB model: that colour goes as its RGB.
            if (read == &ReadKritaPalette && i == 1) {
                EXPECT_FALSE(b.Source);
                continue;
            }
            EXPECT_EQ(b.Name, colors[i].Name);
            ASSERT_TRUE(b.Source);
            EXPECT_EQ(*b.Source, *colors[i].Source);
        }
    }
}

class ZipPaletteImport : public TAppFixture {};

TEST_F(ZipPaletteImport, ARefusedArchiveSaysWhyAndAddsNoPage)
{
    const TExchangeFormat* kpl = FindExchangeFormatByKey("kpl");
    const TExchangeFormat* sbz = FindExchangeFormatByKey("sbz");
    ASSERT_TRUE(kpl && sbz);
    const int pages = Form->Document().PageCount();
    std::string error;
    EXPECT_EQ(kpl->Import(*Form, (kFixtures / "bomb.kpl").string(), "bomb.kpl", error), TImportResult::Refused);
    EXPECT_NE(error.find(Form->Messages().msgArchiveTooLarge), std::string::npos) << error;
    EXPECT_EQ(sbz->Import(*Form, (kFixtures / "nobook.sbz").string(), "nobook.sbz", error), TImportResult::Refused);
    EXPECT_NE(error.find(Form->Messages().msgNotSwatchBook), std::string::npos) << error;
    EXPECT_EQ(Form->Document().PageCount(), pages);

    ASSERT_EQ(sbz->Import(*Form, (kFixtures / "book.sbz").string(), "book.sbz", error), TImportResult::Read) << error;
    ASSERT_EQ(Form->Document().PageCount(), pages + 2);
    EXPECT_EQ(Form->Document().Page(pages).Caption(), "book.sbz");
    EXPECT_EQ(Form->Document().Page(pages + 1).Caption(), "Light");
}

// The book that Scribus installs, where it is installed: through a Krita palette and the
// program's own file and back to a book, every colour keeps its name, Lab values and spot.
TEST(ZipPalettesCli, TheInstalledBookComesBackWhole)
{
    const std::string book = "/usr/share/scribus/swatches/Wikipedia_RAL_Classic.sbz";
    if (!std::filesystem::exists(book)) GTEST_SKIP() << "scribus-data is not installed";
    TTempDir dir;
    const TRun first = RunCli(dir, {"list", "--source", book});
    ASSERT_EQ(first.Status, 0) << first.Err;
    std::string from = book;
    for (const char* name : {"ral.kpl", "kept.xml", "back.sbz"}) {
        const TRun run = RunCli(dir, {"convert", from, dir.File(name)});
        ASSERT_EQ(run.Status, 0) << run.Err;
        from = dir.File(name);
    }
    const TRun last = RunCli(dir, {"list", "--source", from});
    EXPECT_EQ(last.Out, first.Out);
    const TPaletteFileRead a = ReadSwatchBook(ReadFileBytes(book));
    const TPaletteFileRead b = ReadSwatchBook(ReadFileBytes(from));
    ASSERT_EQ(a.Status, TStatus::Ok);
    ASSERT_EQ(b.Status, TStatus::Ok);
    ASSERT_EQ(a.Groups.size(), 1u);
    ASSERT_EQ(b.Groups.size(), 1u);
    ASSERT_EQ(a.Groups[0].Colors.size(), 213u);
    ASSERT_EQ(b.Groups[0].Colors.size(), 213u);
    for (std::size_t i = 0; i < 213; ++i) {
        EXPECT_EQ(b.Groups[0].Colors[i].Name, a.Groups[0].Colors[i].Name);
        EXPECT_TRUE(b.Groups[0].Colors[i].Source == a.Groups[0].Colors[i].Source) << a.Groups[0].Colors[i].Name;
    }
}

}  // namespace
}  // namespace varnel::test

namespace varnel::test {
namespace {

// File > Import and File > Export of the other programs' formats: their dialogs filter by the
// row's extension, and an export is read back by the row's reader.
class DesktopFormatCommands : public TAppFixture {
protected:
    TTempDir Dir;
};

TEST_F(DesktopFormatCommands, ExportAndImportThroughTheirDialogs)
{
    const struct {
        TCommandId Export;
        TCommandId Import;
        const char* Filter;
        const char* File;
    } cases[] = {
        {TCommandId::acExportSOC, TCommandId::acImportSOC, "LibreOffice Color Table (.SOC)|*.soc", "out.soc"},
        {TCommandId::acExportScribus, TCommandId::acImportScribus, "Scribus Color Set (.XML)|*.xml", "out.xml"},
        {TCommandId::acExportKPL, TCommandId::acImportKPL, "Krita Palette (.KPL)|*.kpl", "out.kpl"},
        {TCommandId::acExportSBZ, TCommandId::acImportSBZ, "SwatchBooker Book (.SBZ)|*.sbz", "out.sbz"},
        {TCommandId::acExportRiffPal, TCommandId::acImportRiffPal, "RIFF Palette (.PAL)|*.pal", "out.pal"},
        {TCommandId::acExportHex, TCommandId::acImportHex, "Hex Color List (.HEX)|*.hex", "out.hex"},
    };
    Form->AddColorItem("Orange", RGB(255, 128, 0), false);
    Form->AddColorItem("Sky", RGB(135, 206, 235), false);
    const int source = Form->Document().ActivePageIndex();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        Form->Document().SetActivePage(source);
        Platform.SaveAnswers.push_back(Dir.File(c.File));
        Form->Execute(c.Export);
        ASSERT_FALSE(Platform.SaveDialogs.empty());
        EXPECT_EQ(Platform.SaveDialogs.back().Filter, c.Filter);
        ASSERT_TRUE(std::filesystem::exists(Dir.File(c.File)));
        const int pages = Form->Document().PageCount();
        Platform.OpenAnswers.push_back(Dir.File(c.File));
        Form->Execute(c.Import);
        EXPECT_EQ(Platform.OpenDialogs.back().Filter, c.Filter);
        ASSERT_GT(Form->Document().PageCount(), pages);
        const TPalettePage& page = Form->Document().Page(Form->Document().PageCount() - 1);
        ASSERT_GE(page.Count(), 2);
        EXPECT_EQ(page.Item(page.Count() - 2).Color, RGB(255, 128, 0));
        EXPECT_EQ(page.Item(page.Count() - 1).Color, RGB(135, 206, 235));
    }
}

}  // namespace
}  // namespace varnel::test
