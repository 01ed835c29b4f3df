// The GIMP palette, Adobe Swatch Exchange and CSS commands of the main window.
#include <gtest/gtest.h>

#include "formats/aco.h"
#include "formats/gimppalette.h"
#include "formats/swatchexchange.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

class ExchangeCommands : public TAppFixture {
protected:
    TTempDir Dir;
    void AddNamed(std::initializer_list<std::pair<const char*, TColor>> colors)
    {
        for (const auto& [name, color] : colors) Form->AddColorItem(name, color, false);
    }
};

TEST_F(ExchangeCommands, ImportGPLReadsWhatGimpAndOthersWrite)
{
    struct TCase {
        const char* File;
        const char* Page;  // the file's Name: line
        int Count;
        const char* FirstName;
        TColor FirstColor;
        const char* LastName;  // an unnamed colour gets its default name
    };
    const TCase cases[] = {
        {"gimp-written.gpl", "Tango Icons", 4, "Butter 1", RGB(252, 233, 79), "Chameleon 1"},
        {"crlf-bom.gpl", "Windows Notepad", 2, "Black", clBlack, "#FFFFFF"},
    };
    AddColors({clWhite});  // a page in use: what is imported joins it
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const int pages = Form->Document().PageCount();
        Platform.OpenAnswers.push_back(std::string(VARNEL_TEST_DATA "/exchange/") + c.File);
        Form->Execute(TCommandId::acImportGPL);
        ASSERT_EQ(Form->Document().PageCount(), pages + 1);
        EXPECT_EQ(Active().Caption(), c.Page);
        ASSERT_EQ(Active().Count(), c.Count);
        EXPECT_EQ(Active().Item(0).Name, c.FirstName);
        EXPECT_EQ(Active().Item(0).Color, c.FirstColor);
        EXPECT_EQ(Active().Item(c.Count - 1).Name, c.LastName);
        EXPECT_EQ(Platform.Status(), "Total " + std::to_string(c.Count) + " Colors");
    }
    EXPECT_EQ(Platform.OpenDialogs.back().Filter, "GIMP Palette (.GPL)|*.gpl");
    EXPECT_TRUE(Platform.Boxes.empty());
}

// Both files have the right extension and the wrong contents, the second even the first line of
// the other format, so the refusal must come from what is in the file.
TEST_F(ExchangeCommands, ImportRefusesAFileOfAnotherFormatWithoutAddingAPage)
{
    const std::string gpl = Dir.File("not a palette.gpl");
    WriteFileBytes(gpl, "255 0 0 Red\n");
    const std::string ase = Dir.File("not swatches.ase");
    WriteFileBytes(ase, "GIMP Palette\n");
    // The literals decay to const char*, which gives both tuples one type, as a braced list in a
    // range-for needs.
    for (auto [command, path, words] : {std::tuple{TCommandId::acImportGPL, gpl, "GIMP Palette"},
                                        std::tuple{TCommandId::acImportASE, ase, "Adobe Swatch Exchange"}}) {
        const int pages = Form->Document().PageCount();
        Platform.OpenAnswers.push_back(path);
        Form->Execute(command);
        EXPECT_EQ(Form->Document().PageCount(), pages);
        ASSERT_FALSE(Platform.Boxes.empty());
        // Boxes still holds the refusal of the round before, so finding this path in the last box
        // is what shows that a new one came.
        EXPECT_NE(Platform.Boxes.back().Text.find(path), std::string::npos);
        EXPECT_NE(Platform.Boxes.back().Text.find(words), std::string::npos);
    }
    Platform.OpenAnswers.push_back(Dir.File("missing.gpl"));
    Form->Execute(TCommandId::acImportGPL);
    // A file that cannot be read goes to Errors, while a file of the wrong format goes to Boxes.
    // The count of one also shows that the two refusals above added nothing here.
    EXPECT_EQ(Platform.Errors.size(), 1u);
}

