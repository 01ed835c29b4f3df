// Names that no XML file can hold are kept out of the document where they come in.
#include <gtest/gtest.h>

#include "support/appfixture.h"
#include "text/asciirun.h"
#include "text/xmltext.h"

namespace varnel::test {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

TEST(XmlText, EveryCharacterXmlCannotHoldBecomesOneReplacement)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain 하늘색 \t\n\r \x7F", "plain 하늘색 \t\n\r \x7F"},
        {std::string("a\0b", 3), "a" + kFffd + "b"},
        {"\x01\x1F", kFffd + kFffd},
        {"\xFF\xC0\xAF", kFffd + kFffd + kFffd},      // not UTF-8; an overlong '/'
        {"\xED\xA0\x80", kFffd + kFffd + kFffd},      // a surrogate's bytes
        {"\xEF\xBF\xBE\xEF\xBF\xBF", kFffd + kFffd},  // U+FFFE, U+FFFF
        {"end \xE2\x82", "end " + kFffd + kFffd},     // cut short
        {"\xF0\x9F\x8E\xA8 " + kFffd, "\xF0\x9F\x8E\xA8 " + kFffd},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ToXmlText(text), expected);
        EXPECT_EQ(IsXmlText(text), text == expected);
    }
}

class XmlTextEntries : public TAppFixture {
protected:
    TTempDir Dir;
};

TEST_F(XmlTextEntries, ImportsRenamesAndAddedColoursKeepOnlyWhatTheFileCanHold)
{
    // A GIMP palette whose Name: line and colour name hold control characters, in a file whose
    // name is not UTF-8.
    const std::string gpl = Dir.File("bad\xFF.gpl");
    WriteFileBytes(gpl, "GIMP Palette\nName: pal\x02\n0 0 0 nul\x01name\n");
    Platform.OpenAnswers.push_back(gpl);
    Form->Execute(TCommandId::acImportGPL);
    EXPECT_EQ(Active().Caption(), "pal" + kFffd);
    ASSERT_EQ(Active().Count(), 1);
    EXPECT_EQ(Active().Item(0).Name, "nul" + kFffd + "name");

    Form->AddColorItem("bell\x07", RGB(1, 2, 3), false);
    EXPECT_EQ(Active().Item(1).Name, "bell" + kFffd);

    Form->ListViewEdited(Active(), 0, "esc\x1B[31m");
    EXPECT_EQ(Active().Item(0).Name, "esc" + kFffd + "[31m");

    Platform.InputAnswers.push_back(std::string("tab\tnul\0", 8));
    Form->Execute(TCommandId::acPaletteRename);
    EXPECT_EQ(Active().Caption(), "tab\tnul" + kFffd);
}

}  // namespace
}  // namespace varnel::test

namespace varnel {
namespace {

// The run is found eight bytes at a time: a stopping byte must be seen in every place of a
// word and of the tail, and the printable bytes at the edges of the range must not stop it.
TEST(PrintableAsciiRun, StopsAtTheFirstByteOutsideTheRangeWhereverItStands)
{
    struct TCase {
        char Byte;
        char Stop;
        bool Stops;
    };
    const TCase cases[] = {
        {'\x1F', '\0', true},  {'\0', '\0', true}, {'\t', '\0', true}, {'\x80', '\0', true},
        {'\xFF', '\0', true},  {'&', '&', true},   {'&', '\0', false}, {' ', '\0', false},
        {'\x7F', '\0', false}, {'%', '&', false},  {'\'', '&', false}, {'\x7F', '&', false},
    };
    for (const TCase& c : cases) {
        for (std::size_t length = 1; length <= 20; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length, 'a');
                text[at] = c.Byte;
                SCOPED_TRACE(testing::Message()
                             << "byte " << int(static_cast<unsigned char>(c.Byte)) << " at " << at << " of " << length);
                EXPECT_EQ(PrintableAsciiRun(text, c.Stop), c.Stops ? at : length);
            }
        }
    }
}

}  // namespace
}  // namespace varnel
