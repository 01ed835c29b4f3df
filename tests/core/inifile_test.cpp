/*
 * Fixes the reading and writing rules of TIniFile, which works on text in memory: it is built from
 * a string and gives the edited string back through Text. Reading ignores the case of ASCII names,
 * trims blanks and takes the first of several equal names. Writing changes or adds single lines
 * and keeps the rest byte for byte. A write that could not be read back the same way returns false
 * and changes nothing.
 */
#include "settings/inifile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace varnel {
namespace {

// An Expected of nullopt means that the key is not found, which differs from a key with an empty
// value.
struct TReadCase {
    const char* Label;
    const char* Text;
    const char* Section;
    const char* Key;
    std::optional<std::string> Expected;
};

TEST(IniFileTest, ReadsByProfileRules)
{
    // Repeated sections are not merged: the key j stands only in the second [a], so looking it up
    // finds nothing. A broken header such as "[B" opens no section, and the keys after it still
    // belong to the one before.
    const TReadCase cases[] = {
        {"plain", "[A]\nk=v\n", "A", "k", "v"},
        {"section name ignores case", "[Main]\nk=v\n", "mAIN", "k", "v"},
        {"key name ignores case", "[A]\nKey=v\n", "A", "kEY", "v"},
        {"blanks around names and values", "  [ A ]  \n \t key \t=  some value \t\n", "A", "key", "some value"},
        {"blanks inside a value stay", "[A]\nk=a  b\n", "A", "k", "a  b"},
        {"CRLF", "[A]\r\nk=v\r\nj=w\r\n", "A", "j", "w"},
        {"no break after the last line", "[A]\nk=v", "A", "k", "v"},
        {"byte-order mark skipped", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", "v"},
        {"empty value", "[A]\nk=\n", "A", "k", ""},
        {"first '=' splits", "[A]\nk=a=b\n", "A", "k", "a=b"},
        {"double quotes dropped", "[A]\nk=\" v \"\n", "A", "k", " v "},
        {"single quotes dropped", "[A]\nk='v'\n", "A", "k", "v"},
        {"unmatched quote kept", "[A]\nk=\"v\n", "A", "k", "\"v"},
        {"a semicolon inside a value is no comment", "[A]\nk=v ; note\n", "A", "k", "v ; note"},
        {"comment line", "[A]\n;k=v\n", "A", "k", std::nullopt},
        {"indented comment line", "[A]\n  ; k=v\n", "A", "k", std::nullopt},
        {"first key of a name wins", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        {"first section of a name wins", "[A]\nk=1\n[a]\nk=2\nj=3\n", "A", "j", std::nullopt},
        {"keys before any section unread", "k=v\n[A]\n", "A", "k", std::nullopt},
        {"key of another section", "[A]\nk=v\n[B]\n", "B", "k", std::nullopt},
        {"missing section", "[A]\nk=v\n", "C", "k", std::nullopt},
        {"line without '=' is no key", "[A]\nk\n", "A", "k", std::nullopt},
        {"text after ']' ignored", "[A] tail\nk=v\n", "A", "k", "v"},
        {"'[' without ']' is no section", "[A]\n[B\nk=v\n", "A", "k", "v"},
        {"UTF-8 names compare bytewise", "[메시지]\n키=값\n", "메시지", "키", "값"},
    };
    for (const TReadCase& c : cases) {
        const TIniFile ini(c.Text);
        EXPECT_EQ(ini.ReadValue(c.Section, c.Key), c.Expected) << c.Label;
    }
}

TEST(IniFileTest, ListsKeysAndSectionsInFileOrderOnce)
{
    // "alpha" repeats "Alpha" and "[FORM]" repeats "[Form]": lists show the first spelling once,
    // and the key y of the repeated section is not listed.
    const TIniFile ini("; header\n[Form]\nzeta=1\nAlpha=2\n; note\nmid = 3\nalpha=4\n[Other]\nx=1\n[FORM]\ny=2\n");
    EXPECT_EQ(ini.SectionKeys("form"), (std::vector<std::string>{"zeta", "Alpha", "mid"}));
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Form", "Other"}));
    EXPECT_TRUE(ini.HasSection("OTHER"));
    EXPECT_FALSE(ini.HasSection("Missing"));
    EXPECT_TRUE(ini.SectionKeys("Missing").empty());
    EXPECT_EQ(ini.ReadString("Missing", "x", "fallback"), "fallback");
}

TEST(IniFileTest, WritingKeepsEverythingElse)
{
    // The uneven blanks around "Keep", the CRLF breaks and the comment after the last key are
    // there to show up any rewriting of lines that were not asked for.
    const std::string original = "; settings\r\n"
                                 "[First]\r\n"
                                 "Keep = as is \r\n"
                                 "Change=old\r\n"
                                 "; trailing comment of First\r\n"
                                 "\r\n"
                                 "[Second]\r\n"
                                 "x=1\r\n";
    TIniFile ini(original);
    EXPECT_EQ(ini.Text(), original);

    // The names match regardless of case, and the line keeps the key as the file spells it:
    // "Change=new", not "CHANGE=new".
    ASSERT_TRUE(ini.WriteValue("first", "CHANGE", "new"));
    // A new key goes straight after the last key of its section, before the trailing comment and
    // the blank line.
    ASSERT_TRUE(ini.WriteValue("First", "Added", "a"));
    // A new section goes to the end, set off by a blank line and using the CRLF breaks of the text
    // around it.
    ASSERT_TRUE(ini.WriteValue("Third", "k", "v"));
    EXPECT_EQ(ini.Text(), "; settings\r\n"
                          "[First]\r\n"
                          "Keep = as is \r\n"
                          "Change=new\r\n"
                          "Added=a\r\n"
                          "; trailing comment of First\r\n"
                          "\r\n"
                          "[Second]\r\n"
                          "x=1\r\n"
                          "\r\n"
                          "[Third]\r\n"
                          "k=v\r\n");
    const TIniFile again(ini.Text());
    EXPECT_EQ(again.ReadValue("First", "Change"), "new");
    EXPECT_EQ(again.ReadValue("First", "Keep"), "as is");
    EXPECT_EQ(again.SectionKeys("First"), (std::vector<std::string>{"Keep", "Change", "Added"}));
}

TEST(IniFileTest, WritingIntoEmptyOrUnterminatedText)
{
    // Empty text has no line breaks to copy, so "\n" is used, and no blank line comes before the
    // first section.
    TIniFile empty;
    ASSERT_TRUE(empty.WriteValue("S", "k", "v"));
    EXPECT_EQ(empty.Text(), "[S]\nk=v\n");

    // The last line needs a break before anything can follow it; otherwise the new key would
    // become part of the value "v". The byte-order mark stays in front.
    TIniFile unterminated("\xEF\xBB\xBF[S]\nk=v");
    ASSERT_TRUE(unterminated.WriteValue("S", "j", "w"));
    ASSERT_TRUE(unterminated.WriteValue("T", "k", "v"));
    EXPECT_EQ(unterminated.Text(), "\xEF\xBB\xBF[S]\nk=v\nj=w\n\n[T]\nk=v\n");

    TIniFile headerOnly("[S]");
    ASSERT_TRUE(headerOnly.WriteValue("S", "k", "v"));
    EXPECT_EQ(headerOnly.Text(), "[S]\nk=v\n");
}

TEST(IniFileTest, ValuesReadBackExactlyAsWritten)
{
    // Reading trims blanks and drops a pair of quotes, so " lead" or "\"quoted\"" written bare
    // would come back changed. The writer has to protect such values.
    const std::string values[] = {"",    " lead", "trail ", "\"quoted\"", "'single'",
                                  "a;b", "=",     "[x]",    "\"",         "경로/팔레트.xml"};
    for (const std::string& value : values) {
        TIniFile ini;
        ASSERT_TRUE(ini.WriteValue("S", "k", value)) << value;
        // Read through a second object built from the text, so the written form itself is tested.
        EXPECT_EQ(TIniFile(ini.Text()).ReadValue("S", "k"), value) << value;
    }
}

TEST(IniFileTest, RefusesWhatOneLineCannotHold)
{
    TIniFile ini("[S]\nk=v\n");
    const std::string before = ini.Text();
    // A line break would end the value and turn the rest into a line of its own.
    EXPECT_FALSE(ini.WriteValue("S", "k", "two\nlines"));
    EXPECT_FALSE(ini.WriteValue("S", "k", "cr\r"));
    // Reading splits at the first '=', so this would come back as key "a" with the value "b=v".
    EXPECT_FALSE(ini.WriteValue("S", "a=b", "v"));
    // A line that starts with ';' is read as a comment, so the key would be lost.
    EXPECT_FALSE(ini.WriteValue("S", ";k", "v"));
    EXPECT_FALSE(ini.WriteValue("S", "", "v"));
    // Blanks around a key are trimmed on reading, so " k" would come back as "k".
    EXPECT_FALSE(ini.WriteValue("S", " k", "v"));
    // Reading ends a section name at ']', so this one would come back as "a".
    EXPECT_FALSE(ini.WriteValue("a]b", "k", "v"));
    EXPECT_FALSE(ini.WriteValue("[S", "k", "v"));
    EXPECT_EQ(ini.Text(), before);
}

}  // namespace
}  // namespace varnel
