// The import, export and sample-palette commands of the main window.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/aco.h"
#include "formats/act.h"
#include "app/importexport.h"
#include "language/messages.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

// Compared as the whole text of a box, so the test that uses it leaves Form->Messages() at its
// default instead of assigning EnglishMessages().
constexpr const char* kNothingToSave = "저장 할 색상 값이 하나도 없습니다!";

// Tests queue their answers in Platform before running a command, then read back the dialogs,
// boxes, status texts and errors it recorded. Those records pile up over several commands, so a
// test that counts them clears them between runs.
class FormatCommands : public TAppFixture {
protected:
    TTempDir Dir;

    // Goes through the form, while FillActive puts its items straight on the active page.
    void AddNamed(std::initializer_list<std::pair<const char*, TColor>> colors)
    {
        for (const auto& [name, color] : colors) Form->AddColorItem(name, color, false);
    }
    // Red and green are taken from the index, so item 5 is RGB(5, 0, 7) and 256 items in one call
    // all differ, which lets a test notice a wrong order. A second call starts again at 0:
    // FillActive(256) followed by FillActive(44) gives 300 items whose last 44 repeat the first
    // 44.
    void FillActive(int count)
    {
        std::vector<TColorItem> items(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) items[static_cast<std::size_t>(i)] = Form->MakeNewItem(" ", RGB(i, i >> 8, 7));
        Active().AppendMany(std::move(items));
    }
};

TEST_F(FormatCommands, ImportACOMakesAPageNamedAfterTheFile)
{
    const std::vector<TColorItem> items = {{"Orange", RGB(255, 128, 0)}, {"", RGB(1, 2, 3)}};
    const std::string path = Dir.File("Warm Tones.aco");
    WriteFileBytes(path, WriteACO(items));
    Form->Document().SetChanged(false);
    AddColors({clWhite});  // a page in use: what is imported joins it
    Platform.OpenAnswers.push_back(path);
    const int pages = Form->Document().PageCount();

    Form->Execute(TCommandId::acImportACO);

    ASSERT_EQ(Platform.OpenDialogs.size(), 1u);
    EXPECT_EQ(Platform.OpenDialogs[0].DefaultExt, "ACO");
    EXPECT_EQ(Platform.OpenDialogs[0].Filter, "Photoshop Swatch (.ACO)|*.aco");
    ASSERT_EQ(Form->Document().PageCount(), pages + 1);
    EXPECT_EQ(Form->Document().ActivePageIndex(), pages);
    EXPECT_EQ(Active().Caption(), "Warm Tones.aco");
    ASSERT_EQ(Active().Count(), 2);
    EXPECT_EQ(Active().Item(0).Name, "Orange");
    EXPECT_EQ(Active().Item(0).Color, RGB(255, 128, 0));
    EXPECT_EQ(Active().Item(1).Name, "#010203");  // the default name of an unnamed colour
    EXPECT_TRUE(Form->Document().Changed());
    EXPECT_GT(View.Focused, 0);
    ASSERT_GE(Platform.StatusTexts.size(), 2u);
    EXPECT_EQ(Platform.StatusTexts[Platform.StatusTexts.size() - 2], "Reading ACO file...");
    EXPECT_EQ(Platform.Status(), "Total 2 Colors");
    EXPECT_EQ(Platform.BusyDepth, 0);
    EXPECT_TRUE(Platform.Errors.empty());
}

TEST_F(FormatCommands, ImportOfAFileThatCannotBeOpenedLeavesAnEmptyPageAndReportsWhy)
{
    for (TCommandId command : {TCommandId::acImportACO, TCommandId::acImportACT}) {
        // Errors accumulate over commands, and each command must add exactly one.
        Platform.Errors.clear();
        // The file is not created, so opening it fails. The page is made all the same and keeps
        // the file's name as its caption.
        Platform.OpenAnswers.push_back(Dir.File("missing.file"));
        Form->Execute(command);
        EXPECT_EQ(Active().Caption(), "missing.file");
        EXPECT_TRUE(Active().Empty());
        ASSERT_EQ(Platform.Errors.size(), 1u);
        EXPECT_NE(Platform.Errors[0].find("No such file"), std::string::npos) << Platform.Errors[0];
        EXPECT_EQ(Platform.Status(), "Total 0 Colors");
        // The busy state has to be left on the failing path too.
        EXPECT_EQ(Platform.BusyDepth, 0);
    }
    // A cancelled dialog does nothing at all.
    const int pages = Form->Document().PageCount();
    // Both queued answers are used up by now, and a dialog without an answer counts as cancelled.
    Form->Execute(TCommandId::acImportACO);
    EXPECT_EQ(Form->Document().PageCount(), pages);
}

