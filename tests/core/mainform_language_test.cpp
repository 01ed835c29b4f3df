#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "app/commands.h"
#include "language/messages.h"
#include "language/vlanguage.h"
#include "settings/inifile.h"
#include "support/appfixture.h"
#include "support/fakeform.h"

namespace varnel::test {
namespace {

using K = TComponentKind;

constexpr const char* kKoreaFile = "[MainForm]\r\nacFileNew=새로 만들기|새 팔레트\r\n"
                                   "[ColorPickerForm]\r\nbtnAdd=추가\r\n"
                                   "[Message]\r\nmsgPalette=팔레트K\r\n";
constexpr const char* kEnglishFile =
    "[MainForm]\r\nacFileNew=&New|New palette\r\n"
    "[ColorPickerForm]\r\nbtnAdd=Add\r\n"
    "[Message]\r\nmsgPalette=Palette\r\nmsgColor=\r\nmsgNewName=New name#13#10here\r\n";

// The main window started over a program folder of our own, with fake windows to translate.
class MainFormLanguageTest : public TAppFixture {
protected:
    TTempDir Dir;
    TFakeForm Main{"MainForm"};
    TFakeForm Picker{"ColorPickerForm"};

    void SetUp() override
    {
        Platform.Folder = Dir.Path().string();
        View.MainTarget = &Main;
        View.PickerTarget = &Picker;
        Main.Add("acFileNew", K::Action);
        Picker.Add("btnAdd", K::Control);
    }
    void WriteLanguage(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(Dir.Path() / "Language");
        WriteFileBytes((Dir.Path() / "Language" / name).string(), bytes);
    }
    void WriteBoth()
    {
        WriteLanguage("Korea.dat", kKoreaFile);
        WriteLanguage("English.dat", kEnglishFile);
    }
    void StartWith(const std::string& language)
    {
        TSettingsValues stored;
        stored.Language = language;
        Start(&stored);
    }
    void ClearTargets()
    {
        Main["acFileNew"].Text.reset();
        Picker["btnAdd"].Text.reset();
    }
};

TEST_F(MainFormLanguageTest, FirstStartSettlesTheLanguage)
{
    struct TCase {
        const char* Stored;
        std::optional<int> Locale;
        const char* Language;
        std::optional<std::string> MainText;  // none: the main window keeps its built-in texts
        const char* PickerText;
        const char* Palette;
    };
    const std::vector<TCase> cases = {
        {"", 1042, "Korea", "새로 만들기", "추가", "팔레트K"},
        {"", 1033, "English", "&New", "Add", "Palette"},
        {"", std::nullopt, "English", "&New", "Add", "Palette"},     // the locale can't be told
        {"korea", 1042, "Korea", "새로 만들기", "추가", "팔레트K"},  // case matters
        {"Deutsch", 1042, "Korea", "새로 만들기", "추가", "팔레트K"},
        {"Korea", 1033, "Korea", std::nullopt, "추가", "팔레트K"},
        {"English", 1042, "English", "&New", "Add", "Palette"},
    };
    WriteBoth();
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Stored) + " / " + std::to_string(c.Locale.value_or(-1)));
        ClearTargets();
        Platform.LocaleId = c.Locale;
        StartWith(c.Stored);
        EXPECT_EQ(Form->Settings().Language, c.Language);
        EXPECT_EQ(Form->VLanguage().FileName(),
                  (Dir.Path() / "Language" / (std::string(c.Language) + ".dat")).string());
        EXPECT_EQ(Main["acFileNew"].Text, c.MainText);
        EXPECT_EQ(Picker["btnAdd"].Text, c.PickerText);
        EXPECT_EQ(Form->Messages().msgPalette, c.Palette);
        // The first page was named after the message texts just loaded.
        EXPECT_EQ(Active().Caption(), std::string(c.Palette) + " 1");
    }
}

// A box can show before the window's first activation (the dropper of --pick never has a
// window to activate): the language is settled and the messages read when the form first
// shows, before any window does.
TEST_F(MainFormLanguageTest, TheLanguageIsReadyBeforeAnythingShows)
{
    WriteBoth();
    for (const auto& [stored, palette, title] :
         {std::tuple{"English", "Palette", "Color Dropper"}, std::tuple{"Korea", "팔레트K", "색상 검색"}}) {
        SCOPED_TRACE(stored);
        ClearTargets();
        TSettingsValues values;
        values.Language = stored;
        auto storage = std::make_unique<TMemorySettings>();
        storage->Stored = values;
        storage->HasStored = true;
        Form = std::make_unique<TMainForm>(Platform, View);
        Form->FormCreate(std::move(storage));
        Form->FormShow();
        EXPECT_EQ(Form->Messages().msgPalette, palette);
        EXPECT_EQ(Picker["btnAdd"].Text, std::string(stored) == "English" ? "Add" : "추가");
        // The shipped files' words for the dropper's window, as a window list names it.
        TVLanguage shipped(VARNEL_SOURCE_DIR "/data");
        shipped.SetFileName(std::string(stored) + ".dat");
        EXPECT_EQ(shipped.ReadMessages().Get("msgDropperTitle"), title);
    }
}

