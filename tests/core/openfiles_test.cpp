// Files handed to the program from outside its dialogs: the command line and drops.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/exchangeformats.h"
#include "app/infooption.h"
#include "app/openfiles.h"
#include "formats/aco.h"
#include "formats/gimppalette.h"
#include "history/history.h"
#include "language/messages.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

TEST(InfoOption, HelpAndVersionCountOnlyBeforeTheEndOfOptions)
{
    using O = TInfoOption;
    const struct {
        std::vector<std::string> Args;
        O Asked;
    } cases[] = {
        {{}, O::None},
        {{"a.gpl"}, O::None},
        {{"--help"}, O::Help},
        {{"a.gpl", "-h"}, O::Help},
        {{"-v"}, O::Version},
        {{"--version", "--help"}, O::Version},
        // After "--" they are files a user may have named so.
        {{"--", "--help"}, O::None},
        {{"a.gpl", "--", "-v"}, O::None},
        {{"--pick", "--help"}, O::Help},
    };
    for (const auto& c : cases) EXPECT_EQ(InfoOptionOf(c.Args), c.Asked) << ::testing::PrintToString(c.Args);
}

// A palette file with one page per name, each holding one red colour.
std::string PaletteXml(std::initializer_list<const char*> pages)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Palette_Data>\r\n";
    for (const char* page : pages)
        xml += std::string("  <Palete Name=\"") + page +
               "\" Color=\"FFFFFF\">\r\n    <Color Name=\"Red\" Color=\"FF0000\"/>\r\n  </Palete>\r\n";
    return xml + "</Palette_Data>\r\n";
}

std::string Gpl(const char* name)
{
    return WriteGimpPalette({name, 0, {{"Sky", RGB(18, 164, 231)}}});
}

std::vector<std::string> Captions(TPaletteDocument& document)
{
    std::vector<std::string> captions;
    for (int i = 0; i < document.PageCount(); ++i) captions.push_back(document.Page(i).Caption());
    return captions;
}

std::string_view NameOf(const TExchangeFormat* format)
{
    return format ? format->Name : "none";
}

// The first bytes of pictures as their formats define them.
const std::string kPng("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
const std::string kJpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11);
// "BM", size, reserved zero, pixel offset 54, a BITMAPINFOHEADER (40 bytes).
const std::string kBmp("BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x02\0\0\0", 22);

TEST(FileOpeningPlan, TheFirstPaletteFileLeadsAndEveryOtherFileKeepsItsPlace)
{
    TTempDir dir;
    WriteFileBytes(dir.File("notes.txt"), "hello");
    WriteFileBytes(dir.File("exported"), PaletteXml({"P"}));
    WriteFileBytes(dir.File("nameless"), Gpl("G"));
    const std::vector<std::string> paths = {
        dir.File("a.gpl"),    dir.File("doc.xml"),    dir.File("b.ACO"),
        dir.File("pic.png"),  dir.File("second.xml"), dir.File("notes.txt"),
        dir.File("nameless"), dir.File("exported"),   dir.File("page.html"),
    };
    WriteFileBytes(dir.File("pic.png"), kPng);

    const std::vector<TFileToOpen> plan = PlanFileOpening(paths);

    using R = TFileRole;
    struct TExpected {
        std::string Path;
        TFileRole Role;
        std::string_view Format;
    };
    const std::vector<TExpected> expected = {
        {dir.File("doc.xml"), R::Document, "xml"},   {dir.File("a.gpl"), R::Import, "GPL"},
        {dir.File("b.ACO"), R::Import, "ACO"},       {dir.File("pic.png"), R::Picture, "none"},
        {dir.File("second.xml"), R::Import, "xml"},  {dir.File("notes.txt"), R::Unknown, "none"},
        {dir.File("nameless"), R::Import, "GPL"},     // told by its first line
        {dir.File("exported"), R::Import, "xml"},     // by its root element
        {dir.File("page.html"), R::Unknown, "none"},  // written, never read
    };
    ASSERT_EQ(plan.size(), expected.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        SCOPED_TRACE(plan[i].Path);
        EXPECT_EQ(plan[i].Role, expected[i].Role);
        EXPECT_EQ(NameOf(plan[i].Format), expected[i].Format);
        EXPECT_EQ(plan[i].Path, expected[i].Path);
    }
}