TEST_F(ExchangeCommands, RefusalsSpeakTheWindowsLanguage)
{
    const std::string gpl = Dir.File("words.gpl");
    WriteFileBytes(gpl, "255 0 0 Red\n");
    const std::string ase = Dir.File("words.ase");
    WriteFileBytes(ase, "GIMP Palette\n");
    struct TCase {
        bool English;
        TCommandId Command;
        // A reference to one of the strings above, which must outlive the table.
        const std::string& Path;
        const char* Says;
    };
    const TCase cases[] = {
        {false, TCommandId::acImportGPL, gpl, ": GIMP 팔레트가 아닙니다 (첫 줄이 \"GIMP Palette\"여야 합니다)"},
        {false, TCommandId::acImportASE, ase, ": Adobe Swatch Exchange 파일이 아닙니다"},
        {true, TCommandId::acImportGPL, gpl, ": not a GIMP palette (its first line must read \"GIMP Palette\")"},
        {true, TCommandId::acImportASE, ase, ": not an Adobe Swatch Exchange file"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Says);
        // The messages are replaced in the running window, and the very next import must use them;
        // a plain TMessages holds the built-in Korean.
        Form->Messages() = c.English ? EnglishMessages() : TMessages{};
        Platform.Boxes.clear();
        Platform.OpenAnswers.push_back(c.Path);
        Form->Execute(c.Command);
        ASSERT_EQ(Platform.Boxes.size(), 1u);
        EXPECT_EQ(Platform.Boxes[0].Text, c.Path + c.Says);
    }
}

TEST_F(ExchangeCommands, ImportASEMakesAPagePerGroup)
{
    std::vector<TSwatchGroup> groups = {{"", false, {{"loose", RGB(9, 9, 9)}}},
                                        {"Reds", true, {{"red", clRed}, {"", RGB(128, 0, 0)}}},
                                        {"Blues", true, {{"blue", clBlue}}}};
    AddColors({clWhite});  // a page in use: what is imported joins it
    const std::string path = Dir.File("brand.ase");
    WriteFileBytes(path, WriteSwatchExchange(groups));
    const int pages = Form->Document().PageCount();
    Platform.OpenAnswers.push_back(path);
    Form->Execute(TCommandId::acImportASE);
    // Written back, the loose colours became a group named "", read as a group of its own.
    ASSERT_EQ(Form->Document().PageCount(), pages + 3);
    EXPECT_EQ(Form->Document().ActivePageIndex(), pages);
    EXPECT_EQ(Form->Document().Page(pages + 1).Caption(), "Reds");
    EXPECT_EQ(Form->Document().Page(pages + 1).Item(1).Name, "#800000");
    EXPECT_EQ(Form->Document().Page(pages + 2).Item(0).Color, clBlue);
}

TEST_F(ExchangeCommands, AOneBlankNameGetsTheDefaultNameLikeAnEmptyOne)
{
    // The same four names go through both formats, so the two importers must agree on which names
    // count as missing: the empty one and the single blank, but neither two blanks nor a blank
    // before a letter.
    const std::vector<TColorItem> colors = {
        {" ", RGB(1, 2, 3)}, {"", RGB(4, 5, 6)}, {"  ", RGB(7, 8, 9)}, {" x", RGB(10, 11, 12)}};
    const std::string aco = Dir.File("blank.aco");
    WriteFileBytes(aco, WriteACO(colors));
    const std::string ase = Dir.File("blank.ase");
    WriteFileBytes(ase, WriteSwatchExchange({{"G", true, colors}}));
    for (auto [command, path] : {std::pair{TCommandId::acImportACO, aco}, std::pair{TCommandId::acImportASE, ase}}) {
        SCOPED_TRACE(path);
        Platform.OpenAnswers.push_back(path);
        Form->Execute(command);
        ASSERT_EQ(Active().Count(), 4);
        EXPECT_EQ(Active().Item(0).Name, "#010203");
        EXPECT_EQ(Active().Item(1).Name, "#040506");
        // Only the placeholder is replaced: other names with blanks are names.
        EXPECT_EQ(Active().Item(2).Name, "  ");
        EXPECT_EQ(Active().Item(3).Name, " x");
    }
}

