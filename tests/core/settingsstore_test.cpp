/*
 * These tests follow settings from INI text to TSettingsValues and back, then through whole runs
 * of the main form. The first group calls RestoreSettings and StoreSettings on in-memory INI
 * objects and checks how single values, copy templates and the window placement are read. The
 * fixture tests start and close a form over temporary folders, where the presence of a portable
 * file in the program folder decides which file is read and written. Environment variables are
 * process-wide, so they are changed through a scoped override that restores them.
 */
#include "settings/settingsstore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/mainform.h"
#include "settings/inifile.h"
#include "support/appfixture.h"

namespace varnel {
namespace {

using test::ReadFileBytes;
using test::TTempDir;
using test::WriteFileBytes;

// Sets an environment variable for one test and puts the old value back afterwards.
class TEnvOverride {
public:
    // A null value removes the variable for the lifetime of the object. The name is kept as a bare
    // pointer, so it must outlive the object; a string literal does.
    TEnvOverride(const char* name, const char* value) : FName(name)
    {
        // The old text is copied before the variable is changed, because setenv and unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) FOld = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~TEnvOverride()
    {
        // A variable that did not exist before is removed again rather than left empty, since the
        // two states can mean different things to other code.
        if (FOld)
            ::setenv(FName, FOld->c_str(), 1);
        else
            ::unsetenv(FName);
    }
    // A copy would restore the variable a second time, possibly in the middle of another override.
    TEnvOverride(const TEnvOverride&) = delete;
    TEnvOverride& operator=(const TEnvOverride&) = delete;

private:
    const char* FName;
    std::optional<std::string> FOld;
};

// The names are in the order a save writes them to a new section: the placement group first, then
// the table. The callers compare this list with SectionKeys element by element, so a change of
// order fails them as much as a missing key.
std::vector<std::string> AllStoredNames()
{
    std::vector<std::string> names = {"FormVersion", "ShowCmd", "Flags", "PixelsPerInch", "MinMaxPos", "NormPos"};
    for (const TStoredValue& v : kStoredValues) names.emplace_back(v.Name);
    return names;
}

TEST(SettingsValuesTest, TableDefaultsAreTheFirstRunValues)
{
    // The table's default texts must read back as the values a first run starts from, or a
    // value written by an older run and one never written would disagree.
    const TSettingsValues defaults;
    TSettingsValues fromTable;
    TIniFile ini;
    for (const TStoredValue& v : kStoredValues) ASSERT_TRUE(ini.WriteValue(kSettingsSection, v.Name, v.Default));
    // These fields start away from their defaults, so that a table entry RestoreSettings failed to
    // read would show up below instead of passing by coincidence.
    fromTable.LastPage = 12345;
    fromTable.OptionZoomSize = 7;
    fromTable.OptionBorderColor = 3;
    fromTable.OptionHideMainform = true;
    fromTable.Language = "x";
    RestoreSettings(ini, fromTable);
    EXPECT_EQ(fromTable.LastFile, defaults.LastFile);
    EXPECT_EQ(fromTable.LastPage, defaults.LastPage);
    EXPECT_EQ(fromTable.OptionDefaultCaption, defaults.OptionDefaultCaption);
    EXPECT_EQ(fromTable.OptionClipboard, defaults.OptionClipboard);
    EXPECT_EQ(fromTable.OptionHotkey, defaults.OptionHotkey);
    EXPECT_EQ(fromTable.OptionHideMainform, defaults.OptionHideMainform);
    EXPECT_EQ(fromTable.OptionZoomSize, defaults.OptionZoomSize);
    EXPECT_EQ(fromTable.OptionBorderColor, defaults.OptionBorderColor);
    EXPECT_EQ(fromTable.OptionPaletteColor, defaults.OptionPaletteColor);
    EXPECT_EQ(fromTable.Language, defaults.Language);
}

TEST(SettingsValuesTest, StoredTextsReadAsTheirKind)
{
    // Each text goes through both readers, and an empty optional means the text is not of that
    // kind. "1" is an integer but not a boolean, and "T" is neither. 2147483648 is one above the
    // largest int and is refused rather than wrapped to a negative number.
    const struct {
        const char* Text;
        std::optional<int> Integer;
        std::optional<bool> Boolean;
    } cases[] = {
        {"0", 0, std::nullopt},
        {"-2", -2, std::nullopt},
        {"+7", 7, std::nullopt},
        {"2147483647", 2147483647, std::nullopt},
        {"-2147483648", -2147483647 - 1, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"++1", std::nullopt, std::nullopt},
        {"TRUE", std::nullopt, true},
        {"true", std::nullopt, true},
        {"Yes", std::nullopt, true},
        {"y", std::nullopt, true},
        {"FALSE", std::nullopt, false},
        {"no", std::nullopt, false},
        {"N", std::nullopt, false},
        {"1", 1, std::nullopt},
        {"T", std::nullopt, std::nullopt},
        {"yes please", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadStoredInteger(c.Text), c.Integer) << c.Text;
        EXPECT_EQ(ReadStoredBoolean(c.Text), c.Boolean) << c.Text;
    }
}

TEST(SettingsValuesTest, UnreadableValuesKeepTheirDefaults)
{
    // The section name is in lower case here, and its values are still found. OptionHotkey stands
    // under another section, so it must not be picked up. The remaining lines mix readable values
    // with ones that do not parse as their kind, such as "two" for a page number.
    const TIniFile ini("[varnelpalette]\n"
                       "LastFile= /home/u/palette.xml \n"
                       "LastPage=two\n"
                       "OptionDefaultCaption=2\n"
                       "OptionClipboard=\n"
                       "OptionHideMainform=maybe\n"
                       "OptionZoomSize=4.0\n"
                       "OptionBorderColor=-2\n"
                       "OptionPaletteColor=99999999999\n"
                       "Language=English\n"
                       "[Other]\n"
                       "OptionHotkey=5\n");
    TSettingsValues values;
    RestoreSettings(ini, values);
    const TSettingsValues defaults;
    // The blanks around the path in the file are not part of the value.
    EXPECT_EQ(values.LastFile, "/home/u/palette.xml");
    EXPECT_EQ(values.LastPage, defaults.LastPage);
    EXPECT_EQ(values.OptionDefaultCaption, 2);
    EXPECT_EQ(values.OptionClipboard, defaults.OptionClipboard);
    EXPECT_EQ(values.OptionHotkey, defaults.OptionHotkey);
    EXPECT_EQ(values.OptionHideMainform, defaults.OptionHideMainform);
    EXPECT_EQ(values.OptionZoomSize, defaults.OptionZoomSize);
    EXPECT_EQ(values.OptionBorderColor, -2);
    EXPECT_EQ(values.OptionPaletteColor, defaults.OptionPaletteColor);
    EXPECT_EQ(values.Language, "English");
    // None of the placement keys is in the text, so there is no placement to apply.
    EXPECT_FALSE(values.Placement.Valid);
}

TEST(SettingsValuesTest, CopyTemplatesSurviveTheFileWithEveryCharacterALineCanHold)
{
    TSettingsValues values;
    // Outer blanks, quotes, brackets and semicolons are characters that INI syntax could strip or
    // take for structure, so each must come back unchanged.
    values.CopyTemplates = {
        {" spaced ", "  {r} = {g} ; {b}  "},
        {"quoted", "\"{hex}\""},
        {"[section]", "; not a comment"},
    };
    TIniFile ini;
    std::string error;
    ASSERT_TRUE(StoreSettings(ini, values, error)) << error;
    TSettingsValues back;
    // Parsing the produced text anew makes the values pass through the written form; reading from
    // the same object would not show that the text itself can be read back.
    RestoreSettings(TIniFile(ini.Text()), back);
    EXPECT_EQ(back.CopyTemplates, values.CopyTemplates);

    // Fewer templates later: the ones removed do not come back from their old lines.
    values.CopyTemplates.resize(1);
    // The same INI object still holds the three entries of the first save, and back still holds
    // three templates. Both have to shrink to one.
    ASSERT_TRUE(StoreSettings(ini, values, error)) << error;
    RestoreSettings(TIniFile(ini.Text()), back);
    EXPECT_EQ(back.CopyTemplates, values.CopyTemplates);

    // A template with a line break cannot be one INI line: refused by name, not cut.
    values.CopyTemplates = {{"two lines", "{r}\n{g}"}};
    // The name "two lines" is acceptable, so the error must point at the text entry, Text1.
    EXPECT_FALSE(StoreSettings(ini, values, error));
    EXPECT_NE(error.find("Text1"), std::string::npos) << error;
}

TEST(SettingsValuesTest, DamagedCopyTemplateEntriesAreLeftOut)
{
    // Count covers four entries. The second has no name and the third an empty one, so both are
    // dropped without ending the reading. The fourth is kept, because an empty text is allowed.
    const TIniFile ini("[CopyTemplates]\n"
                       "Count=4\n"
                       "Name1=One\nText1={r}\n"
                       "Text2=no name\n"
                       "Name3=\nText3=empty name\n"
                       "Name4=Four\nText4=\n");
    TSettingsValues values;
    RestoreSettings(ini, values);
    EXPECT_EQ(values.CopyTemplates, (std::vector<TNamedTemplate>{{"One", "{r}"}, {"Four", ""}}));

    // A file that never held templates writes no section for them.
    TIniFile fresh;
    std::string error;
    ASSERT_TRUE(StoreSettings(fresh, TSettingsValues{}, error));
    EXPECT_FALSE(fresh.HasSection(kCopyTemplatesSection));
}

TEST(SettingsValuesTest, PlacementIsTakenWholeOrNotAtAll)
{
    // MinMaxPos holds the minimised x and y followed by the maximised x and y, and NormPos holds
    // left, top, right and bottom.
    const std::string complete =
        "ShowCmd=3\nFlags=2\nPixelsPerInch=120\nMinMaxPos=-1,-1,-8,-8\nNormPos=10,20,610,520\n";
    {
        TSettingsValues values;
        // The placement is accepted with a FormVersion of 7 here, and the broken cases below start
        // from text that has no FormVersion at all.
        RestoreSettings(TIniFile("[VarnelPalette]\nFormVersion=7\n" + complete), values);
        const TWindowPlacement& p = values.Placement;
        ASSERT_TRUE(p.Valid);
        EXPECT_EQ(p.ShowCmd, 3);
        EXPECT_EQ(p.Flags, 2);
        EXPECT_EQ(p.PixelsPerInch, 120);
        EXPECT_EQ((std::vector<int>{p.MinPosX, p.MinPosY, p.MaxPosX, p.MaxPosY}), (std::vector<int>{-1, -1, -8, -8}));
        EXPECT_EQ((std::vector<int>{p.Left, p.Top, p.Right, p.Bottom}), (std::vector<int>{10, 20, 610, 520}));
    }
    // Each case damages one key and leaves the other four intact, so a single bad key is enough to
    // reject the group. A list with too many numbers is refused just like one with too few.
    const struct {
        const char* Label;
        const char* Key;
        const char* Replacement;  // null: the key is left out
    } broken[] = {
        {"no NormPos", "NormPos", nullptr},    {"no ShowCmd", "ShowCmd", nullptr},
        {"three numbers", "NormPos", "1,2,3"}, {"five numbers", "MinMaxPos", "1,2,3,4,5"},
        {"empty number", "NormPos", "1,,3,4"}, {"letters", "PixelsPerInch", "high"},
    };
    for (const auto& b : broken) {
        TIniFile ini("[VarnelPalette]\n" + complete);
        if (b.Replacement) {
            ASSERT_TRUE(ini.WriteValue(kSettingsSection, b.Key, b.Replacement));
        } else {
            // To leave a key out, the section is written again without it and parsed afresh. The
            // dereference holds because the keys come from the same section that is being read.
            std::string text;
            for (const std::string& key : ini.SectionKeys(kSettingsSection))
                if (key != b.Key) text += key + "=" + *ini.ReadValue(kSettingsSection, key) + "\n";
            ini.Parse("[VarnelPalette]\n" + text);
        }
        TSettingsValues values;
        RestoreSettings(ini, values);
        EXPECT_FALSE(values.Placement.Valid) << b.Label;
        // Guards against a half-filled placement: with "high" as PixelsPerInch, NormPos is still
        // readable, yet its right edge of 610 must not reach the result.
        EXPECT_EQ(values.Placement.Right, TWindowPlacement{}.Right) << b.Label;
    }
}

TEST(SettingsValuesTest, PerUserPathFollowsXdgConfigHome)
{
    // HOME is fixed for the whole test, so the fallback paths do not depend on who runs it.
    const TEnvOverride home("HOME", "/home/someone");
    // An unset, empty or relative XDG_CONFIG_HOME falls back to .config under HOME; an absolute
    // one is used as it stands.
    const struct {
        const char* Xdg;
        const char* Expected;
    } cases[] = {
        {"/tmp/cfg", "/tmp/cfg/VarnelPalette/VarnelPalette.conf"},
        {nullptr, "/home/someone/.config/VarnelPalette/VarnelPalette.conf"},
        {"", "/home/someone/.config/VarnelPalette/VarnelPalette.conf"},
        {"relative/cfg", "/home/someone/.config/VarnelPalette/VarnelPalette.conf"},
    };
    for (const auto& c : cases) {
        // The override lives for one round, so the variable is back at its old value before the
        // next case sets it.
        const TEnvOverride xdg("XDG_CONFIG_HOME", c.Xdg);
        EXPECT_EQ(PerUserSettingsPath(), c.Expected) << (c.Xdg ? c.Xdg : "(unset)");
    }
}

// The main window over the real settings store: a program folder and a configuration folder
// of its own, so that the choice between the two back ends can be watched.
class SettingsStoreTest : public ::testing::Test {
protected:
    // The order of these members matters. The folders must exist before the paths and the override
    // are built from them, and the form, declared last, is destroyed before the platform and view
    // it was given.
    TTempDir ProgramDir;
    TTempDir ConfigDir;
    // Points at a subfolder that has not been created, so a test can see whether the program makes
    // it. The temporary string may end here, since setenv copies the value.
    TEnvOverride Xdg{"XDG_CONFIG_HOME", ConfigDir.File("xdg").c_str()};
    std::string PortablePath = ProgramDir.File("VarnelPalette.ini");
    std::string PerUserPath = ConfigDir.File("xdg") + "/VarnelPalette/VarnelPalette.conf";