// What a file is, by its first bytes and its name. A mark in the bytes wins over the name,
// except for a name of a format whose files carry no mark: any bytes may begin those.
TEST(FileClassification, AMarkWinsOverTheNameExceptForFormatsWithoutOne)
{
    TTempDir dir;
    using R = TFileRole;
    struct TCase {
        std::string Name;
        std::string Bytes;
        TFileRole Role;
        std::string_view Format;
    };
    std::string actOfJpegColours = kJpeg;  // a colour table whose first colours spell a JPEG
    actOfJpegColours.resize(768, '\x20');
    const TCase cases[] = {
        // Each picture format by its signature, under its own name.
        {"photo.png", kPng, R::Picture, "none"},
        {"PHOTO.JPEG", kJpeg, R::Picture, "none"},
        {"anim.gif", "GIF89a\x01\0\x01\0", R::Picture, "none"},
        {"old.gif", "GIF87a\x01\0\x01\0", R::Picture, "none"},
        {"shot.bmp", kBmp, R::Picture, "none"},
        {"pic.webp", std::string("RIFF\x24\0\0\0WEBPVP8 ", 16), R::Picture, "none"},
        {"scan.tif", std::string("II*\0\x08\0\0\0", 8), R::Picture, "none"},
        {"scan.tiff", std::string("MM\0*\0\0\0\x08", 8), R::Picture, "none"},
        {"icon.ico", std::string("\0\0\1\0\1\0\x10\x10", 8), R::Picture, "none"},
        {"grey.pgm", "P5\n2 2\n255\n", R::Picture, "none"},
        {"pixmap.xpm", "/* XPM */\nstatic char", R::Picture, "none"},
        // A picture with the wrong name, or none, is the picture its bytes say.
        {"photo.gpl", kPng, R::Picture, "none"},
        {"photo.xml", kJpeg, R::Picture, "none"},
        {"photo", kPng, R::Picture, "none"},
        {"photo.txt", "GIF89a\x01\0\x01\0", R::Picture, "none"},
        // A palette named as a picture is the palette.
        {"colours.png", Gpl("G"), R::Import, "GPL"},
        {"palette.jpg", PaletteXml({"P"}), R::Document, "xml"},
        {"swatches.bmp", std::string("ASEF\0\1\0\0\0\0\0\0", 12), R::Import, "ASE"},
        // A format without a mark keeps its name, whatever its bytes begin with.
        {"table.act", actOfJpegColours, R::Import, "ACT"},
        {"swatches.aco", kPng, R::Import, "ACO"},
        // No mark: the name decides; the dialog or the reader says what is wrong.
        {"targa.tga", std::string("\0\0\2\0\0\0", 6), R::Picture, "none"},
        {"broken.png", "not a picture", R::Picture, "none"},
        {"fake.gpl", "not a palette", R::Import, "GPL"},
        // Short signatures alone do not make a picture of raw bytes.
        {"raw.bin", "BM\x10\0\0\0\x01\x02\x03\x04\0\0\0\0\x28\0\0\0", R::Unknown, "none"},
        {"raw2.bin", std::string("\xFF\xD8\xFF\x00\x10", 5), R::Unknown, "none"},
        {"raw3.bin", std::string("\0\0\1\0\0\0", 6), R::Unknown, "none"},  // an icon of no images
        {"raw4.bin", "P7 no", R::Unknown, "none"},
        {"notes.txt", "hello", R::Unknown, "none"},
        {"empty.png", "", R::Picture, "none"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFileBytes(dir.File(c.Name), c.Bytes);
        const TFileToOpen file = ClassifyFile(dir.File(c.Name));
        EXPECT_EQ(file.Role, c.Role);
        EXPECT_EQ(NameOf(file.Format), c.Format);
    }
    // A picture that cannot be opened at all is told in the system's words, not in the dialog.
    EXPECT_EQ(ClassifyFile(dir.File("missing.png")).Role, R::Unknown);
    std::filesystem::create_directory(dir.File("folder.png"));
    EXPECT_EQ(ClassifyFile(dir.File("folder.png")).Role, R::Unknown);
    // A palette format's reader reports its own missing file, as the menu command does.
    EXPECT_EQ(ClassifyFile(dir.File("missing.gpl")).Role, R::Import);
}

TEST(FileOpeningPlan, ContentTellsTheFormatsThatCarryAMark)
{
    struct TCase {
        std::string Bytes;
        const char* Format;  // null: none
    };
    const TCase cases[] = {
        {PaletteXml({"P"}), "xml"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<!DOCTYPE Palette_Data>\n<Palette_Data/>", "xml"},
        {"<Palette_Data>", "xml"},
        {"<Palette_Datum>", nullptr},
        {"<?xml version=\"1.0\"?><svg/>", nullptr},
        {"<!-- a comment that never ends <Palette_Data>", nullptr},
        {"GIMP Palette\nName: x\n", "GPL"},
        {"\xEF\xBB\xBFGIMP Palette\r\n", "GPL"},
        {std::string("ASEF\x00\x01\x00\x00", 8), "ASE"},
        {"", nullptr},
        {std::string("\x00\x01\x00\x01", 4), nullptr},  // a swatch file: no mark to go by
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bytes);
        const TExchangeFormat* format = FormatOfContent(c.Bytes);
        if (!c.Format) {
            EXPECT_EQ(format, nullptr);
        } else {
            ASSERT_NE(format, nullptr);
            EXPECT_EQ(format->Name, c.Format);
        }
    }
}

// The program started with files, as `varnel-palette FILE...` starts it.
class StartupFiles : public TAppFixture {
protected:
    TTempDir Dir;
    TSettingsValues Stored;

    void SetUp() override {}
    void StartWith(const std::vector<std::string>& paths)
    {
        Form.reset();
        auto storage = std::make_unique<TMemorySettings>();
        storage->Stored = Stored;
        storage->HasStored = true;
        Storage = storage.get();
        Form = std::make_unique<TMainForm>(Platform, View);
        Form->FormCreate(std::move(storage));
        Form->SetStartupFiles(PlanFileOpening(paths));
        Form->FormShow();
        Form->FormActivate();
        Form->Messages() = EnglishMessages();
        Form->OpenStartupFiles();
    }
};

TEST_F(StartupFiles, APaletteFileOpensInPlaceOfTheLastFileAndTheOthersJoinIt)
{
    // The last file is damaged: had it been read, its error would show.
    Stored.LastFile = Dir.File("last.xml");
    WriteFileBytes(Stored.LastFile, "<Palette_Data><Palete Name=\"L\"");
    WriteFileBytes(Dir.File("given.xml"), PaletteXml({"One", "Two"}));
    WriteFileBytes(Dir.File("swatches.gpl"), Gpl("Sky"));
    WriteFileBytes(Dir.File("other.aco"), WriteACO(std::vector<TColorItem>{{"Orange", RGB(255, 128, 0)}}));

    StartWith({Dir.File("swatches.gpl"), Dir.File("given.xml"), Dir.File("other.aco")});

    EXPECT_TRUE(Platform.Errors.empty()) << Platform.Errors.front();
    EXPECT_TRUE(Platform.Boxes.empty());
    EXPECT_EQ(Captions(Form->Document()), (std::vector<std::string>{"One", "Two", "Sky", "other.aco"}));
    EXPECT_EQ(Form->Document().Page(2).Item(0).Name, "Sky");
    EXPECT_EQ(Form->Document().Page(3).Item(0).Name, "Orange");
    // Bound to the file given, with the imported pages still to be saved into it.
    EXPECT_EQ(Form->Settings().LastFile, Dir.File("given.xml"));
    EXPECT_EQ(View.Caption, "Varnel Palette [" + Dir.File("given.xml") + "]");
    EXPECT_TRUE(Form->Document().Changed());
}

TEST_F(StartupFiles, ImportsAloneAreAddedToTheLastFile)
{
    Stored.LastFile = Dir.File("last.xml");
    WriteFileBytes(Stored.LastFile, PaletteXml({"Last"}));
    WriteFileBytes(Dir.File("swatches.gpl"), Gpl("Sky"));

    StartWith({Dir.File("swatches.gpl")});

    EXPECT_EQ(Captions(Form->Document()), (std::vector<std::string>{"Last", "Sky"}));
    EXPECT_EQ(Form->Document().ActivePageIndex(), 1);
    EXPECT_EQ(Form->Settings().LastFile, Stored.LastFile);
    EXPECT_TRUE(Form->Document().Changed());
}

TEST_F(StartupFiles, FilesThatCannotBeReadAreReportedAndTheRestStillOpen)
{
    Stored.LastFile = Dir.File("last.xml");
    WriteFileBytes(Stored.LastFile, PaletteXml({"Last"}));
    WriteFileBytes(Dir.File("notes.txt"), "hello");
    WriteFileBytes(Dir.File("fake.gpl"), "not a palette");
    WriteFileBytes(Dir.File("good.gpl"), Gpl("Sky"));

    StartWith({Dir.File("missing.xml"), Dir.File("missing.aco"), Dir.File("notes.txt"), Dir.File("fake.gpl"),
               Dir.File("good.gpl")});

    // A palette file that is not there leaves the last file as the document.
    ASSERT_EQ(Platform.Errors.size(), 3u);
    EXPECT_NE(Platform.Errors[0].find("missing.xml"), std::string::npos) << Platform.Errors[0];
    EXPECT_NE(Platform.Errors[0].find("No such file"), std::string::npos) << Platform.Errors[0];
    EXPECT_NE(Platform.Errors[1].find("No such file"), std::string::npos) << Platform.Errors[1];
    EXPECT_EQ(Platform.Errors[2], Dir.File("notes.txt") + "\r\n" + EnglishMessages().msgUnknownFile);
    // The GIMP import's own refusal, as the menu command shows it.
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_NE(Platform.Boxes[0].Text.find("fake.gpl"), std::string::npos);
    EXPECT_EQ(Platform.Boxes[0].Icon, TMsgIcon::Information);
    const std::vector<std::string> captions = Captions(Form->Document());
    EXPECT_EQ(captions.front(), "Last");
    EXPECT_EQ(captions.back(), "Sky");  // good.gpl, by its Name: line
    EXPECT_EQ(Form->Settings().LastFile, Stored.LastFile);
}

TEST_F(StartupFiles, APictureOpensTheDialogThatMakesAPaletteFromIt)
{
    View.ImageDialogAnswer = false;
    WriteFileBytes(Dir.File("photo.png"), kPng);
    StartWith({Dir.File("photo.png")});
    ASSERT_EQ(View.ImageDialogShown.size(), 1u);
    EXPECT_EQ(View.ImageDialogShown[0].FileName, Dir.File("photo.png"));
    EXPECT_FALSE(View.ImageDialogShown[0].FromClipboard);
}

TEST_F(StartupFiles, EachPictureGetsItsDialogInTurnAndPalettesOpenAsAlways)
{
    WriteFileBytes(Dir.File("one.png"), kPng);
    WriteFileBytes(Dir.File("two.jpg"), kJpeg);
    WriteFileBytes(Dir.File("swatches.gpl"), Gpl("Sky"));
    // The first dialog is taken with two colours, the second cancelled.
    View.ImageDialogEdit = [this](TImagePaletteDialogState& state) {
        View.ImageDialogAnswer = View.ImageDialogShown.size() == 1;
        state.Palette.Colors = {{RGB(200, 10, 20), 0.75}, {RGB(30, 40, 250), 0.25}};
        state.PageName = "one.png";
    };

    StartWith({Dir.File("one.png"), Dir.File("swatches.gpl"), Dir.File("two.jpg"), Dir.File("missing.png")});

    ASSERT_EQ(View.ImageDialogShown.size(), 2u);
    EXPECT_EQ(View.ImageDialogShown[0].FileName, Dir.File("one.png"));
    EXPECT_EQ(View.ImageDialogShown[1].FileName, Dir.File("two.jpg"));
    const std::vector<std::string> captions = Captions(Form->Document());
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(captions.end() - 2, captions.end()),
              (std::vector<std::string>{"one.png", "Sky"}));
    EXPECT_EQ(Form->Document().Page(Form->Document().PageCount() - 2).Count(), 2);
    // The picture that is not there is told as any missing file is, once.
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_NE(Platform.Errors[0].find("missing.png"), std::string::npos) << Platform.Errors[0];
    EXPECT_NE(Platform.Errors[0].find("No such file"), std::string::npos) << Platform.Errors[0];
}

