/*
 * Checks how a language file is found, decoded and applied to a window or looked up for messages.
 * Most tests write a small file into a temporary Language folder, name it with SetFileName and
 * then call TranslateForm on a fake form, or GetMessage or ReadMessages for the message section.
 * The fake form keeps what it receives in optional fields, so a property left alone differs from
 * one set to an empty text. The decoding tests need no file and call the text functions directly.
 */
#include "language/vlanguage.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "language/textdecoding.h"
#include "text/unicode.h"
#include "support/appfixture.h"
#include "support/fakeform.h"

namespace varnel::test {
namespace {

using K = TComponentKind;
using Items = std::vector<std::string>;

// A program folder with a Language folder in it.
class VLanguageTest : public ::testing::Test {
protected:
    // Must be declared before Language, which takes its path: members are initialised in the order
    // of declaration.
    TTempDir Dir;
    TVLanguage Language{Dir.Path().string()};

    // Runs after Language has been constructed, so TVLanguage has to cope with a folder that
    // appears only later.
    void SetUp() override { std::filesystem::create_directories(Dir.Path() / "Language"); }
    // Writes the bytes as given, so a test can choose its own line ends, byte-order mark and
    // encoding.
    void WriteLanguage(const std::string& name, const std::string& bytes)
    {
        WriteFileBytes((Dir.Path() / "Language" / name).string(), bytes);
    }
    // Translates a one-key section "[Test]" onto a component of the given kind.
    TFakeComponent Translate(K kind, const std::string& value)
    {
        // The key is "thing" and the component "Thing", so every case also relies on names
        // matching without regard to case.
        WriteLanguage("Test.dat", "[Test]\r\nthing=" + value + "\r\n");
        Language.SetFileName("Test.dat");
        TFakeForm form("Test");
        form.Add("Thing", kind);
        Language.TranslateForm(form);
        // Returns a copy, as the form ends with this function.
        return form["Thing"];
    }
};

struct TValueCase {
    const char* Name;
    K Kind;
    const char* Value;
    // In the three expected results no value means that the property must not be set at all, which
    // is not the same as being set to an empty text.
    std::optional<std::string> Text;
    std::optional<std::string> Hint;
    std::optional<Items> List;
};

TEST_F(VLanguageTest, ComponentValueIsSplitAndAppliedByKind)
{
    // The value is split at its first bar into text and hint. Without a bar the hint is the text
    // with its ampersands removed, so "&Save" gives "Save". For "Q&&A|Q&&A board" the text keeps
    // both ampersands and the hint loses both. With nothing before the bar, even the hint after it
    // is not applied. The kind then decides which parts are used and where they go.
    const std::vector<TValueCase> cases = {
        {"text and hint", K::Action, "&Open|Open a file", "&Open", "Open a file", {}},
        {"no bar: hint is the whole value without &", K::Action, "&Save", "&Save", "Save", {}},
        {"doubled & kept in text, gone from hint", K::Action, "Q&&A|Q&&A board", "Q&&A", "QA board", {}},
        {"split at the first bar only", K::Action, "a|b|c", "a", "b|c", {}},
        {"line-break codes in both parts", K::Control, "one#13#10two|h#13#10i", "one\r\ntwo", "h\r\ni", {}},
        {"leading bar changes nothing", K::Action, "|only a hint", {}, {}, {}},
        {"empty value changes nothing", K::Control, "", {}, {}, {}},
        {"labelled edit", K::LabeledEdit, "Name|Type a name", "Name", "Type a name", {}},
        {"combo box: one entry per line", K::ComboBox, "x1#13#10x2#13#10x3|unused", {}, {}, Items{"x1", "x2", "x3"}},
        {"combo box: final break adds no entry", K::ComboBox, "one#13#10", {}, {}, Items{"one"}},
        {"menu entry: text only", K::MenuItem, "&File|unused", "&File", {}, {}},
        {"picture: text part is the hint, & kept", K::Picture, "&Donate|unused", {}, "&Donate", {}},
        {"control", K::Control, "OK|Close the box", "OK", "Close the box", {}},
        {"other kind gets nothing", K::Other, "x|y", {}, {}, {}},
    };
    for (const TValueCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TFakeComponent got = Translate(c.Kind, c.Value);
        EXPECT_EQ(got.Text, c.Text);
        EXPECT_EQ(got.Hint, c.Hint);
        EXPECT_EQ(got.Items, c.List);
    }
}

TEST_F(VLanguageTest, WindowKeysAreUsedWholeAndNamesMatchWithoutCase)
{
    // The section "[other]" comes first and holds the same key, so a lookup that ignored sections
    // would return "Wrong".
    WriteLanguage("English.dat", "[other]\r\nacFileNew=Wrong\r\n"
                                 "[mainform]\r\n"
                                 "  CAPTION = A|B#13#10  \r\n"
                                 "fontname=Nanum Gothic\r\n"
                                 "FontSize=11\r\n"
                                 "ACFILENEW = &New|Make a new palette\r\n"
                                 "nosuchcomponent=Ignored\r\n");
    Language.SetFileName("English.dat");
    TFakeForm form("MainForm");
    form.Add("acFileNew", K::Action);
    Language.TranslateForm(form);

    // The spaces around key and value are dropped, but a caption is neither split at the bar nor
    // are its line-break codes turned into breaks.
    EXPECT_EQ(form.Caption, "A|B#13#10");
    EXPECT_EQ(form.FontName, "Nanum Gothic");
    EXPECT_EQ(form.FontSize, 11);
    EXPECT_EQ(form["acFileNew"].Text, "&New");
    EXPECT_EQ(form["acFileNew"].Hint, "Make a new palette");
    // Every key of the section is looked up in file order, the window's own keys too.
    EXPECT_EQ(form.Lookups,
              (std::vector<std::string>{"CAPTION", "fontname", "FontSize", "ACFILENEW", "nosuchcomponent"}));
}

TEST_F(VLanguageTest, FontSizeThatIsNotAPositiveWholeNumberIsIgnored)
{
    // "12pt" and "1.5" would slip through a parser that stops at the first character it cannot
    // use, and "99999999999" is too large for a 32-bit int.
    for (const char* value : {"abc", "12pt", "1.5", "0", "-3", "99999999999"}) {
        SCOPED_TRACE(value);
        // FontName stands after the bad size, so the test also shows that reading goes on past it.
        WriteLanguage("Test.dat", std::string("[Test]\r\nFontSize=") + value + "\r\nFontName=Sans\r\n");
        Language.SetFileName("Test.dat");
        TFakeForm form("Test");
        Language.TranslateForm(form);
        EXPECT_EQ(form.FontSize, std::nullopt);
        EXPECT_EQ(form.FontName, "Sans");  // the rest of the section still applies
    }
}

TEST_F(VLanguageTest, SetFileNameKeepsOnlyTheFileNamePart)
{
    const std::string folder = (Dir.Path() / "Language").string();
    // Only what follows the last separator counts, so a path cannot lead out of the Language
    // folder. The backslash is a separator on every platform, which lets a full Windows path still
    // find its file. An empty name stays empty and does not become the folder itself.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"English.dat", folder + "/English.dat"},
        {"../../etc/passwd", folder + "/passwd"},
        {"/etc/passwd", folder + "/passwd"},
        {"C:\\Program Files\\Varnel\\Korea.dat", folder + "/Korea.dat"},
        {"", ""},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        Language.SetFileName(value);
        EXPECT_EQ(Language.FileName(), expected);
    }
}

TEST(VLanguageFolder, InstalledLayoutIsUsedWhenNothingIsBesideTheProgram)
{
    TTempDir dir;
    std::filesystem::create_directories(dir.Path() / "bin");
    // The second place to look, seen from the program folder "bin": one level up and then down
    // through "share". Nothing is created beside the program, so this one has to be chosen.
    const std::filesystem::path installed = dir.Path() / "share" / "varnel-palette" / "Language";
    std::filesystem::create_directories(installed);
    WriteFileBytes((installed / "English.dat").string(), "[Message]\nmsgColor=Color\n");

    TVLanguage language((dir.Path() / "bin").string());
    language.SetFileName("English.dat");
    // The path is compared as text, so it has to come out without a "bin/.." in the middle.
    EXPECT_EQ(language.FileName(), (installed / "English.dat").string());
    EXPECT_EQ(language.GetMessage("msgColor"), "Color");
}

TEST_F(VLanguageTest, MissingFolderFileOrKeyChangesNothing)
{
    TTempDir bare;  // no Language folder at all
    TVLanguage noFolder(bare.Path().string());
    noFolder.SetFileName("English.dat");
    // Naming a file that does not exist is no error at this point; it only shows in the empty
    // results below.
    Language.SetFileName("Missing.dat");
    WriteLanguage("Empty.dat", "[Message]\r\nmsgColor=\r\n");
    TVLanguage emptyKey(Dir.Path().string());
    emptyKey.SetFileName("Empty.dat");
    TVLanguage none(Dir.Path().string());

    // The four ways of having no text: no folder, no such file, a key with an empty value, and no
    // file name set.
    for (const TVLanguage* language : {&noFolder, &Language, &emptyKey, &none}) {
        SCOPED_TRACE(language->FileName());
        TFakeForm form("MainForm");
        form.Add("acFileNew", K::Action);
        language->TranslateForm(form);
        EXPECT_EQ(form.Caption, std::nullopt);
        EXPECT_EQ(form["acFileNew"].Text, std::nullopt);
        // Without a section for the form there are no keys, so no component may even be looked up.
        EXPECT_TRUE(form.Lookups.empty());
        // A missing message and an empty one both come back as empty text, so a caller cannot tell
        // them apart.
        EXPECT_EQ(language->GetMessage("msgColor"), "");
        EXPECT_EQ(language->GetMessage("msgPalette"), "");
        EXPECT_EQ(language->ReadMessages().Get("msgColor"), "");
    }
}

TEST_F(VLanguageTest, MessageKeepsBarsAndAmpersandsAndBreaksLines)
{
    // The section is in capitals here and the key is asked for in small letters below, so both
    // must match without regard to case.
    WriteLanguage("English.dat", "[MESSAGE]\r\nmsgSaveSure=Not saved!#13#10Save now? A|B & C\r\n");
    Language.SetFileName("English.dat");
    // Unlike a component's value, a message is not split at the bar and keeps its ampersand; only
    // the line-break codes are converted.
    EXPECT_EQ(Language.GetMessage("msgsavesure"), "Not saved!\r\nSave now? A|B & C");
}

TEST_F(VLanguageTest, FileIsReadAnewEachTime)
{
    WriteLanguage("English.dat", "[Message]\nmsgColor=Colour\n");
    Language.SetFileName("English.dat");
    EXPECT_EQ(Language.GetMessage("msgColor"), "Colour");
    // SetFileName is not called again: the new text must show although the file name is the same.
    WriteLanguage("English.dat", "[Message]\nmsgColor=Color\n");
    EXPECT_EQ(Language.GetMessage("msgColor"), "Color");
}

TEST_F(VLanguageTest, MessagesReadOnceAreTheFileAsItWasThen)
{
    // A run of look-ups reads the file once: each message as GetMessage gives it, and an
    // edit afterwards shows at the next reading, not in the one already made.
    WriteLanguage("English.dat", "[Message]\r\nmsgColor=Colour\r\nmsgSaveSure=Not saved!#13#10Save?\r\n");
    Language.SetFileName("English.dat");
    const TLanguageMessages messages = Language.ReadMessages();
    // The new file has no msgSaveSure at all, so the check on that message below can pass only
    // from what was read before.
    WriteLanguage("English.dat", "[Message]\r\nmsgColor=Color\r\n");
    EXPECT_EQ(messages.Get("msgColor"), "Colour");
    EXPECT_EQ(messages.Get("MSGSAVESURE"), "Not saved!\r\nSave?");
    EXPECT_EQ(messages.Get("msgMissing"), "");
    EXPECT_EQ(Language.ReadMessages().Get("msgColor"), "Color");
}

TEST_F(VLanguageTest, TextIsUtf8OrElseCodePage949)
{
    // The last bytes are the same word in code page 949. They are not valid UTF-8, since \xC6
    // would need a continuation byte after it and \xC8 is none, and this is what leads to the
    // other encoding. The byte-order mark must be removed, or the first line would not be read as
    // a section.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"UTF-8", "[Message]\r\nmsgPalette=팔레트\r\n"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[Message]\r\nmsgPalette=팔레트\r\n"},
        {"code page 949", "[Message]\r\nmsgPalette=\xC6\xC8\xB7\xB9\xC6\xAE\r\n"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteLanguage("Korea.dat", bytes);
        Language.SetFileName("Korea.dat");
        EXPECT_EQ(Language.GetMessage("msgPalette"), "팔레트");
    }
}

TEST(TextDecoding, DamagedBytesBecomeReplacementCharacters)
{
    // Valid code page 949 around a lead byte with no trail byte at the end.
    EXPECT_EQ(DecodeLanguageText("\xBB\xF6\xBB\xF3 \xC6"), "색상 \xEF\xBF\xBD");
    // The converter reports this damage only after it has taken the last byte: reading must
    // stop at the end of the text, not step past it (found by the fuzzer).
    const std::string tail = DecodeLanguageText("\xA2\x5B\x4D\xA2\xE8");
    // The exact text is left open; it only has to be valid UTF-8 and short. Five bytes that each
    // became a three-byte replacement character would make 15, so more than 16 would mean that
    // reading ran past the end.
    EXPECT_TRUE(IsValidUtf8(tail));
    EXPECT_LE(tail.size(), 16u);
    // A byte-order mark means UTF-8 even when a byte is damaged.
    EXPECT_EQ(DecodeLanguageText("\xEF\xBB\xBF"
                                 "a\xFF"
                                 "b"),
              "a\xEF\xBF\xBD"
              "b");
    // Overlong forms and encoded surrogates are not UTF-8.
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
    // These bytes follow the three-byte pattern but stand for U+D800, a surrogate, which UTF-8
    // does not allow.
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
    EXPECT_TRUE(IsValidUtf8("색상 ok"));
}

// The ".Accessible" section beside a window's own: "name|description" for a screen reader,
// applied to components of any kind, never as a caption or a hint.
TEST_F(VLanguageTest, AccessibleSectionGivesNameAndDescription)
{
    struct TCase {
        const char* Name;
        const char* Value;
        std::optional<std::string> AccessibleName;
        std::optional<std::string> Description;
    };
    // The rules differ from those for captions. A value without a bar gives an empty description
    // instead of repeating the name, and a leading bar still applies its description, with an
    // empty name. Ampersands are dropped from both parts.
    const std::vector<TCase> cases = {
        {"name and description", "Color field|Arrows move the mark", "Color field", "Arrows move the mark"},
        {"no bar: a name alone", "Saturation", "Saturation", ""},
        {"access keys are not spoken", "&Red|0 to &255", "Red", "0 to &255"},
        {"line-break codes in the description", "Grid|rows#13#10columns", "Grid", "rows\r\ncolumns"},
        {"a description alone", "|Press a key", "", "Press a key"},
        {"empty changes nothing", "", {}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TCase& c = cases[i];
        // The same key also stands in the window's own section and in another window's accessible
        // section, each with other words, so a value taken from the wrong place fails the check.
        WriteLanguage("Test.dat", std::string("[Test]\r\nthing=Caption|Hint\r\n[Test.Accessible]\r\nthing=") + c.Value +
                                      "\r\n[Other.Accessible]\r\nthing=Wrong|Wrong\r\n");
        Language.SetFileName("Test.dat");
        TFakeForm form("Test");
        // A picture takes its hint from the part before the bar, which is why "Caption" is
        // expected as the hint below.
        form.Add("Thing", K::Picture);
        Language.TranslateForm(form);
        const TFakeComponent& thing = form["Thing"];
        EXPECT_EQ(thing.AccessibleName, c.AccessibleName) << i << " " << c.Name;
        EXPECT_EQ(thing.AccessibleDescription, c.Description) << i << " " << c.Name;
        // The window's own section still gives a picture its hint, untouched.
        EXPECT_EQ(thing.Hint, std::optional<std::string>("Caption")) << i << " " << c.Name;
        // A picture has no caption to translate, so a text here would mean that the accessible
        // name had been applied as one.
        EXPECT_FALSE(thing.Text.has_value()) << i << " " << c.Name;
    }
}

}  // namespace
}  // namespace varnel::test
