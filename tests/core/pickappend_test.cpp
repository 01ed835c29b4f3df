#include <gtest/gtest.h>

#include "app/pickappend.h"
#include "settings/droppersettingsstorage.h"
#include "support/appfixture.h"

namespace varnel {
namespace {

using test::TTempDir;

// Page 0 is Warm with Red and page 1 is Cold with Blue. One colour on each page is enough to show
// which page received the new ones and that the old ones stayed in front.
const char kTwoPages[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                         "<Palette_Data>\r\n"
                         "  <Palete Name=\"Warm\" Color=\"FFFFFF\">\r\n"
                         "    <Color Name=\"Red\" Color=\"ff0000\"/>\r\n"
                         "  </Palete>\r\n"
                         "  <Palete Name=\"Cold\" Color=\"FFFFFF\">\r\n"
                         "    <Color Name=\"Blue\" Color=\"0000ff\"/>\r\n"
                         "  </Palete>\r\n"
                         "</Palette_Data>\r\n";

TEST(PickArguments, OnlyTheDocumentedFormsAreTaken)
{
    struct TCase {
        std::vector<std::string> Args;
        bool Ok;
        std::string File, Page;
    };
    // The order of --append and --page is free, but a page needs a file, no option may come twice,
    // and an empty file name is refused like a missing one.
    const TCase cases[] = {
        {{"--pick"}, true, "", ""},
        {{"--pick", "--append", "a.xml"}, true, "a.xml", ""},
        {{"--pick", "--append", "a.xml", "--page", "Web"}, true, "a.xml", "Web"},
        {{"--pick", "--page", "Web", "--append", "a.xml"}, true, "a.xml", "Web"},
        {{"--append", "a.xml"}, false, "", ""},        // no pick
        {{"--pick", "--page", "Web"}, false, "", ""},  // a page of no file
        {{"--pick", "--append"}, false, "", ""},       // no file name
        {{"--pick", "--append", ""}, false, "", ""},
        {{"--pick", "--pick"}, false, "", ""},
        {{"--pick", "--append", "a", "--append", "b"}, false, "", ""},
        {{"--pick", "extra.xml"}, false, "", ""},
    };
    for (const TCase& c : cases) {
        std::string joined;
        for (const std::string& a : c.Args) joined += a + " ";
        SCOPED_TRACE(joined);
        std::string error;
        const std::optional<TPickRequest> request = ParsePickArguments(c.Args, error);
        // Ends the test on a mismatch, because the lines below read through the optional, which
        // must hold a value there.
        ASSERT_EQ(request.has_value(), c.Ok) << error;
        if (!c.Ok) {
            // A refusal has to come with a reason.
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(request->AppendFile, c.File);
        EXPECT_EQ(request->PageName, c.Page);
    }
}

// A picked colour is printed as the clipboard option copies it; the forms are the old
// clipboard forms and the templates' own texts, and an option that copies nothing prints the
// hex form scripts read by default.
TEST(PickedColorLine, FollowsTheClipboardOptionWithHexWhereItCopiesNothing)
{
    struct TCase {
        int Option;
        std::string Template;
        std::string Line;
    };
    // In hex, 200, 10, 20 is C8, 0A, 14, hence #C80A14. Option 4 looks the template up by name,
    // among the built-in ones as well as the user's. A name not found, a template that does not
    // parse and an option number out of range all fall back to the hex form instead of printing
    // nothing.
    const TCase cases[] = {
        {0, "", "#C80A14"},                        // copy nothing, the default
        {1, "", "#C80A14"},                        // HTML
        {2, "", "C80A14"},                         // Photoshop
        {3, "", "(200,10,20)"},                    // Windows
        {4, "CSS rgb()", "rgb(200 10 20)"},        // a built-in template by name
        {4, "Name", "Brick"},                      // the item's own name
        {4, "Mine", "QColor(200, 10, 20) Brick"},  // the user's template
        {4, "Gone", "#C80A14"},                    // a template that no longer exists
        {4, "Broken", "#C80A14"},                  // one that does not parse
        {9, "", "#C80A14"},                        // a value of a later version
    };
    TColorItem item;
    item.Name = "Brick";
    item.Color = RGB(200, 10, 20);
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Option) + " " + c.Template);
        TSettingsValues settings;
        settings.OptionClipboard = c.Option;
        settings.OptionClipboardTemplate = c.Template;
        // Mine shows that text outside the braces is copied as it stands. Broken names a field
        // that does not exist, so it is found by name and then fails to parse.
        settings.CopyTemplates = {{"Mine", "QColor({r}, {g}, {b}) {name}"}, {"Broken", "{nosuchfield}"}};
        EXPECT_EQ(PickedColorLine(settings, item), c.Line);
    }
}

TEST(PickedColorsText, OneLineAColourInTheOrderPicked)
{
    TSettingsValues settings;
    settings.OptionClipboard = 2;  // Photoshop's RRGGBB
    std::vector<TColorItem> items(3);
    items[0].Color = RGB(200, 10, 20);
    items[1].Color = clWhite;
    items[2].Color = clBlack;
    // The newline stands between colours and not after the last, so one colour gives no newline
    // and an empty list gives an empty text.
    EXPECT_EQ(PickedColorsText(settings, items), "C80A14\nFFFFFF\n000000");
    EXPECT_EQ(PickedColorsText(settings, std::span(items).first(1)), "C80A14");
    EXPECT_EQ(PickedColorsText(settings, {}), "");
}

// Each test works in its own temporary folder and reads results back with Pages, which uses a
// fresh form and so cannot see anything the appending object merely holds in memory.
class PaletteFileAppend : public ::testing::Test {
protected:
    TTempDir Dir;