TEST_F(StartupFiles, WithoutFilesTheLastFileOpensAsAlways)
{
    Stored.LastFile = Dir.File("last.xml");
    WriteFileBytes(Stored.LastFile, PaletteXml({"Last"}));
    StartWith({});
    EXPECT_EQ(Captions(Form->Document()), std::vector<std::string>{"Last"});
    EXPECT_FALSE(Form->Document().Changed());
}

TEST_F(StartupFiles, AFileGivenByARelativePathIsKeptByItsWholePath)
{
    WriteFileBytes(Dir.File("mine.xml"), PaletteXml({"Mine"}));
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(Dir.Path());
    StartWith({"mine.xml"});
    // Working from elsewhere, the program must still save the same file.
    TTempDir elsewhere;
    std::filesystem::current_path(elsewhere.Path());
    EXPECT_EQ(Form->Settings().LastFile, Dir.File("mine.xml"));
    EXPECT_EQ(View.Caption, "Varnel Palette [" + Dir.File("mine.xml") + "]");
    AddColors({clRed});
    Form->Execute(TCommandId::acFileSave);
    EXPECT_NE(ReadFileBytes(Dir.File("mine.xml")), PaletteXml({"Mine"}));
    EXPECT_FALSE(std::filesystem::exists(elsewhere.File("mine.xml")));
    std::filesystem::current_path(before);
}