    test::TScriptedPlatform Platform;
    test::TRecordingView View;
    std::unique_ptr<TMainForm> Form;

    // Runs the form's start-up calls in order. The program folder is set first because the
    // portable file is looked for there. Calling this again after CloseProgram acts as the next
    // run over the same files, with the same platform and view objects.
    void StartProgram()
    {
        Platform.Folder = ProgramDir.Path().string();
        Form = std::make_unique<TMainForm>(Platform, View);
        Form->FormCreate();
        Form->FormShow();
        Form->FormActivate();
    }
    void CloseProgram()
    {
        // A refused close ends this helper only; the calling test goes on, with the form still
        // alive.
        ASSERT_TRUE(Form->FormCloseQuery());
        Form->FormClose();
        Form.reset();
    }
    TIniFile Read(const std::string& path) { return TIniFile(ReadFileBytes(path)); }
};

TEST_F(SettingsStoreTest, FirstRunWithoutAnyFileUsesDefaultsAndCreatesThePerUserFileAtSave)
{
    StartProgram();
    const TSettingsValues defaults;
    EXPECT_EQ(Form->Settings().LastFile, defaults.LastFile);
    EXPECT_EQ(Form->Settings().OptionZoomSize, defaults.OptionZoomSize);
    EXPECT_EQ(Form->Settings().OptionBorderColor, defaults.OptionBorderColor);
    EXPECT_FALSE(View.PlacementApplied);
    // Starting up leaves the disk alone; the folder appears with the save on closing.
    EXPECT_FALSE(std::filesystem::exists(ConfigDir.File("xdg")));

    CloseProgram();
    ASSERT_TRUE(std::filesystem::exists(PerUserPath));
    EXPECT_FALSE(std::filesystem::exists(PortablePath));
    EXPECT_TRUE(Platform.Errors.empty());
    const auto folderMode = std::filesystem::status(ConfigDir.File("xdg") + "/VarnelPalette").permissions();
    // Masking with perms::all leaves the nine access bits, which must be 0700: full access for the
    // owner and none for group or others.
    EXPECT_EQ(folderMode & std::filesystem::perms::all, std::filesystem::perms::owner_all);

    const TIniFile ini = Read(PerUserPath);
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"VarnelPalette"}));
    EXPECT_EQ(ini.SectionKeys("VarnelPalette"), AllStoredNames());
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "FormVersion"), "0");
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "OptionHideMainform"), "FALSE");
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "OptionBorderColor"), "-1");
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "NormPos"), "0,0,600,500");
}