TEST_F(ExchangeCommands, ExportsWriteWholeFilesOnly)
{
    AddNamed({{"Sky Blue", RGB(135, 206, 235)}, {"Navy", RGB(0, 0, 128)}});
    Form->AddPalettePage("Second", clNone);
    AddNamed({{"Orange", RGB(255, 128, 0)}});
    // AddPalettePage made the second page active, so the first is chosen again here; the GPL and
    // CSS exports below must then write the first page and leave out "Orange".
    Form->Document().SetActivePage(0);

    const std::string gpl = Dir.File("out.gpl");
    Platform.SaveAnswers.push_back(gpl);
    Form->Execute(TCommandId::acExportGPL);
    EXPECT_EQ(Platform.SaveDialogs.back().DefaultExt, "GPL");
    EXPECT_EQ(Platform.SaveDialogs.back().FileName, "팔레트 1");
    // The numbers are padded to three places, so Navy's 0, 0, 128 become "  0   0 128", with a tab
    // before the name.
    EXPECT_EQ(ReadFileBytes(gpl),
              "GIMP Palette\nName: 팔레트 1\nColumns: 0\n#\n135 206 235\tSky Blue\n  0   0 128\tNavy\n");

    const std::string css = Dir.File("out.css");
    Platform.SaveAnswers.push_back(css);
    Form->Execute(TCommandId::acExportCSS);
    // The variable names are in lower case with a hyphen for the blank: "Sky Blue" gives
    // "--sky-blue".
    EXPECT_NE(ReadFileBytes(css).find("  --sky-blue: #87CEEB;\n  --navy: #000080;\n"), std::string::npos);

    const std::string ase = Dir.File("out.ase");
    Platform.SaveAnswers.push_back(ase);
    Form->Execute(TCommandId::acExportASE);
    const TSwatchExchangeResult back = ReadSwatchExchange(ReadFileBytes(ase));
    ASSERT_EQ(back.Groups.size(), 2u);  // every palette of the document, one group each
    EXPECT_EQ(back.Groups[1].Name, "Second");
    EXPECT_EQ(back.Groups[1].Colors.at(0).Name, "Orange");
    // The status still counts the two colours of the active page, not the three that the last
    // export wrote.
    EXPECT_EQ(Platform.Status(), "Total 2 Colors");

    // A write into a folder that is not there fails, is reported, and nothing is left behind.
    const std::string old = ReadFileBytes(gpl);
    Platform.SaveAnswers.push_back(Dir.File("no/such/folder/x.gpl"));
    Form->Execute(TCommandId::acExportGPL);
    // One error in all: the three exports before this one reported none.
    EXPECT_EQ(Platform.Errors.size(), 1u);
    EXPECT_EQ(ReadFileBytes(gpl), old);
}

TEST_F(ExchangeCommands, ExportProposesANameThatKeepsTheFormatsExtension)
{
    // The save dialog adds its extension only to a name that has none, so a page named
    // after the file it came from would be written as ASE under ".aco", and a dotted name
    // under no extension at all; a slash would name a folder.
    AddNamed({{"Red", clRed}});
    struct TCase {
        const char* Caption;
        TCommandId Command;
        const char* Proposed;
    };
    // Only the extension of a known palette format is replaced: ".aco" becomes ".ASE", but ".jpg"
    // and ".0" are taken as part of the name and get the extension added. A name that already ends
    // in the right one is kept, in whatever case it is written, and a slash becomes a hyphen.
    const TCase cases[] = {
        {"Palette 1", TCommandId::acExportASE, "Palette 1"},  // the dialog adds ".ASE" itself
        {"swatches.aco", TCommandId::acExportASE, "swatches.ASE"},
        {"swatches.ACT", TCommandId::acExportGPL, "swatches.GPL"},
        {"photo.jpg", TCommandId::acExportASE, "photo.jpg.ASE"},
        {"Material 2.0", TCommandId::acExportACO, "Material 2.0.ACO"},
        {"kept.ase", TCommandId::acExportASE, "kept.ase"},
        {"Red/Blue", TCommandId::acExportCSS, "Red-Blue"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        Active().SetCaption(c.Caption);
        // Emptied so that the count below is of this round alone; the proposed name is recorded
        // even though the dialog is cancelled.
        Platform.SaveDialogs.clear();
        Form->Execute(c.Command);  // no answer: the dialog is cancelled
        ASSERT_EQ(Platform.SaveDialogs.size(), 1u);
        EXPECT_EQ(Platform.SaveDialogs[0].FileName, c.Proposed);
    }
}

TEST_F(ExchangeCommands, AnEmptyPaletteIsNotExported)
{
    for (TCommandId command : {TCommandId::acExportGPL, TCommandId::acExportCSS, TCommandId::acExportASE}) {
        // The path is queued so that an export which went ahead would have somewhere to write, and
        // the last check of the round would find the file.
        const std::string path = Dir.File("empty");
        Platform.SaveAnswers.push_back(path);
        Form->Execute(command);
        ASSERT_FALSE(Platform.Boxes.empty());
        EXPECT_EQ(Platform.Boxes.back().Text, "저장 할 색상 값이 하나도 없습니다!");
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

}  // namespace
}  // namespace varnel::test