// Files dropped on a window that is already working on a document.
class DroppedFiles : public StartupFiles {};

TEST_F(DroppedFiles, APaletteFileAsksTheSaveQuestionFirst)
{
    WriteFileBytes(Dir.File("given.xml"), PaletteXml({"Given"}));
    WriteFileBytes(Dir.File("swatches.gpl"), Gpl("Sky"));
    StartWith({});
    AddColors({clRed});
    const std::string first = Active().Caption();
    ASSERT_TRUE(Form->Document().Changed());
    const auto plan = PlanFileOpening({Dir.File("given.xml"), Dir.File("swatches.gpl")});

    // Cancel keeps the document; the swatches still join it.
    Platform.BoxAnswers.push_back(TMsgResult::Cancel);
    Form->OpenFiles(plan);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    EXPECT_EQ(Platform.Boxes[0].Text, EnglishMessages().msgSaveSure);
    EXPECT_EQ(Captions(Form->Document()), (std::vector<std::string>{first, "Sky"}));
    EXPECT_EQ(Form->Document().Page(0).Count(), 1);

    // No throws the unsaved palettes away and opens the file.
    Platform.BoxAnswers.push_back(TMsgResult::No);
    Form->OpenFiles(plan);
    EXPECT_EQ(Captions(Form->Document()), (std::vector<std::string>{"Given", "Sky"}));
    EXPECT_EQ(Form->Settings().LastFile, Dir.File("given.xml"));
}