TEST_F(SettingsStoreTest, EmptyPortableFileTakesEverythingAndThePerUserFileStaysAway)
{
    WriteFileBytes(PortablePath, "");
    // A per-user file from an earlier run must not be read when the portable file is there.
    std::filesystem::create_directories(ConfigDir.File("xdg") + "/VarnelPalette");
    // The two files disagree about the zoom size: 5 here, while the empty portable file leaves it
    // at the default of 1. The value after the start therefore tells which one was read.
    WriteFileBytes(PerUserPath, "[VarnelPalette]\nOptionZoomSize=5\n");
    StartProgram();
    EXPECT_EQ(Form->Settings().OptionZoomSize, 1);
    Form->Settings().OptionHideMainform = true;
    // In order: ShowCmd, Flags, PixelsPerInch, the minimised and maximised positions, the four
    // window edges and Valid. The edges 5, 6, 705 and 606 are written as NormPos.
    View.Placement = {3, 0, 96, -1, -1, -8, -8, 5, 6, 705, 606, true};
    CloseProgram();

    // The per-user file must still be byte for byte what was written above, so the save did not
    // touch it either.
    EXPECT_EQ(ReadFileBytes(PerUserPath), "[VarnelPalette]\nOptionZoomSize=5\n");
    const TIniFile ini = Read(PortablePath);
    EXPECT_EQ(ini.SectionKeys("VarnelPalette"), AllStoredNames());
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "OptionHideMainform"), "TRUE");
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "ShowCmd"), "3");
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "MinMaxPos"), "-1,-1,-8,-8");
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "NormPos"), "5,6,705,606");

    // The next run restores the placement and the values from it.
    StartProgram();
    EXPECT_TRUE(View.PlacementApplied);
    EXPECT_EQ(View.Placement.Right, 705);
    EXPECT_TRUE(Form->Settings().OptionHideMainform);
}