TEST_F(MainFormLanguageTest, LanguageCommandsSwitchWindowsAndMessagesBothWays)
{
    WriteBoth();
    StartWith("Korea");
    ASSERT_TRUE(Form->Execute(TCommandId::acToolEnglish));
    EXPECT_EQ(Form->Settings().Language, "English");
    EXPECT_EQ(Main["acFileNew"].Text, "&New");
    EXPECT_EQ(Main["acFileNew"].Hint, "New palette");
    EXPECT_EQ(Picker["btnAdd"].Text, "Add");
    EXPECT_EQ(Form->Messages().msgPalette, "Palette");
    EXPECT_EQ(Form->Messages().msgNewName, "New name\r\nhere");
    // Present but empty, and missing: both take the built-in default.
    EXPECT_EQ(Form->Messages().msgColor, TMessages().msgColor);
    EXPECT_EQ(Form->Messages().msgWebColor, TMessages().msgWebColor);

    ASSERT_TRUE(Form->Execute(TCommandId::acToolKorea));
    EXPECT_EQ(Form->Settings().Language, "Korea");
    EXPECT_EQ(Main["acFileNew"].Text, "새로 만들기");
    EXPECT_EQ(Main["acFileNew"].Hint, "새 팔레트");
    EXPECT_EQ(Picker["btnAdd"].Text, "추가");
    EXPECT_EQ(Form->Messages().msgPalette, "팔레트K");
    EXPECT_EQ(Form->Messages().msgNewName, TMessages().msgNewName);

    // The choice is kept for the next start.
    Form->FormClose();
    EXPECT_EQ(Storage ? Storage->Stored.Language : "", "Korea");
}

TEST_F(MainFormLanguageTest, WithoutLanguageFilesEverythingStaysKorean)
{
    for (const char* language : {"Korea", "English", ""}) {
        SCOPED_TRACE(language);
        StartWith(language);
        Form->Execute(TCommandId::acToolEnglish);
        EXPECT_EQ(Main["acFileNew"].Text, std::nullopt);
        EXPECT_EQ(Picker["btnAdd"].Text, std::nullopt);
        EXPECT_EQ(Form->Messages().msgPalette, "팔레트");
        EXPECT_EQ(Form->Messages().msgSaveSure, TMessages().msgSaveSure);
    }
}

TEST_F(MainFormLanguageTest, KoreanFileMissingLeavesWindowEnglishAndMessagesKorean)
{
    WriteLanguage("English.dat", kEnglishFile);
    StartWith("English");
    Form->Execute(TCommandId::acToolKorea);
    EXPECT_EQ(Main["acFileNew"].Text, "&New");
    EXPECT_EQ(Form->Messages().msgPalette, "팔레트");
}

TEST_F(MainFormLanguageTest, WithoutPickerOnlyTheMainWindowIsTranslated)
{
    WriteBoth();
    View.PickerExists = false;
    StartWith("English");
    Form->Execute(TCommandId::acToolKorea);
    EXPECT_EQ(Main["acFileNew"].Text, "새로 만들기");
    EXPECT_EQ(Picker["btnAdd"].Text, std::nullopt);
}

// The shipped files: every command in both, and the Korean file giving back
// the built-in texts, so that switching back to Korean restores the main window.
TEST(ShippedLanguageFiles, CarryEveryCommand)
{
    for (const char* file : {"Korea.dat", "English.dat"}) {
        SCOPED_TRACE(file);
        TVLanguage language(VARNEL_SOURCE_DIR "/data");
        language.SetFileName(file);
        ASSERT_TRUE(std::filesystem::is_regular_file(language.FileName()));

        TFakeForm main("MainForm");
        for (const TCommandInfo& info : CommandTable()) main.Add(std::string(info.Name), K::Action);
        language.TranslateForm(main);
        for (const TCommandInfo& info : CommandTable()) {
            SCOPED_TRACE(std::string(info.Name));
            const TFakeComponent& action = main[std::string(info.Name)];
            ASSERT_TRUE(action.Text.has_value());
            ASSERT_TRUE(action.Hint.has_value());
            if (std::string(file) == "Korea.dat") {
                EXPECT_EQ(*action.Text, info.Caption);
                // A hint never keeps an ampersand, so "Q&&A" comes back as "QA".
                std::string hint(info.Hint);
                std::erase(hint, '&');
                EXPECT_EQ(*action.Hint, hint);
            }
        }
    }
}

// The message table against the shipped files: each file gives every row the row's own text
// (the Korean file its built-in default, the English file the text the command line shows
// without a file), and no key of a file's messages is missing from the table, where nothing
// would ever read it.
TEST(ShippedLanguageFiles, CarryTheMessageTable)
{
    for (const bool korean : {true, false}) {
        const std::string file = korean ? "Korea.dat" : "English.dat";
        SCOPED_TRACE(file);
        TVLanguage language(VARNEL_SOURCE_DIR "/data");
        language.SetFileName(file);
        std::set<std::string> keys;
        for (const TMessageRow& row : MessageTable()) {
            SCOPED_TRACE(std::string(row.Key));
            EXPECT_TRUE(keys.insert(std::string(row.Key)).second) << "twice in the table";
            EXPECT_EQ(language.GetMessage(std::string(row.Key)), korean ? row.Korean : row.English);
        }
        std::ifstream stream(language.FileName(), std::ios::binary);
        const TIniFile ini(std::string(std::istreambuf_iterator<char>(stream), {}));
        for (const std::string& key : ini.SectionKeys("Message")) EXPECT_TRUE(keys.contains(key)) << key;
    }
    // The count of colours stands right before it, so the English text must keep its
    // leading blank, which the file trims unless the value is quoted.
    EXPECT_EQ(EnglishMessages().msgDeleteColors.substr(0, 1), " ");
}

}  // namespace
}  // namespace varnel::test