TEST_F(FormatCommands, ImportACTAddsAll256Colours)
{
    const std::string path = Dir.File("table.act");
    // 256 entries of 3 bytes make 768, here all white. Entry 1 starts at byte 3, so the
    // replacement below changes that entry alone.
    std::string table(768, '\xFF');
    table.replace(3, 3, "\x40\x50\x60");
    WriteFileBytes(path, table);
    Platform.OpenAnswers.push_back(path);
    Form->Execute(TCommandId::acImportACT);
    EXPECT_EQ(Platform.OpenDialogs[0].DefaultExt, "ACT");
    EXPECT_EQ(Platform.OpenDialogs[0].Filter, "Photoshop Color Table (.ACT)|*.act");
    EXPECT_EQ(Active().Caption(), "table.act");
    ASSERT_EQ(Active().Count(), 256);
    EXPECT_EQ(Active().Item(1).Color, RGB(0x40, 0x50, 0x60));
    // The table holds no names, so each colour gets the default one, built from its channels.
    EXPECT_EQ(Active().Item(1).Name, "#405060");
    EXPECT_EQ(Active().Item(255).Color, clWhite);
    EXPECT_EQ(Platform.StatusTexts[Platform.StatusTexts.size() - 2], "Reading ACT file...");
    EXPECT_EQ(Platform.Status(), "Total 256 Colors");
    // 768 bytes without anything after them are a complete table, so no damage warning may appear.
    EXPECT_TRUE(Platform.Boxes.empty());
    EXPECT_TRUE(Platform.Errors.empty());
}