TEST_F(SettingsStoreTest, PortableFileKeepsWhatElseItHolds)
{
    WriteFileBytes(
        PortablePath,
        "; my portable setup\r\n[VarnelPalette]\r\nOptionZoomSize=4\r\nMine=kept\r\n\r\n[Elsewhere]\r\nx=1\r\n");
    StartProgram();
    EXPECT_EQ(Form->Settings().OptionZoomSize, 4);
    CloseProgram();
    const std::string text = ReadFileBytes(PortablePath);
    // rfind with position 0 tests whether the text starts with this prefix. The comment, the CRLF
    // line ends and the unknown key Mine keep their places, and new keys are added after them.
    EXPECT_EQ(text.rfind("; my portable setup\r\n[VarnelPalette]\r\nOptionZoomSize=4\r\nMine=kept\r\n", 0), 0u) << text;
    const TIniFile ini(text);
    EXPECT_EQ(ini.ReadValue("Elsewhere", "x"), "1");
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "LastPage"), "0");
    // The missing keys went into the existing section, not into a second one at the end.
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"VarnelPalette", "Elsewhere"}));
}

TEST_F(SettingsStoreTest, ValuesSurviveARunAndLastPageMinusOneMeansTheFirstPage)
{
    StartProgram();
    Form->Settings().OptionDefaultCaption = 2;
    Form->Settings().OptionPaletteColor = 0x123456;
    Form->Settings().Language = "English";
    Form->Settings().LastFile = ProgramDir.File("no such file.xml");
    // Closing with no page at all records -1.
    while (Form->Document().PageCount() > 0) Form->Document().RemovePage(0);
    CloseProgram();
    EXPECT_EQ(Read(PerUserPath).ReadValue("VarnelPalette", "LastPage"), "-1");

    StartProgram();
    // The stored -1 is kept as read and not corrected to 0, while the document opens with one page
    // and makes it active.
    EXPECT_EQ(Form->Settings().LastPage, -1);
    EXPECT_EQ(Form->Settings().OptionDefaultCaption, 2);
    EXPECT_EQ(Form->Settings().OptionPaletteColor, 0x123456);
    EXPECT_EQ(Form->Settings().Language, "English");
    EXPECT_EQ(Form->Settings().LastFile, ProgramDir.File("no such file.xml"));
    ASSERT_EQ(Form->Document().PageCount(), 1);
    EXPECT_EQ(Form->Document().ActivePageIndex(), 0);
}

