// Case folding and trimming by ASCII rules only, whatever the locale.
#include "text/ascii.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace varnel::test {
namespace {

TEST(AsciiText, FoldsOnlyTheAsciiLetters)
{
    const struct {
        const char* A;
        const char* B;
        bool Equal;
    } cases[] = {
        {"Palette.ACO", "palette.aco", true},
        {"[Message]", "[MESSAGE]", true},
        {"\xC3\x89", "\xC3\xA9", false},  // É and é are other letters, not a case of one
        {"@[`{", "`{@[", false},          // the neighbours of A-Z and a-z do not fold
        {"abc", "abcd", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        EXPECT_EQ(EqualsIgnoringAsciiCase(c.A, c.B), c.Equal);
    }
    EXPECT_EQ(AsciiLowerCopy("Korea.DAT \xC3\x89"), "korea.dat \xC3\x89");
    EXPECT_TRUE(EndsWithIgnoringAsciiCase("Sunset.ACO", ".aco"));
    EXPECT_FALSE(EndsWithIgnoringAsciiCase("aco", ".aco"));
}

TEST(AsciiText, OrdersByTheFoldedNameThenByBytes)
{
    std::vector<std::string> names = {"beta.aco", "Alpha.aco", "alpha.aco", "Beta.aco", "_x.aco"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return LessIgnoringAsciiCase(a, b); });
    // "_" stands between the capitals and the small letters, so folding puts it first.
    const std::vector<std::string> expected = {"_x.aco", "Alpha.aco", "alpha.aco", "Beta.aco", "beta.aco"};
    EXPECT_EQ(names, expected);
}

TEST(AsciiText, TrimsBlanksOrAsciiSpaceAndNothingElse)
{
    EXPECT_EQ(TrimBlanks(" \tkey = value\t "), "key = value");
    EXPECT_EQ(TrimBlanks("\r\nvalue\r\n"), "\r\nvalue\r\n");
    EXPECT_EQ(TrimAsciiSpace("\v\f\r\n x10 \r\n"), "x10");
    // A no-break space is text, not white space, in every locale.
    EXPECT_EQ(TrimAsciiSpace("\xC2\xA0name\xC2\xA0"), "\xC2\xA0name\xC2\xA0");
    EXPECT_EQ(TrimAsciiSpace(" \t "), "");
}

}  // namespace
}  // namespace varnel::test