TEST_F(FormatCommands, ImportOfADamagedFileKeepsWhatWasReadAndSaysHowMuch)
{
    Form->Messages() = EnglishMessages();
    // A swatch file declaring 65,535 colours in its first section holds 99 in 1,000 bytes.
    std::string noise = std::string("\x00\x01\xFF\xFF", 4);
    // After the 4-byte header 996 bytes remain, room for 99 whole records of 10 bytes and 6 bytes
    // of a further one. The filler follows a fixed formula, so every run reads the same bytes.
    for (int i = 0; noise.size() < 1000; ++i) noise += static_cast<char>((i * 37 + 11) & 0xFF);
    // The cases below hold pointers into this string, so it has to outlive them.
    const std::string damaged = ": The file is damaged: only the %d color(s) before the damage were read.";
    struct TCase {
        TCommandId Command;
        const char* File;
        std::string Bytes;
        int Colors;
        const char* Says;  // a box with this text (%d: the count), or an error when it has no count
    };
    // The cut swatch file has a nameless section of 24 bytes, then a named one whose first record
    // ends at byte 46 and second at 64. Cutting at 60 therefore leaves one named colour. The short
    // table has 7 bytes: two whole colours and one byte over. The order of the cases matters to
    // the page lookups after the loop.
    const TCase cases[] = {
        {TCommandId::acImportACO, "noise.aco", noise, 99, damaged.c_str()},
        {TCommandId::acImportACO, "cut.aco",
         WriteACO(std::vector<TColorItem>{{"a", clRed}, {"b", clBlue}}).substr(0, 60), 1, damaged.c_str()},
        {TCommandId::acImportACT, "short.act", std::string("\x10\x20\x30\x40\x50\x60\x70", 7), 2, damaged.c_str()},
        {TCommandId::acImportACO, "empty.aco", "", 0, ": The file is empty: it holds no colors."},
        {TCommandId::acImportACT, "empty.act", "", 0, ": The file is empty: it holds no colors."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        // Boxes and errors of the previous case would spoil the exact counts below.
        Platform.Boxes.clear();
        Platform.Errors.clear();
        const std::string path = Dir.File(c.File);
        WriteFileBytes(path, c.Bytes);
        Platform.OpenAnswers.push_back(path);
        Form->Execute(c.Command);
        EXPECT_EQ(Active().Caption(), c.File);
        EXPECT_EQ(Active().Count(), c.Colors);
        EXPECT_EQ(Platform.Status(), "Total " + std::to_string(c.Colors) + " Colors");
        std::string says = c.Says;
        // The placeholder decides which way the message must arrive: a text with a count belongs
        // in a warning box, since some colours were kept, and one without belongs in the error
        // list. For the short table "%d" becomes "2".
        if (const std::size_t at = says.find("%d"); at != std::string::npos) {
            says.replace(at, 2, std::to_string(c.Colors));
            ASSERT_EQ(Platform.Boxes.size(), 1u);
            // The message starts with the full path, not just the file name shown as the caption.
            EXPECT_EQ(Platform.Boxes[0].Text, path + says);
            EXPECT_EQ(Platform.Boxes[0].Icon, TMsgIcon::Warning);
            EXPECT_TRUE(Platform.Errors.empty());
        } else {
            ASSERT_EQ(Platform.Errors.size(), 1u);
            EXPECT_EQ(Platform.Errors[0], path + says);
            EXPECT_TRUE(Platform.Boxes.empty());
        }
    }
    // The colours before the damage are the file's own.
    EXPECT_EQ(Form->Document().Page(Form->Document().PageCount() - 3).Item(1).Color, RGB(0x40, 0x50, 0x60));
    // Each of the five cases added one page at the end, so counting back from the page count, 3 is
    // short.act and 4 is cut.aco. Adding or moving a case shifts these numbers.
    EXPECT_EQ(Form->Document().Page(Form->Document().PageCount() - 4).Item(0).Name, "a");
}

TEST_F(FormatCommands, ExportsProposeThePageNameAndReadBack)
{
    Active().SetCaption("Mine");
    AddNamed({{"Orange", RGB(255, 128, 0)}, {"한글", RGB(0, 0, 255)}});
    struct TCase {
        TCommandId Command;
        const char* Ext;
        const char* Filter;
        const char* Status;
    };
    const TCase cases[] = {
        {TCommandId::acExportACO, "ACO", "Photoshop Swatch (.ACO)|*.aco", "Saving ACO file..."},
        {TCommandId::acExportACT, "ACT", "Photoshop Color Table (.ACT)|*.act", "Saving ACT file..."},
        {TCommandId::acExportHTML, "HTML", "HTML Color Table (.HTML)|*.html", "Saving HTML file..."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Ext);
        // Cleared for each format so that the counts and the index 0 below refer to this export.
        Platform.SaveDialogs.clear();
        Platform.StatusTexts.clear();
        const std::string path = Dir.File(std::string("out.") + c.Ext);
        Platform.SaveAnswers.push_back(path);
        Platform.BoxAnswers.push_back(TMsgResult::No);  // the HTML question
        Form->Execute(c.Command);
        ASSERT_EQ(Platform.SaveDialogs.size(), 1u);
        EXPECT_EQ(Platform.SaveDialogs[0].DefaultExt, c.Ext);
        EXPECT_EQ(Platform.SaveDialogs[0].Filter, c.Filter);
        EXPECT_EQ(Platform.SaveDialogs[0].FileName, "Mine");
        // Exactly two texts: the saving message, then the total that replaces it when the command
        // ends.
        ASSERT_EQ(Platform.StatusTexts.size(), 2u);
        EXPECT_EQ(Platform.StatusTexts[0], c.Status);
        EXPECT_EQ(Platform.StatusTexts[1], "Total 2 Colors");
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(Platform.BusyDepth, 0);
        // Only the HTML export takes the queued No. The other two leave it behind, and it would
        // otherwise answer a later box.
        Platform.BoxAnswers.clear();
    }
    EXPECT_TRUE(Platform.Errors.empty());

    const std::string aco = ReadFileBytes(Dir.File("out.ACO"));
    const TAcoReadResult back = ReadACO({reinterpret_cast<const std::uint8_t*>(aco.data()), aco.size()});
    ASSERT_EQ(back.Colors.size(), 2u);
    // Swatch names are stored as UTF-16, so a Korean name shows that the conversion works in both
    // directions.
    EXPECT_EQ(back.Colors[1].Name, "한글");
    EXPECT_EQ(back.Colors[1].Color, RGB(0, 0, 255));
    // 256 colours of 3 bytes and one closing byte, however few colours the page has.
    EXPECT_EQ(ReadFileBytes(Dir.File("out.ACT")).size(), 769u);

    // Exported and imported again: the colours, then white up to 256, all with default names.
    Platform.OpenAnswers.push_back(Dir.File("out.ACT"));
    Form->Execute(TCommandId::acImportACT);
    ASSERT_EQ(Active().Count(), 256);
    // "Orange" is lost on the way because the table stores channel values alone; FF, 80 and 00 are
    // 255, 128 and 0.
    EXPECT_EQ(Active().Item(0).Name, "#FF8000");
    EXPECT_EQ(Active().Item(2).Color, clWhite);
}

TEST_F(FormatCommands, EmptyPaletteIsNotExportedAndAnOldFileStays)
{
    for (TCommandId command : {TCommandId::acExportACO, TCommandId::acExportACT, TCommandId::acExportHTML}) {
        Platform.Boxes.clear();
        const std::string path = Dir.File("keep.bin");
        // Known contents, written anew for each format, show whether the refused export touched
        // the file.
        WriteFileBytes(path, "old");
        Platform.SaveAnswers.push_back(path);
        Form->Execute(command);
        ASSERT_EQ(Platform.Boxes.size(), 1u);               // and no HTML question after it
        EXPECT_EQ(Platform.Boxes[0].Text, kNothingToSave);  // the built-in text, as the language files give it
        EXPECT_EQ(Platform.Boxes[0].Icon, TMsgIcon::Information);
        EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::OK);
        EXPECT_EQ(ReadFileBytes(path), "old");
        // The total is shown again even though nothing was saved.
        EXPECT_EQ(Platform.Status(), "Total 0 Colors");
        EXPECT_TRUE(Platform.Opened.empty());
    }
}