    // The file's pages as "caption: colour names".
    std::vector<std::string> Pages(const std::string& path)
    {
        THeadlessPlatform platform;
        THeadlessView view;
        TMainForm form(platform, view);
        form.FormCreate(std::make_unique<TTransientSettings>());
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(form.ReadPaletteFile(path).Ok());
        std::vector<std::string> out;
        for (int i = 0; i < form.Document().PageCount(); ++i) {
            const TPalettePage& page = form.Document().Page(i);
            std::string line = page.Caption() + ":";
            for (int j = 0; j < page.Count(); ++j) line += " " + page.Item(j).Name;
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(PaletteFileAppend, ColoursGoToTheActiveOrTheNamedPage)
{
    struct TCase {
        const char* Name;
        bool Exists;
        std::string Page;
        bool ProgramHasItOpen;  // the program's last file, with the second page last shown
        std::vector<std::string> Expected;
    };
    const TCase cases[] = {
        {"first page of another file", true, "", false, {"Warm: Red #102030 #405060", "Cold: Blue"}},
        {"the page the program shows", true, "", true, {"Warm: Red", "Cold: Blue #102030 #405060"}},
        {"a named page", true, "Cold", false, {"Warm: Red", "Cold: Blue #102030 #405060"}},
        {"a page not there yet", true, "Web", false, {"Warm: Red", "Cold: Blue", "Web: #102030 #405060"}},
        {"a file not there yet", false, "", false, {"팔레트 1: #102030 #405060"}},
        {"a file and page not there yet", false, "Web", false, {"Web: #102030 #405060"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Dir.File(std::string(c.Name) + ".xml");
        if (c.Exists) test::WriteFileBytes(path, kTwoPages);
        TSettingsValues program;
        program.Language = "Korea";  // a new page is named in the program's language
        if (c.ProgramHasItOpen) {
            program.LastFile = path;
            program.LastPage = 1;
        }
        TPaletteFileAppend append(program);
        ASSERT_EQ(append.Open(path, c.Page), std::nullopt);
        ASSERT_EQ(append.Append({RGB(0x10, 0x20, 0x30), RGB(0x40, 0x50, 0x60)}), std::nullopt);
        EXPECT_EQ(Pages(path), c.Expected);
    }
}

TEST_F(PaletteFileAppend, AFileThatCannotBeReadWholeIsRefusedAndLeftAlone)
{
    const std::string damaged = Dir.File("damaged.xml");
    // The first three lines take 95 bytes with their line ends, so byte 120 falls inside the Color
    // attribute of Red: the file starts well and breaks off within a tag.
    const std::string bytes = std::string(kTwoPages).substr(0, 120);  // cut inside the first page
    test::WriteFileBytes(damaged, bytes);
    TPaletteFileAppend append({});
    const std::optional<std::string> problem = append.Open(damaged, "");
    ASSERT_TRUE(problem.has_value());
    // The reason must say where reading stopped, so the word is looked for in it and not the whole
    // text.
    EXPECT_NE(problem->find("line"), std::string::npos) << *problem;
    EXPECT_EQ(test::ReadFileBytes(damaged), bytes);

    // A folder under a palette's name exists but cannot be read as a file. It must be refused by
    // Open, not taken for a file that is still to be made.
    const std::string folder = Dir.File("folder.xml");
    std::filesystem::create_directory(folder);
    TPaletteFileAppend again({});
    EXPECT_TRUE(again.Open(folder, "").has_value());
}

TEST_F(PaletteFileAppend, AFailedWriteIsReported)
{
    // The parent folder is missing. To Open this looks like any new file, so the failure shows
    // first when Append tries to write.
    const std::string path = Dir.File("no-such-folder/palette.xml");
    TPaletteFileAppend append({});
    ASSERT_EQ(append.Open(path, ""), std::nullopt);  // not there yet: it would be made
    const std::optional<std::string> problem = append.Append({RGB(1, 2, 3)});
    ASSERT_TRUE(problem.has_value());
    EXPECT_FALSE(problem->empty());
}

TEST(DropperSettingsStorage, ASaveWritesOnlyTheZoom)
{
    auto inner = std::make_unique<test::TMemorySettings>();
    // Taken before the move below. Moving the pointer hands over ownership but leaves the object
    // where it is, so the reference stays good as long as storage lives.
    test::TMemorySettings& memory = *inner;
    memory.HasStored = true;
    memory.Stored.LastFile = "/home/u/colours.xml";
    memory.Stored.LastPage = 3;
    memory.Stored.Placement.Valid = true;
    memory.Stored.Placement.Left = 300;
    memory.Stored.OptionZoomSize = 1;
    TDropperSettingsStorage storage(std::move(inner));

    TSettingsValues values;
    storage.Restore(values);
    // Restoring passes the stored values on unchanged; the restriction applies to saving.
    EXPECT_EQ(values.LastPage, 3);
    // What a run without the main window holds: its own page, no placement, a new zoom.
    values.LastPage = 0;
    values.LastFile.clear();
    values.Placement = {};
    values.OptionZoomSize = 7;
    std::string error;
    ASSERT_TRUE(storage.Save(values, error));
    // The new zoom of 7 replaces 1, while the file, page and placement keep their stored values
    // although the saved ones differ. Otherwise a short pick would make the main window forget its
    // place.
    EXPECT_EQ(memory.Stored.OptionZoomSize, 7);
    EXPECT_EQ(memory.Stored.LastFile, "/home/u/colours.xml");
    EXPECT_EQ(memory.Stored.LastPage, 3);
    EXPECT_TRUE(memory.Stored.Placement.Valid);
    EXPECT_EQ(memory.Stored.Placement.Left, 300);
}

}  // namespace
}  // namespace varnel
