#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/aco.h"
#include "formats/colorspaces.h"
#include "palette/coloritem.h"

namespace varnel {
namespace {

// Builds swatch files field by field, big-endian, so each test shows the layout it reads.
class TAcoBytes {
public:
    // Writes the high byte first, so 0x1234 becomes 12 34. Bits above the low sixteen are dropped.
    // Returning the object lets a file be written as one chain of fields.
    TAcoBytes& U16(unsigned v)
    {
        FBytes.push_back(static_cast<char>((v >> 8) & 0xFF));
        FBytes.push_back(static_cast<char>(v & 0xFF));
        return *this;
    }
    // A record is five fields, ten bytes, whatever the colour space. Components a space does not
    // use are still written, since the reader steps by the fixed size.
    TAcoBytes& Record(unsigned space, unsigned c1, unsigned c2, unsigned c3, unsigned c4 = 0)
    {
        return U16(space).U16(c1).U16(c2).U16(c3).U16(c4);
    }
    // A version-2 name: the 32-bit length field, then the code units as given.
    TAcoBytes& Name(std::initializer_list<unsigned> units, unsigned length, unsigned lengthHigh = 0)
    {
        // The length is written as given and not compared with the units, so a test can make the
        // two disagree. It counts code units including the terminator: {'x', 0} goes with length
        // 2.
        U16(lengthHigh).U16(length);
        for (unsigned u : units) U16(u);
        return *this;
    }
    TAcoBytes& Units(unsigned unit, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) U16(unit);
        return *this;
    }
    TAcoBytes& Raw(const std::string& bytes)
    {
        FBytes += bytes;
        return *this;
    }
    const std::string& Bytes() const { return FBytes; }
    std::size_t Size() const { return FBytes.size(); }
    TAcoReadResult Read() const { return ReadACO(Span(FBytes)); }
    // The span only borrows the bytes, so the string must outlive every use of it.
    static std::span<const std::uint8_t> Span(const std::string& s)
    {
        return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
    }

private:
    std::string FBytes;
};

// A file with an empty version-1 section and the given version-2 records.
TAcoBytes Version2(unsigned count)
{
    TAcoBytes b;
    // Eight bytes: version 1 with no colours, then version 2 with its count. The caller must
    // append that many records with names, or the read ends as a short file.
    b.U16(1).U16(0).U16(2).U16(count);
    return b;
}

TEST(AcoReader, ConvertsEveryColourSpaceOfAVersion2Record)
{
    // An empty Expected means the space is not supported and its record is skipped. Tolerance is
    // in levels of each channel, and zero asks for an exact match.
    struct TCase {
        const char* What;
        unsigned Space, C1, C2, C3, C4;
        std::optional<TColor> Expected;
        int Tolerance = 0;
    };
    // CMYK is stored inverted, 65535 being no ink: 64880 is 99 percent of that, one percent of
    // cyan, and 0.99 x 255 gives red 252. Lab components are hundredths, with a and b signed in 16
    // bits: 0xF128 is -3800, so a = -38, and 0x10000 - 11203 stands for b = -112.03.
    const TCase cases[] = {
        {"RGB high bytes", 0, 0xFF00, 0x8000, 0x0000, 0, RGB(255, 128, 0)},
        {"RGB ignores low bytes", 0, 0xFFFF, 0x8080, 0x00FF, 0, RGB(255, 128, 0)},
        {"HSB red", 1, 0, 0xFF00, 0xFF00, 0, RGB(255, 0, 0)},
        {"HSB 30 degrees", 1, 5461, 0xFF00, 0xFF00, 0, RGB(255, 128, 0)},
        {"HSB 240 degrees", 1, 43691, 0xFF00, 0xFF00, 0, RGB(0, 0, 255)},
        {"HSB pale red", 1, 0, 0x4000, 0xFF00, 0, RGB(255, 191, 191)},
        {"HSB hue just short of a turn", 1, 65535, 0xFF00, 0xFF00, 0, RGB(255, 0, 0)},
        {"HSB no saturation", 1, 30000, 0, 0x8000, 0, RGB(128, 128, 128)},
        {"CMYK no ink", 2, 65535, 65535, 65535, 65535, clWhite},
        {"CMYK red", 2, 65535, 0, 0, 65535, RGB(255, 0, 0)},
        {"CMYK full black", 2, 65535, 65535, 65535, 0, clBlack},
        {"CMYK half cyan", 2, 32768, 65535, 65535, 65535, RGB(128, 255, 255)},
        // A little ink must give a little less light, never wrap round to dark.
        {"CMYK one percent cyan", 2, 64880, 65535, 65535, 65535, RGB(252, 255, 255)},
        {"CMYK half black", 2, 65535, 65535, 65535, 32768, RGB(128, 128, 128)},
        {"Lab white", 7, 10000, 0, 0, 0, clWhite},
        {"Lab black", 7, 0, 0, 0, 0, clBlack},
        // Reference values of sRGB primaries in L*a*b* (D50).
        {"Lab sRGB red", 7, 5429, 8080, 6989, 0, RGB(255, 0, 0), 1},
        {"Lab sRGB blue", 7, 2957, 6830, 0x10000 - 11203, 0, RGB(0, 0, 255), 1},
        {"Lab signed a and b", 7, 7000, 0xF128, 0xF63C, 0, RGB(0, 191, 215), 1},
        {"Lab out of gamut is clamped", 7, 5000, 0x7FFF, 0x7FFF, 0, RGB(255, 0, 0), 0},
        {"Gray 0 is white", 8, 0, 0, 0, 0, clWhite},
        {"Gray 58 still white", 8, 58, 0, 0, 0, clWhite},
        {"Gray 59", 8, 59, 0, 0, 0, RGB(254, 254, 254)},
        {"Gray half", 8, 5000, 0, 0, 0, RGB(128, 128, 128)},
        {"Gray 10000 is black", 8, 10000, 0, 0, 0, clBlack},
        {"Gray beyond black", 8, 65535, 0, 0, 0, clBlack},
        {"space 3", 3, 1, 2, 3, 4, std::nullopt},
        {"space 6", 6, 1, 2, 3, 4, std::nullopt},
        {"space 9", 9, 1, 2, 3, 4, std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TAcoBytes b = Version2(2);
        b.Record(c.Space, c.C1, c.C2, c.C3, c.C4).Name({'x', 0}, 2);
        b.Record(0, 0x1100, 0x2200, 0x3300).Name({0}, 1);  // a record after it is still read
        const TAcoReadResult r = b.Read();
        // Fatal, like the size check below, because what follows reads elements of r.Colors.
        ASSERT_EQ(r.Stop, TAcoStop::Complete);
        EXPECT_EQ(r.Section, 2);
        // Skipped records count here too: for space 3 two records are read but only one colour is
        // kept.
        EXPECT_EQ(r.Records, 2);
        ASSERT_EQ(r.Colors.size(), c.Expected ? 2u : 1u);
        // The last colour is the second record's in both outcomes. It comes out right only if the
        // reader stepped over the whole first record, name included.
        EXPECT_EQ(r.Colors.back().Color, RGB(0x11, 0x22, 0x33));
        if (!c.Expected) {
            EXPECT_EQ(r.Skipped, 1);
            // With the first record skipped, r.Colors[0] is already the second one, so the
            // comparisons below would test the wrong colour.
            continue;
        }
        const TColor got = r.Colors[0].Color;
        EXPECT_EQ(r.Colors[0].Name, "x");
        EXPECT_NEAR(GetRValue(got), GetRValue(*c.Expected), c.Tolerance);
        EXPECT_NEAR(GetGValue(got), GetGValue(*c.Expected), c.Tolerance);
        EXPECT_NEAR(GetBValue(got), GetBValue(*c.Expected), c.Tolerance);
    }
}

TEST(AcoColorSpaces, HsvRuleTruncatesEveryDivision)
{
    struct TCase {
        int H, S, V;
        TColor Expected;
    };
    // A full turn of hue is 240 steps, so 0 and 240 are both red and 160 is blue. It is the part
    // taken away that is truncated, not the result: in the last case 100 - 78 = 22 and 100 - 39 =
    // 61, where truncating the differences would give 21 and 60.
    const TCase cases[] = {
        {0, 255, 255, RGB(255, 0, 0)},     {20, 255, 255, RGB(255, 128, 0)}, {160, 255, 255, RGB(0, 0, 255)},
        {0, 64, 255, RGB(255, 191, 191)},  {240, 255, 255, RGB(255, 0, 0)},  {80, 0, 77, RGB(77, 77, 77)},
        {100, 200, 100, RGB(22, 100, 61)},  // p = 100 - 78.4, t = 100 - 39.2, both truncated
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.H);
        EXPECT_EQ(SwatchHsvToColor(c.H, c.S, c.V), c.Expected);
    }
}

TEST(AcoReader, ChoosesTheSectionBySizeAgainstTwentyBytesPerColour)
{
    // Version 1 only: the colour space is not looked at, names are empty.
    TAcoBytes v1;
    // 34 bytes for three colours is within 3 x 20, so this is read as version 1. The second record
    // names space 8, yet its components are taken as red, green and blue.
    v1.U16(1).U16(3).Record(0, 0xFF00, 0, 0).Record(8, 0x1200, 0x3400, 0x5600).Record(0, 0, 0, 0xFF00);
    TAcoReadResult r = v1.Read();
    EXPECT_EQ(r.Section, 1);
    EXPECT_EQ(r.Stop, TAcoStop::Complete);
    ASSERT_EQ(r.Colors.size(), 3u);
    EXPECT_EQ(r.Colors[1].Color, RGB(0x12, 0x34, 0x56));
    for (const TColorItem& c : r.Colors) EXPECT_EQ(c.Name, "");

    // Exactly 20 bytes per colour is still a version-1 file; one byte more is not.
    TAcoBytes padded;
    // 4 bytes of header, 10 of record and 6 of padding make exactly 20.
    padded.U16(1).U16(1).Record(0, 0xAB00, 0, 0).Raw(std::string(6, '\0'));
    ASSERT_EQ(padded.Size(), 20u);
    r = padded.Read();
    EXPECT_EQ(r.Section, 1);
    ASSERT_EQ(r.Colors.size(), 1u);
    EXPECT_EQ(r.Colors[0].Color, RGB(0xAB, 0, 0));
    // At 21 bytes the size alone decides for version 2, although nothing but zeros follows the
    // version-1 record.
    padded.Raw(std::string(1, '\0'));
    EXPECT_EQ(padded.Read().Section, 2);

    // With both sections the named one is read, even where its colours differ.
    TAcoBytes both;
    // The two sections hold different reds, so the colour shows which one was read. At 36 bytes
    // for one colour the file is over the limit of 20.
    both.U16(1).U16(1).Record(0, 0x1100, 0, 0).U16(2).U16(1).Record(0, 0x2200, 0, 0).Name({'n', 0}, 2);
    r = both.Read();
    EXPECT_EQ(r.Section, 2);
    ASSERT_EQ(r.Colors.size(), 1u);
    EXPECT_EQ(r.Colors[0].Color, RGB(0x22, 0, 0));
    EXPECT_EQ(r.Colors[0].Name, "n");
}

TEST(AcoReader, ReadsNamesAsUtf8)
{
    struct TCase {
        const char* What;
        std::vector<unsigned> Units;
        unsigned Length;
        const char* Expected;
    };
    // 0xD83D 0xDE00 is one character, U+1F600, four bytes in UTF-8. Half a pair on its own becomes
    // the replacement character EF BF BD. The literals are split before the letter b because a hex
    // escape would otherwise swallow it as another digit.
    const TCase cases[] = {
        {"terminated", {'R', 'e', 'd', 0}, 4, "Red"},
        {"without terminator", {'A', 's', 'h'}, 3, "Ash"},
        {"only the terminator", {0}, 1, ""},
        {"no units at all", {}, 0, ""},
        {"stops at the first zero", {'a', 0, 'b', 0}, 4, "a"},
        {"Hangul", {0xD55C, 0xAE00, 0}, 3, "한글"},
        {"surrogate pair", {0xD83D, 0xDE00, 0}, 3, "\xF0\x9F\x98\x80"},
        {"lone high surrogate",
         {'a', 0xD83D, 'b', 0},
         4,
         "a\xEF\xBF\xBD"
         "b"},
        {"lone low surrogate", {0xDE00, 0}, 2, "\xEF\xBF\xBD"},
        {"high surrogate at the end", {'a', 0xD83D}, 2, "a\xEF\xBF\xBD"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TAcoBytes b = Version2(2);
        // The length field is written by hand because Name takes an initializer list and the units
        // here are a vector.
        b.Record(0, 0x0100, 0, 0).U16(0).U16(c.Length);
        for (unsigned u : c.Units) b.U16(u);
        // This record is found only if the reader moves on by the declared length and not by where
        // the text ended: the name that stops at its first zero still takes up all four units.
        b.Record(0, 0x0200, 0, 0).Name({'z', 0}, 2);
        const TAcoReadResult r = b.Read();
        ASSERT_EQ(r.Colors.size(), 2u);
        EXPECT_EQ(r.Colors[0].Name, c.Expected);
        EXPECT_EQ(r.Colors[1].Name, "z");
        EXPECT_EQ(r.Colors[1].Color, RGB(2, 0, 0));
    }
}

TEST(AcoReader, UsesOnlyTheLowHalfOfTheNameLength)
{
    TAcoBytes b = Version2(2);
    // Taken as 32 bits, this length would be 0x12340003 units and run far past the end of the
    // file. The low half alone gives the three units present.
    b.Record(0, 0x0100, 0, 0).Name({'o', 'k', 0}, 3, 0x1234);
    b.Record(0, 0x0200, 0, 0).Name({0}, 1, 0xFFFF);
    const TAcoReadResult r = b.Read();
    ASSERT_EQ(r.Colors.size(), 2u);
    EXPECT_EQ(r.Colors[0].Name, "ok");
    EXPECT_EQ(r.Colors[1].Color, RGB(2, 0, 0));
}

TEST(AcoReader, CutsANameLongerThanTheBufferAndReadsOnCorrectly)
{
    constexpr std::size_t kLong = 20000;
    TAcoBytes b = Version2(2);
    // The length includes the terminator, hence the one added. 20001 still fits in the low half of
    // the field, the only part the reader uses.
    b.Record(0, 0x0100, 0, 0).U16(0).U16(kLong + 1).Units('A', kLong).U16(0);
    b.Record(0, 0x0200, 0, 0).Name({'n', 'e', 'x', 't', 0}, 5);
    TAcoReadResult r = b.Read();
    ASSERT_EQ(r.Stop, TAcoStop::Complete);
    ASSERT_EQ(r.Colors.size(), 2u);
    EXPECT_EQ(r.Colors[0].Name, std::string(kAcoMaxNameUnits, 'A'));
    EXPECT_EQ(r.NamesCut, 1);
    EXPECT_EQ(r.Colors[1].Name, "next");
    // The offset reaches the end of the file, so the units cut from the name were passed over and
    // not taken for the next record.
    EXPECT_EQ(r.StopOffset, b.Size());

    // A pair that the cut would split is left out whole.
    TAcoBytes pair = Version2(1);
    // The pair lies across the limit, one half on each side. Keeping the first half would leave a
    // lone surrogate, so the name ends one unit short. The length is the letters, the two halves
    // and the terminator.
    pair.Record(0, 0, 0, 0).U16(0).U16(kAcoMaxNameUnits + 2).Units('A', kAcoMaxNameUnits - 1);
    pair.U16(0xD83D).U16(0xDE00).U16(0);
    r = pair.Read();
    ASSERT_EQ(r.Colors.size(), 1u);
    EXPECT_EQ(r.Colors[0].Name, std::string(kAcoMaxNameUnits - 1, 'A'));

    // A name of exactly the buffer's size plus its terminator is kept whole.
    TAcoBytes full = Version2(1);
    // The terminator does not count towards the limit, so the declared length may be one more than
    // the units kept.
    full.Record(0, 0, 0, 0).U16(0).U16(kAcoMaxNameUnits + 1).Units('B', kAcoMaxNameUnits).U16(0);
    r = full.Read();
    ASSERT_EQ(r.Colors.size(), 1u);
    EXPECT_EQ(r.Colors[0].Name, std::string(kAcoMaxNameUnits, 'B'));
}

TEST(AcoReader, StopsQuietlyAtAShortFileAndKeepsWhatWasRead)
{
    TAcoBytes whole = Version2(3);
    whole.Record(0, 0x0100, 0, 0).Name({'a', 0}, 2);
    whole.Record(0, 0x0200, 0, 0).Name({'b', 0}, 2);
    // Start of the third record, at 8 + 2 x 18 = 44. The cut points below are measured from it.
    const std::size_t third = whole.Size();
    whole.Record(0, 0x0300, 0, 0).Name({'c', 'c', 'c', 0}, 4);

    struct TCase {
        const char* What;
        std::size_t Size;
        std::size_t Colors;
        TAcoStop Stop;
        std::size_t Offset;
    };
    // The offset is the start of the piece that was not complete. A record and its length field
    // form one piece of 14 bytes, so a cut 12 bytes in is still a short record, while a cut at 17
    // falls in the name, which begins at 14.
    const TCase cases[] = {
        {"empty file", 0, 0, TAcoStop::ShortHeader, 0},
        {"half a header", 3, 0, TAcoStop::ShortHeader, 0},
        {"no version-2 header", 6, 0, TAcoStop::ShortSectionHeader, 4},
        {"inside the third colour record", third + 5, 2, TAcoStop::ShortRecord, third},
        {"inside the third length field", third + 12, 2, TAcoStop::ShortRecord, third},
        {"inside the third name", third + 17, 2, TAcoStop::ShortName, third + 14},
        {"all but the last byte", whole.Size() - 1, 2, TAcoStop::ShortName, third + 14},
        {"whole", whole.Size(), 3, TAcoStop::Complete, whole.Size()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Kept in a named string because the span passed to the reader does not own its bytes.
        const std::string cut = whole.Bytes().substr(0, c.Size);
        const TAcoReadResult r = ReadACO(TAcoBytes::Span(cut));
        EXPECT_EQ(r.Colors.size(), c.Colors);
        EXPECT_EQ(r.Stop, c.Stop);
        EXPECT_EQ(r.StopOffset, c.Offset);
    }

    // A count larger than the records present is a short file too.
    TAcoBytes v1;
    // Five colours allow up to 100 bytes for version 1, and this file has 24, so the missing
    // records do not change which section is read.
    v1.U16(1).U16(5).Record(0, 0x0100, 0, 0).Record(0, 0x0200, 0, 0);
    const TAcoReadResult r = v1.Read();
    EXPECT_EQ(r.Section, 1);
    EXPECT_EQ(r.Colors.size(), 2u);
    EXPECT_EQ(r.Stop, TAcoStop::ShortRecord);

    // Four bytes with a count of zero: nothing, no version-2 section either.
    TAcoBytes none;
    // Any size above zero exceeds 20 x 0, so the reader goes looking for a second section and
    // finds the file at its end.
    none.U16(1).U16(0);
    EXPECT_TRUE(none.Read().Colors.empty());
}

TEST(AcoReader, AFileCutInsideItsNamedSectionIsShortWhateverItsSize)
{
    // Both sections of three colours; a cut leaves no more than 20 bytes a colour, which
    // the size alone would take for a file of unnamed colours only.
    TAcoBytes whole;
    whole.U16(1).U16(3).Record(0, 0x0100, 0, 0).Record(0, 0x0200, 0, 0).Record(0, 0x0300, 0, 0);
    const std::size_t named = whole.Size();
    whole.U16(2).U16(3);
    for (unsigned i = 1; i <= 3; ++i) whole.Record(0, i << 8, 0, 0).Name({'a' + i, 0}, 2);
    struct TCase {
        const char* What;
        std::size_t Size;
        std::size_t Colors;
        TAcoStop Stop;
    };
    const TCase cases[] = {
        {"inside the named section's header", named + 2, 0, TAcoStop::ShortSectionHeader},
        {"inside the first named record", named + 4 + 10, 0, TAcoStop::ShortRecord},
        {"inside the second name", named + 4 + 18 + 15, 1, TAcoStop::ShortName},
        {"after the second named record", named + 4 + 36, 2, TAcoStop::ShortRecord},
        {"whole", whole.Size(), 3, TAcoStop::Complete},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string cut = whole.Bytes().substr(0, c.Size);
        const TAcoReadResult r = ReadACO(TAcoBytes::Span(cut));
        EXPECT_EQ(r.Section, c.Stop == TAcoStop::ShortSectionHeader ? 0 : 2);
        EXPECT_EQ(r.Stop, c.Stop);
        EXPECT_EQ(r.Colors.size(), c.Colors);
        if (!r.Colors.empty()) {
            EXPECT_EQ(r.Colors[0].Name, "b");
        }
    }

    // A file that starts with its named section is read as one.
    TAcoBytes only;
    only.U16(2).U16(2).Record(0, 0x1100, 0, 0).Name({'x', 0}, 2).Record(0, 0x2200, 0, 0).Name({'y', 0}, 2);
    const TAcoReadResult r = only.Read();
    EXPECT_EQ(r.Section, 2);
    EXPECT_EQ(r.Stop, TAcoStop::Complete);
    ASSERT_EQ(r.Colors.size(), 2u);
    EXPECT_EQ(r.Colors[1].Color, RGB(0x22, 0, 0));
    EXPECT_EQ(r.Colors[1].Name, "y");
}

TEST(AcoReader, IgnoresBytesAfterTheLastSection)
{
    TAcoBytes b = Version2(1);
    b.Record(0, 0x0100, 0, 0).Name({'a', 0}, 2).Raw("8BIMphry" + std::string(300, '\x7F'));
    const TAcoReadResult r = b.Read();
    EXPECT_EQ(r.Stop, TAcoStop::Complete);
    ASSERT_EQ(r.Colors.size(), 1u);
    // The two section headers, the record with its length field, and two units of name. The 308
    // bytes added after them are not counted.
    EXPECT_EQ(r.StopOffset, 4u + 4u + 14u + 4u);
}

TEST(AcoWriter, WritesTheDocumentedBytes)
{
    const std::vector<TColorItem> orange = {{"Orange", RGB(255, 128, 0)}};
    // Each channel byte is written twice, 0x80 as 80 80, so full intensity fills the field. The
    // explicit lengths keep the zero bytes inside the strings, and a and e are given as hex
    // because as plain letters they would join the escape before them.
    const std::string expected =
        std::string("\x00\x01\x00\x01", 4) + std::string("\x00\x00\xFF\xFF\x80\x80\x00\x00\x00\x00", 10) +
        std::string("\x00\x02\x00\x01", 4) + std::string("\x00\x00\xFF\xFF\x80\x80\x00\x00\x00\x00", 10) +
        std::string("\x00\x00\x00\x07", 4) + std::string("\x00O\x00r\x00\x61\x00n\x00g\x00\x65", 12) +
        std::string("\x00\x00", 2);
    EXPECT_EQ(WriteACO(orange), expected);
    EXPECT_EQ(expected.size(), 46u);

    const std::vector<TColorItem> blackUnnamed = {{"", clBlack}};
    // An empty name still gets its terminator: length 1 and one zero unit.
    EXPECT_EQ(WriteACO(blackUnnamed), std::string("\x00\x01\x00\x01", 4) + std::string(10, '\0') +
                                          std::string("\x00\x02\x00\x01", 4) + std::string(10, '\0') +
                                          std::string("\x00\x00\x00\x01\x00\x00", 6));

    const std::vector<TColorItem> hangul = {{"한글", clWhite}};
    const std::string bytes = WriteACO(hangul);
    // Skips both headers and both colour records, 28 bytes, to reach the name's length field.
    EXPECT_EQ(bytes.substr(4 + 10 + 4 + 10), std::string("\x00\x00\x00\x03\xD5\x5C\xAE\x00\x00\x00", 10));
}

TEST(AcoWriter, ReadsBackWithTheSameColoursNamesAndOrder)
{
    const std::vector<TColorItem> items = {
        {"Orange", RGB(255, 128, 0)}, {" ", RGB(1, 2, 3)},
        {"한글 이름", clBlack},       {"\xF0\x9F\x91\x81\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x97\xA8\xEF\xB8\x8F", clWhite},
        {"", RGB(0, 0, 255)},
    };
    const std::string bytes = WriteACO(items);
    // 8 + 26 n + 2 x (sum of the name lengths in code units)
    EXPECT_EQ(bytes.size(), 8u + 26u * 5u + 2u * (6u + 1u + 5u + 7u + 0u));
    const TAcoReadResult r = ReadACO(TAcoBytes::Span(bytes));
    EXPECT_EQ(r.Section, 2);
    EXPECT_EQ(r.Stop, TAcoStop::Complete);
    ASSERT_EQ(r.Colors.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.Colors[i].Color, items[i].Color);
        EXPECT_EQ(r.Colors[i].Name, items[i].Name);
    }
}

TEST(AcoWriter, CutsLongCaptionsAndBigPalettesToWhatTheFieldsHold)
{
    // Four bytes in UTF-8 but two code units in the file, and the limit counts code units.
    const std::string emoji = "\xF0\x9F\x98\x80";
    struct TCase {
        const char* What;
        std::string Caption;
        std::string Expected;
    };
    const TCase cases[] = {
        {"longer than the buffer", std::string(kAcoMaxNameUnits + 5, 'A'), std::string(kAcoMaxNameUnits, 'A')},
        {"a pair at the edge", std::string(kAcoMaxNameUnits - 1, 'A') + emoji, std::string(kAcoMaxNameUnits - 1, 'A')},
        {"a pair that fits", std::string(kAcoMaxNameUnits - 2, 'A') + emoji,
         std::string(kAcoMaxNameUnits - 2, 'A') + emoji},
        {"invalid UTF-8",
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<TColorItem> items = {{c.Caption, clWhite}};
        const std::string bytes = WriteACO(items);
        const TAcoReadResult r = ReadACO(TAcoBytes::Span(bytes));
        ASSERT_EQ(r.Colors.size(), 1u);
        EXPECT_EQ(r.Colors[0].Name, c.Expected);
        // The writer has already shortened the name, so the reader finds nothing left to cut.
        EXPECT_EQ(r.NamesCut, 0);
    }

    std::vector<TColorItem> many(kAcoMaxColors + 10);
    // Each colour is its own index, so the last one read back tells where the list was cut.
    for (std::size_t i = 0; i < many.size(); ++i) many[i].Color = static_cast<TColor>(i & 0xFFFFFF);
    const std::string bytes = WriteACO(many);
    // These two bytes are the count of the first section, at the largest value 16 bits can hold.
    // Ten more colours written without a limit would wrap the count round to 9.
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[3]), 0xFF);
    const TAcoReadResult r = ReadACO(TAcoBytes::Span(bytes));
    ASSERT_EQ(r.Colors.size(), kAcoMaxColors);
    // The surplus is dropped from the end, and the colours before it keep their places.
    EXPECT_EQ(r.Colors.back().Color, static_cast<TColor>(kAcoMaxColors - 1));
}

}  // namespace
}  // namespace varnel
