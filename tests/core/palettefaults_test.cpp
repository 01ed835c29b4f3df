// The faults of a damaged palette file as the window tells them, in Korean and English, while
// the reader keeps its English words.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "language/messages.h"
#include "language/palettefaults.h"
#include "palette/color.h"
#include "palette/palettexml.h"
#include "palette/xmlpullparser.h"

namespace varnel::test {
namespace {

// Every description the reader can give: the parser's and the colour reader's.
std::vector<std::string> ReaderDescriptions()
{
    std::vector<std::string> all(TXmlPullParser::Descriptions().begin(), TXmlPullParser::Descriptions().end());
    all.emplace_back(kPaletteMissingColorMessage);
    all.push_back(std::get<THexColorError>(HexToColor("xyz")).Message);
    return all;
}

TEST(PaletteFaults, EveryDescriptionOfTheReaderIsTranslated)
{
    const TMessages korean;
    const TMessages english = EnglishMessages();
    const std::vector<std::string> descriptions = ReaderDescriptions();
    ASSERT_GE(descriptions.size(), 13u);
    for (const std::string& description : descriptions) {
        SCOPED_TRACE(description);
        // One the table does not know would come back as it is.
        EXPECT_NE(PaletteFaultText(korean, description), description);
        // The English window says what the reader says, spelled as the program's English is.
        std::string spelled = description;
        if (const std::size_t at = spelled.find("colour"); at != std::string::npos) spelled.replace(at, 6, "color");
        EXPECT_EQ(PaletteFaultText(english, description), spelled);
    }
}

TEST(PaletteFaults, PlaceAndDescriptionInEitherLanguage)
{
    struct TCase {
        int Line;
        int Column;
        const char* Description;
        const char* Korean;
        const char* English;
    };
    const TCase cases[] = {
        {3, 5, "Start-end tags mismatch", "3행 5열: 시작 태그와 끝 태그가 짝이 맞지 않습니다",
         "line 3, column 5: Start-end tags mismatch"},
        // The place unknown: the description alone.
        {0, 0, "No document element found", "문서 요소가 없습니다", "No document element found"},
        {2, 25, "'$zz' is not a valid integer value", "2행 25열: '$zz'은(는) 올바른 정수 값이 아닙니다",
         "line 2, column 25: '$zz' is not a valid integer value"},
        // Text quoted from the file that looks like a marker stays the file's text.
        {4, 2, "'$%d%s' is not a valid integer value", "4행 2열: '$%d%s'은(는) 올바른 정수 값이 아닙니다",
         "line 4, column 2: '$%d%s' is not a valid integer value"},
        {1, 1, "'$' is not a valid integer value", "1행 1열: '$'은(는) 올바른 정수 값이 아닙니다",
         "line 1, column 1: '$' is not a valid integer value"},
        // Not one of the reader's descriptions (nearly one): kept as it is.
        {1, 7, "'$zz' is not a valid integer", "1행 7열: '$zz' is not a valid integer",
         "line 1, column 7: '$zz' is not a valid integer"},
        {0, 0, "Start-end tags mismatch!", "Start-end tags mismatch!", "Start-end tags mismatch!"},
    };
    const TMessages korean;
    const TMessages english = EnglishMessages();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Description);
        EXPECT_EQ(PaletteFaultText(korean, c.Line, c.Column, c.Description), c.Korean);
        EXPECT_EQ(PaletteFaultText(english, c.Line, c.Column, c.Description), c.English);
    }
}

}  // namespace
}  // namespace varnel::test