TEST_F(FormatCommands, ColourTableAsksBeforeLeavingColoursOut)
{
    const char* question = "ACT 포멧은 최대 256개의 색을 저장 할 수 있습니다.\r\n"
                           "보다 많은 칼라를 저장 하시려면 ACO 포멧이나 일반 저장을 사용하세요\r\n"
                           "처음 256개 까지만 저장됩니다. 저장 하시겠습니까?";
    // Exactly at the limit, so the export has to go through without a question.
    FillActive(256);
    const std::string path = Dir.File("t.act");
    Platform.SaveAnswers.push_back(path);
    Form->Execute(TCommandId::acExportACT);
    EXPECT_TRUE(Platform.Boxes.empty());  // 256 fit

    // Now 300 colours, 44 more than the table holds.
    FillActive(44);
    // The export above has already written this file; replacing its contents makes any write after
    // Cancel visible.
    WriteFileBytes(path, "old");
    Platform.SaveAnswers.push_back(path);
    Platform.BoxAnswers.push_back(TMsgResult::Cancel);
    Form->Execute(TCommandId::acExportACT);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Platform.Boxes[0].Text, question);
    // In English the question is English, its line breaks kept.
    Form->Messages() = EnglishMessages();
    // Without this, index 0 would still be the Korean box.
    Platform.Boxes.clear();
    Platform.SaveAnswers.push_back(path);
    Platform.BoxAnswers.push_back(TMsgResult::Cancel);
    Form->Execute(TCommandId::acExportACT);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Platform.Boxes[0].Text,
              "The ACT format holds at most 256 colors.\r\nTo save more colors, use the ACO format or "
              "Save.\r\nOnly the first 256 colors will be saved. Do you want to save?");
    EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::OKCancel);
    // Checked after both cancelled exports, so neither may have written.
    EXPECT_EQ(ReadFileBytes(path), "old");

    Platform.SaveAnswers.push_back(path);
    Platform.BoxAnswers.push_back(TMsgResult::OK);
    Form->Execute(TCommandId::acExportACT);
    const std::string table = ReadFileBytes(path);
    ASSERT_EQ(table.size(), 769u);
    const TActReadResult r = ReadACT({reinterpret_cast<const std::uint8_t*>(table.data()), table.size()});
    // After OK the file holds the first 256 of the 300 colours, in page order.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(r.Colors[static_cast<std::size_t>(i)], Active().Item(i).Color) << i;
}

