/*
 * Checks how the user guide is located, turned into a file URL, opened by the Help command and
 * filled with content. The first tests build small trees in temporary folders and call GuideFile
 * and FileUrl directly. The HelpCommand tests run the command through the form and read what the
 * scripted platform recorded: pages opened or message boxes shown. The last group reads the
 * generated pages and compares them with the command table and the language files, so the guide
 * has to be built before these tests run.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/commands.h"
#include "options/shortcut.h"
#include "platform/programfolders.h"
#include "settings/inifile.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

namespace fs = std::filesystem;

// The last component has to be doc, with no trailing slash: one test uses parent_path() of this
// folder as the program folder and expects the guide in doc below it.
const fs::path kBuiltGuide = VARNEL_GUIDE_DIR;
const fs::path kLanguageFolder = fs::path(VARNEL_SOURCE_DIR) / "data" / "Language";

// Creates the parent folders first, so a case can name a file deep in an empty tree. Folders that
// exist already are no error, so several files may share one.
void Touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    WriteFileBytes(path.string(), "<!DOCTYPE html>\n");
}

// --- where the guide is found -------------------------------------------------------------

TEST(GuideFile, IsFoundBesideTheProgramThenInTheInstalledLayoutThenInTheOtherLanguage)
{
    struct TCase {
        const char* Name;
        std::vector<const char*> Files;  // under the tree's root; the program is in bin/
        const char* Language;
        const char* Expected;  // under the root; empty: none
    };
    // The rows fix the priority: the wanted language is tried in both places before the other
    // language is. In "language first" an English page lies beside the program, yet the installed
    // Korean one wins. In "a folder is no page" the file x turns guide.ko.html into a folder, so a
    // check for mere existence would wrongly accept it.
    const TCase cases[] = {
        {"build tree", {"bin/doc/guide.en.html", "bin/doc/guide.ko.html"}, "ko", "bin/doc/guide.ko.html"},
        {"installed",
         {"share/doc/varnel-palette/guide.en.html", "share/doc/varnel-palette/guide.ko.html"},
         "en",
         "share/doc/varnel-palette/guide.en.html"},
        {"beside wins",
         {"bin/doc/guide.en.html", "share/doc/varnel-palette/guide.en.html"},
         "en",
         "bin/doc/guide.en.html"},
        {"language first",
         {"bin/doc/guide.en.html", "share/doc/varnel-palette/guide.ko.html"},
         "ko",
         "share/doc/varnel-palette/guide.ko.html"},
        {"other language", {"share/doc/varnel-palette/guide.en.html"}, "ko", "share/doc/varnel-palette/guide.en.html"},
        {"a folder is no page", {"bin/doc/guide.ko.html/x"}, "ko", ""},
        {"none", {"share/doc/varnel-palette/readme.txt"}, "en", ""},
    };
    for (const TCase& c : cases) {
        TTempDir dir;
        // Some rows put nothing in bin. It is made anyway, because a path that climbs out of it,
        // such as bin/../share, resolves on disk only if bin exists.
        fs::create_directories(dir.Path() / "bin");
        for (const char* file : c.Files) Touch(dir.Path() / file);
        const std::optional<std::string> found = GuideFile((dir.Path() / "bin").string(), c.Language);
        if (*c.Expected == '\0') {
            EXPECT_FALSE(found) << c.Name << ": " << found.value_or("");
        } else {
            ASSERT_TRUE(found) << c.Name;
            // Compares the files themselves, not their spelling, so a result that still contains
            // ".." or passes through a symbolic link matches. The ASSERT above keeps an empty
            // optional from being dereferenced.
            EXPECT_TRUE(fs::equivalent(*found, dir.Path() / c.Expected)) << c.Name << ": " << *found;
        }
    }
}

TEST(FileUrl, PercentEncodesEverythingButUnreservedBytesAndSlashes)
{
    // The third row holds a Korean syllable as its UTF-8 bytes EA B0 80, and each byte becomes its
    // own escape: %EA%B0%80. The last row shows that "." and ".." are resolved before encoding:
    // /opt/x/../bin/./doc becomes /opt/bin/doc.
    struct TCase {
        const char* Path;
        const char* Url;
    } const cases[] = {
        {"/usr/share/doc/varnel-palette/guide.en.html", "file:///usr/share/doc/varnel-palette/guide.en.html"},
        {"/tmp/a b/#1?x=%/guide.ko.html", "file:///tmp/a%20b/%231%3Fx%3D%25/guide.ko.html"},
        {"/home/\xEA\xB0\x80/g;$(rm).html", "file:///home/%EA%B0%80/g%3B%24%28rm%29.html"},
        {"/opt/x/../bin/./doc/g.html", "file:///opt/bin/doc/g.html"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUrl(c.Path), c.Url) << c.Path;

    // A relative path becomes absolute: a browser has no working folder of ours.
    const std::string relative = FileUrl("doc/guide.en.html");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The working folder varies, so just the two ends of the URL are checked.
    EXPECT_EQ(relative.rfind("file:///", 0), 0u) << relative;
    EXPECT_NE(relative.find("/doc/guide.en.html"), std::string::npos) << relative;
}

// --- the Help command ---------------------------------------------------------------------

class HelpCommand : public TAppFixture {
protected:
    TTempDir Dir;

    // The program's own language files beside it, so the messages are those a user reads.
    void SetUp() override
    {
        Platform.Folder = (Dir.Path() / "bin").string();
        // The copy below creates the Language folder itself but not its parents, so bin has to be
        // there first.
        fs::create_directories(Dir.Path() / "bin");
        fs::copy(kLanguageFolder, Dir.Path() / "bin" / "Language");
    }
    void StartIn(const std::string& language)
    {
        // The language is chosen through stored settings, as after an earlier session; the other
        // values keep their defaults.
        TSettingsValues stored;
        stored.Language = language;
        Start(&stored);
    }
};

TEST_F(HelpCommand, OpensTheGuideOfTheChosenLanguageAsAFileUrl)
{
    Touch(Dir.Path() / "bin/doc/guide.en.html");
    Touch(Dir.Path() / "bin/doc/guide.ko.html");
    for (const char* language : {"Korea", "English"}) {
        // The platform's list outlives a restart of the form, so it is emptied to make the count
        // of one below hold for each language.
        Platform.Opened.clear();
        StartIn(language);
        Form->Execute(TCommandId::acHelp);
        const std::string page = std::string(language) == "Korea" ? "guide.ko.html" : "guide.en.html";
        ASSERT_EQ(Platform.Opened.size(), 1u) << language;
        EXPECT_EQ(Platform.Opened[0], FileUrl((Dir.Path() / "bin/doc" / page).string())) << language;
        EXPECT_TRUE(Platform.Boxes.empty()) << language;
    }
}

TEST_F(HelpCommand, AMissingGuideIsToldInTheLanguageWithItsFolder)
{
    StartIn("English");
    Form->Execute(TCommandId::acHelp);
    EXPECT_TRUE(Platform.Opened.empty());
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    const std::string& text = Platform.Boxes[0].Text;
    EXPECT_NE(text.find("user guide was not found"), std::string::npos) << text;
    // The folder is expected in normalized form: a path still written with bin/.. in it would not
    // be found in the text.
    EXPECT_NE(text.find((Dir.Path() / "share/doc/varnel-palette").lexically_normal().string()), std::string::npos)
        << text;
    // A placeholder left in the text would mean that the folder was never filled in.
    EXPECT_EQ(text.find("%s"), std::string::npos) << text;
    EXPECT_EQ(Platform.Boxes[0].Icon, TMsgIcon::Warning);
}

TEST_F(HelpCommand, AGuideNoBrowserTookIsToldWithItsFile)
{
    Touch(Dir.Path() / "bin/doc/guide.ko.html");
    StartIn("Korea");
    // The guide is found this time and the platform refuses to open it, so the message has to name
    // the file rather than the folder searched.
    Platform.OpenSucceeds = false;
    Form->Execute(TCommandId::acHelp);
    ASSERT_EQ(Platform.Boxes.size(), 1u);
    const std::string& text = Platform.Boxes[0].Text;
    EXPECT_NE(text.find("웹 브라우저"), std::string::npos) << text;
    EXPECT_NE(text.find("bin/doc/guide.ko.html"), std::string::npos) << text;
}

TEST_F(HelpCommand, FindsTheBuiltGuideBesideTheProgramInTheBuildTree)
{
    // Replaces the temporary folder from SetUp before the form starts, so the search meets the
    // generated pages.
    Platform.Folder = kBuiltGuide.parent_path().string();
    StartIn("English");
    Form->Execute(TCommandId::acHelp);
    ASSERT_EQ(Platform.Opened.size(), 1u);
    EXPECT_EQ(Platform.Opened[0], FileUrl((kBuiltGuide / "guide.en.html").string()));
}

TEST(HelpMessages, BothLanguageFilesTellAMissingGuide)
{
    for (const char* file : {"English.dat", "Korea.dat"}) {
        const TIniFile ini(ReadFileBytes((kLanguageFolder / file).string()));
        for (const char* key : {"msgGuideMissing", "msgGuideNotOpened"}) {
            const std::optional<std::string> text = ini.ReadValue("Message", key);
            ASSERT_TRUE(text) << file << " " << key;
            // The path is put in place of %s; a translation without it would leave the user
            // without the folder or file name.
            EXPECT_NE(text->find("%s"), std::string::npos) << file << " " << key;
        }
    }
}

// --- the guide as built -------------------------------------------------------------------

struct TGuide {
    const char* Page;
    const char* LanguageFile;  // the captions of its language; none: the built-in ones
};
// The Korean page is compared with the captions in the command table itself, so Korea.dat plays no
// part in the tests below.
constexpr TGuide kGuides[] = {{"guide.en.html", "English.dat"}, {"guide.ko.html", nullptr}};

std::string ReadGuide(const TGuide& guide)
{
    return ReadFileBytes((kBuiltGuide / guide.Page).string());
}

// A menu caption as a person reads it: no access-key marks, no trailing dots.
std::string PlainCaption(std::string caption)
{
    // Example: "&Save && Close...|Hint" is cut at the bar, loses the single mark, keeps one
    // ampersand of the pair and drops the dots, which gives "Save & Close".
    if (const auto bar = caption.find('|'); bar != std::string::npos) caption.erase(bar);
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
            plain += '&';
            ++i;
        } else if (caption[i] != '&') {
            plain += caption[i];
        }
    }
    while (!plain.empty() && plain.back() == '.') plain.pop_back();
    return plain;
}

std::string HtmlText(std::string text)
{
    // The step of 5 is the length of the replacement. Without it the search would find the
    // ampersand just written and never end.
    for (std::size_t at = 0; (at = text.find('&', at)) != std::string::npos; at += 5) text.replace(at, 1, "&amp;");
    return text;
}

// The rows of every table of a page, each from <tr> to </tr>.
std::vector<std::string> TableRows(const std::string& html)
{
    std::vector<std::string> rows;
    // Matches the bare opening tag only, so a row written with attributes is not collected. A row
    // that is never closed ends the scan.
    for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) {
        const std::size_t end = html.find("</tr>", at);
        if (end == std::string::npos) break;
        rows.push_back(html.substr(at, end - at));
    }
    return rows;
}

TEST(BuiltGuide, BothLanguagesAreThereAsPagesOfTheirLanguage)
{
    for (const TGuide& guide : kGuides) {
        const std::string html = ReadGuide(guide);
        ASSERT_FALSE(html.empty()) << guide.Page;
        // "guide." is six characters long, so the two after it are the language code: en or ko.
        const std::string lang = std::string(guide.Page).substr(6, 2);
        EXPECT_NE(html.find("<html lang=\"" + lang + "\">"), std::string::npos) << guide.Page;
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << guide.Page;
        EXPECT_NE(html.find("</html>"), std::string::npos) << guide.Page;
    }
}

TEST(BuiltGuide, EveryShortcutOfTheCommandTableIsListedWithItsCommand)
{
    for (const TGuide& guide : kGuides) {
        const std::vector<std::string> rows = TableRows(ReadGuide(guide));
        std::optional<TIniFile> language;
        if (guide.LanguageFile) language.emplace(ReadFileBytes((kLanguageFolder / guide.LanguageFile).string()));
        int listed = 0;
        for (const TCommandInfo& info : CommandTable()) {
            // A command can have two shortcuts, and each needs its own match; 0 means there is
            // none.
            for (const int shortCut : {info.Shortcut, AlternateShortcut(info.Id)}) {
                if (shortCut == 0) continue;
                std::string caption(info.Caption);
                // A caption missing from the language file falls back to the built-in one, and the
                // page has to show that instead.
                if (language) caption = language->ReadValue("MainForm", info.Name).value_or(caption);
                // The closing tag is part of the search text, so F1 is not satisfied by a row for
                // F12.
                const std::string key = "<kbd>" + ShortCutToText(shortCut) + "</kbd>";
                const std::string name = HtmlText(PlainCaption(caption));
                bool found = false;
                for (const std::string& r : rows)
                    found = found || (r.find(key) != std::string::npos && r.find(name) != std::string::npos);
                EXPECT_TRUE(found) << guide.Page << ": no table row with " << key << " and \"" << name << "\"";
                ++listed;
            }
        }
        // Without a lower limit, an empty command table would pass, since the loops would have
        // nothing to check.
        EXPECT_GE(listed, 12) << "the command table lost its shortcuts";
    }
}

}  // namespace
}  // namespace varnel::test