TEST_F(DroppedFiles, AFurtherPaletteFileAddsItsPagesWithoutTakingOverTheDocument)
{
    WriteFileBytes(Dir.File("first.xml"), PaletteXml({"A"}));
    WriteFileBytes(Dir.File("second.xml"), PaletteXml({"B", "C"}));
    StartWith({Dir.File("first.xml"), Dir.File("second.xml")});
    EXPECT_EQ(Captions(Form->Document()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Form->Document().ActivePageIndex(), 1);
    EXPECT_EQ(Form->Settings().LastFile, Dir.File("first.xml"));
    EXPECT_EQ(View.Caption, "Varnel Palette [" + Dir.File("first.xml") + "]");
    EXPECT_TRUE(Form->Document().Changed());
    // Saving writes every page to the document's own file, never to the one added.
    Form->Execute(TCommandId::acFileSave);
    EXPECT_EQ(ReadFileBytes(Dir.File("second.xml")), PaletteXml({"B", "C"}));
    EXPECT_NE(ReadFileBytes(Dir.File("first.xml")).find("Name=\"C\""), std::string::npos);
}

// The empty "Palette 1" of a first start is a placeholder: a palette opened into the window
// takes its place, and Undo brings it back. Any sign of use keeps it.
TEST_F(StartupFiles, AnUntouchedEmptyFirstPageGivesWayToAPaletteOpened)
{
    WriteFileBytes(Dir.File("swatches.gpl"), Gpl("Sky"));
    WriteFileBytes(Dir.File("other.aco"), WriteACO(std::vector<TColorItem>{{"Orange", RGB(255, 128, 0)}}));
    enum TTouch { None, AddColour, Rename, RenameAndBack, AddAndUndo };
    StartWith({});
    const std::string placeholder = Active().Caption();
    const struct {
        TTouch Touch;
        std::vector<std::string> Captions;
    } cases[] = {
        {None, {"Sky"}},
        {AddColour, {placeholder, "Sky"}},
        {Rename, {"Mine", "Sky"}},
        {RenameAndBack, {placeholder, "Sky"}},
        {AddAndUndo, {placeholder, "Sky"}},
    };
    for (const auto& c : cases) {
        StartWith({});
        ASSERT_EQ(Captions(Form->Document()), std::vector<std::string>{placeholder});
        const TStepLabel rename{TStepKind::RenamePalette, 0};
        if (c.Touch == AddColour || c.Touch == AddAndUndo) AddColors({clRed});
        if (c.Touch == AddAndUndo) Form->Execute(TCommandId::acEditUndo);
        if (c.Touch == Rename || c.Touch == RenameAndBack) Form->History()->SetPageCaption(rename, Active(), "Mine");
        if (c.Touch == RenameAndBack) Form->History()->SetPageCaption(rename, Active(), placeholder);
        Form->OpenFiles(PlanFileOpening({Dir.File("swatches.gpl")}));
        EXPECT_EQ(Captions(Form->Document()), c.Captions) << c.Touch;
    }

    // A second palette joins the first that replaced the placeholder; Undo takes them back
    // to the empty page, never to no page at all.
    StartWith({Dir.File("swatches.gpl"), Dir.File("other.aco")});
    EXPECT_EQ(Captions(Form->Document()), (std::vector<std::string>{"Sky", "other.aco"}));
    Form->Execute(TCommandId::acEditUndo);
    Form->Execute(TCommandId::acEditUndo);
    EXPECT_EQ(Captions(Form->Document()), std::vector<std::string>{placeholder});
    Form->Execute(TCommandId::acEditRedo);
    EXPECT_EQ(Captions(Form->Document()), std::vector<std::string>{"Sky"});
}

}  // namespace
}  // namespace varnel::test