TEST_F(FormatCommands, SwatchFileAsksBeforeLeavingColoursBeyond65535Out)
{
    // This makes 65,537 colours. The format counts them in a 16-bit field, so 65,535 is the most
    // one file can declare.
    FillActive(static_cast<int>(kAcoMaxColors) + 2);
    const std::string path = Dir.File("big.aco");
    Platform.SaveAnswers.push_back(path);
    Platform.BoxAnswers.push_back(TMsgResult::Cancel);
    Form->Execute(TCommandId::acExportACO);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::OKCancel);
    EXPECT_NE(Platform.Boxes[0].Text.find("65535"), std::string::npos);
    // No file existed before, so Cancel must not even create one.
    EXPECT_FALSE(std::filesystem::exists(path));

    Platform.SaveAnswers.push_back(path);
    Platform.BoxAnswers.push_back(TMsgResult::OK);
    Form->Execute(TCommandId::acExportACO);
    const std::string bytes = ReadFileBytes(path);
    const TAcoReadResult r = ReadACO({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_EQ(r.Colors.size(), kAcoMaxColors);
    // Leaving two colours out concerns the file alone: the page still has all of them.
    EXPECT_EQ(Platform.Status(), "Total 65537 Colors");
}

TEST_F(FormatCommands, HtmlPageIsOfferedForViewingOnlyAfterACompleteWrite)
{
    AddColors({clRed});
    // The page keeps the system window colour; the table shows what it stands for now.
    Platform.WindowColor = RGB(0x10, 0x20, 0x30);
    const std::string path = Dir.File("page.html");
    Platform.SaveAnswers.push_back(path);
    Platform.BoxAnswers.push_back(TMsgResult::Yes);
    Form->Execute(TCommandId::acExportHTML);
    const std::string page = ReadFileBytes(path);
    EXPECT_NE(page.find("<table bgcolor=#102030 border=0>\r\n"), std::string::npos);
    // The text colour is the inverse of the background: 255 - 0x10 is 0xEF, 255 - 0x20 is 0xDF and
    // 255 - 0x30 is 0xCF.
    EXPECT_NE(page.find("<font color=#EFDFCF size=2>"), std::string::npos);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    // Compared with the message table instead of a literal, so the wording may change without
    // breaking this test.
    EXPECT_EQ(Platform.Boxes[0].Text, Form->Messages().msgSaveAndView);
    EXPECT_EQ(Platform.Boxes[0].Icon, TMsgIcon::Question);
    EXPECT_EQ(Platform.Boxes[0].Buttons, TMsgButtons::YesNo);
    ASSERT_EQ(Platform.Opened.size(), 1u);
    EXPECT_EQ(Platform.Opened[0], path);
    EXPECT_EQ(Platform.Status(), "Total 1 Colors");

    Platform.SaveAnswers.push_back(path);
    Platform.BoxAnswers.push_back(TMsgResult::No);
    Form->Execute(TCommandId::acExportHTML);
    // Opened is not cleared after the first export, so a count still at 1 means that No opened
    // nothing.
    EXPECT_EQ(Platform.Opened.size(), 1u);

    // A page that cannot be written is reported and not offered.
    Platform.Boxes.clear();
    // The parent folders do not exist, so the write fails. No box answer is queued because the
    // question must not come up.
    Platform.SaveAnswers.push_back(Dir.File("no/such/folder/page.html"));
    Form->Execute(TCommandId::acExportHTML);
    EXPECT_TRUE(Platform.Boxes.empty());
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_NE(Platform.Errors[0].find("No such file"), std::string::npos) << Platform.Errors[0];
    EXPECT_EQ(Platform.Status(), "Total 1 Colors");
}

TEST_F(FormatCommands, FailedExportReportsAndKeepsTheOldFileWhole)
{
    AddColors({clRed, clBlue});
    // The target is a folder that cannot be replaced by a file: the write fails at the end.
    const std::string target = Dir.File("taken");
    // The inner folder keeps the target from being empty, and a file cannot be renamed over a
    // folder with contents.
    std::filesystem::create_directories(target + "/inside");
    for (TCommandId command : {TCommandId::acExportACO, TCommandId::acExportACT}) {
        Platform.Errors.clear();
        Platform.SaveAnswers.push_back(target);
        Form->Execute(command);
        ASSERT_EQ(Platform.Errors.size(), 1u);
        // The contents must survive as well, not just the folder itself.
        EXPECT_TRUE(std::filesystem::is_directory(target + "/inside"));
    }
    // No temporary file is left behind.
    int entries = 0;
    // The iterator does not descend, so "taken" counts as one entry and "inside" is not seen. Any
    // further entry would be a leftover of the failed writes.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(FormatCommands, AddImportedColorTakesTheDefaultNameForAnEmptyOne)
{
    // Selects the decimal form "(r,g,b)" for default names, where the import tests above get
    // "#RRGGBB".
    Form->Settings().OptionDefaultCaption = 2;
    Form->Document().SetChanged(false);
    // Each channel exceeds a byte on purpose: 0x1FF becomes 0xFF, 0x180 becomes 0x80 and 0x100
    // becomes 0, which gives 255, 128 and 0.
    AddImportedColor(*Form, 0x1FF, 0x180, 0x100, Active(), "");
    AddImportedColor(*Form, 1, 2, 3, Active(), "Named");
    ASSERT_EQ(Active().Count(), 2);
    EXPECT_EQ(Active().Item(0).Color, RGB(255, 128, 0));  // only the low 8 bits count
    EXPECT_EQ(Active().Item(0).Name, "(255,128,0)");
    EXPECT_EQ(Active().Item(1).Name, "Named");
    EXPECT_TRUE(Form->Document().Changed());

    // Outside the naming table the placeholder stays.
    Form->Settings().OptionDefaultCaption = 7;
    AddImportedColor(*Form, 0, 0, 0, Active(), "");
    EXPECT_EQ(Active().Item(2).Name, " ");
}

// Adds a folder of sample files to the fixture, for the menu that opens a swatch file by its
// position in a list.
class SampleMenu : public FormatCommands {
protected:
    // Four files qualify: Web, Gray, alpha and .hidden, with the extension in differing case.
    // Three entries must be passed over: a folder named like a swatch file, a text file and a
    // backup whose last extension is not .aco.
    void MakeSamples(const std::filesystem::path& folder)
    {
        // Creates the sample folder itself on the way, so it has to come before the files are
        // written.
        std::filesystem::create_directories(folder / "dir.aco");
        const std::vector<TColorItem> web = {{"w1", RGB(0, 51, 102)}, {"w2", RGB(255, 255, 255)}};
        WriteFileBytes((folder / "Web.aco").string(), WriteACO(web));
        WriteFileBytes((folder / "Gray.ACO").string(), WriteACO({}));
        WriteFileBytes((folder / "alpha.aCo").string(), WriteACO({}));
        WriteFileBytes((folder / ".hidden.aco").string(), WriteACO({}));
        WriteFileBytes((folder / "notes.txt").string(), "x");
        WriteFileBytes((folder / "Web.aco.bak").string(), "x");
    }
};

TEST_F(SampleMenu, ListsTheSwatchFilesBesideTheProgramByName)
{
    MakeSamples(Dir.Path() / "Samples");
    Platform.Folder = Dir.Path().string();
    // The menu may have been built before, so the test checks for one more build, not for a total.
    const int builds = View.SampleMenuBuilds;
    Form->BuildSampleMenu();
    EXPECT_EQ(View.SampleMenuBuilds, builds + 1);
    std::vector<std::string> captions;
    for (const TSampleEntry& e : Form->SampleEntries()) captions.push_back(e.Caption);
    // Sorted without regard to case: by plain byte values "Gray" and "Web" would come before
    // "alpha". The extension is cut off.
    EXPECT_EQ(captions, (std::vector<std::string>{".hidden", "alpha", "Gray", "Web"}));

    Platform.StatusTexts.clear();
    // Position 3 is "Web", the one sample with colours. Its page is named without the extension,
    // unlike an imported file's.
    Form->SampleMenuClick(3);
    EXPECT_EQ(Active().Caption(), "Web");
    ASSERT_EQ(Active().Count(), 2);
    EXPECT_EQ(Active().Item(0).Name, "w1");
    ASSERT_EQ(Platform.StatusTexts.size(), 2u);
    EXPECT_EQ(Platform.StatusTexts[0], Form->Messages().msgReadSample);
    EXPECT_EQ(Platform.StatusTexts[1], "Total 2 Colors");
    EXPECT_EQ(Platform.BusyDepth, 0);

    const int pages = Form->Document().PageCount();
    // One past the last entry and one before the first: both are ignored and add no page.
    Form->SampleMenuClick(4);
    Form->SampleMenuClick(-1);
    EXPECT_EQ(Form->Document().PageCount(), pages);
}

TEST_F(SampleMenu, FallsBackToTheInstalledShareFolderOrStaysEmpty)
{
    std::filesystem::create_directories(Dir.Path() / "bin");
    // Neither bin/Samples nor the share folder exists yet, so the list is empty and that is no
    // error.
    Platform.Folder = (Dir.Path() / "bin").string();
    Form->BuildSampleMenu();
    EXPECT_TRUE(Form->SampleEntries().empty());

    // Lies beside the bin folder, so it is found from the program folder by going one level up.
    MakeSamples(Dir.Path() / "share" / "varnel-palette" / "Samples");
    // The entries were collected by the earlier call; the new files appear only after building
    // again.
    Form->BuildSampleMenu();
    ASSERT_EQ(Form->SampleEntries().size(), 4u);
    Form->SampleMenuClick(3);
    EXPECT_EQ(Active().Count(), 2);
    EXPECT_TRUE(Platform.Errors.empty());
}

}  // namespace
}  // namespace varnel::test