TEST_F(SettingsStoreTest, FailedSaveIsReportedAndLeavesTheOldFile)
{
    // The configuration folder's place is taken by a file, so no folder can be made there.
    WriteFileBytes(ConfigDir.File("xdg"), "not a folder");
    StartProgram();
    // A failed save returns false and reports a single error that names the path in the way.
    EXPECT_FALSE(Form->SaveSettings());
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_NE(Platform.Errors[0].find(ConfigDir.File("xdg")), std::string::npos) << Platform.Errors[0];
    EXPECT_EQ(ReadFileBytes(ConfigDir.File("xdg")), "not a folder");
}

TEST_F(SettingsStoreTest, FileNameWithALineBreakIsReportedAndTheRestIsSaved)
{
    StartProgram();
    // As with the templates, a value containing a line break does not fit on one INI line.
    Form->Settings().LastFile = "/tmp/odd\nname.xml";
    Form->Settings().OptionZoomSize = 6;
    EXPECT_FALSE(Form->SaveSettings());
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_NE(Platform.Errors[0].find("LastFile"), std::string::npos);
    const TIniFile ini = Read(PerUserPath);
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "OptionZoomSize"), "6");
    // The key is missing altogether instead of holding the part before the break, while
    // OptionZoomSize from the same save is in the file.
    EXPECT_EQ(ini.ReadValue("VarnelPalette", "LastFile"), std::nullopt);
}

}  // namespace
}  // namespace varnel
