#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/colorspaces.h"
#include "formats/swatchexchange.h"
#include "text/unicode.h"

namespace varnel {
namespace {

// Builds .ase bytes by hand, independently of the writer.
class TAseBuilder {
public:
    // Left public so that a test can append raw bytes, or take a shortened copy, between builder
    // calls.
    std::string Bytes;
    // High byte first whatever the machine's own order: 0x1234 is appended as 12 34.
    TAseBuilder& U16(std::uint16_t v)
    {
        Bytes += char(v >> 8);
        Bytes += char(v & 0xFF);
        return *this;
    }
    TAseBuilder& U32(std::uint32_t v)
    {
        U16(std::uint16_t(v >> 16));
        return U16(std::uint16_t(v));
    }
    TAseBuilder& F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }
    // The length counts UTF-16 units including the closing zero, not characters: "G" gives 00 02
    // 00 47 00 00, and a character outside the basic plane counts as two units.
    TAseBuilder& Name(std::u16string s)
    {
        U16(std::uint16_t(s.size() + 1));
        for (char16_t c : s) U16(c);
        return U16(0);
    }
    // The block count is written as given and never compared with the blocks appended, which lets
    // a test claim 1000 blocks and supply two.
    TAseBuilder& Header(std::uint32_t blocks)
    {
        Bytes += "ASEF";
        U16(1);
        U16(0);
        return U32(blocks);
    }
    // The length covers what follows it: two bytes for the name's length and two for each unit
    // with the zero, so "Inks" gives 2 + 2 x 5 = 12.
    TAseBuilder& Group(std::u16string name)
    {
        U16(0xC001);
        U32(std::uint32_t(2 + 2 * (name.size() + 1)));
        return Name(name);
    }
    TAseBuilder& End()
    {
        U16(0xC002);
        return U32(0);
    }
    // The model must be exactly four characters, padded with a space as in "RGB ", because the
    // length counts it as 4. "loose" in RGB gives 2 + 12 + 4 + 12 + 2 = 32. The last two bytes are
    // the colour type, here 2.
    TAseBuilder& Color(std::u16string name, const char* model, std::initializer_list<float> v)
    {
        U16(0x0001);
        U32(std::uint32_t(2 + 2 * (name.size() + 1) + 4 + 4 * v.size() + 2));
        Name(name);
        Bytes += model;
        for (float f : v) F32(f);
        return U16(2);
    }
};

TEST(SwatchExchange, ReadsEveryColourModelGroupsAndLooseColours)
{
    TAseBuilder b;
    b.Header(9)
        .Color(u"loose", "RGB ", {1.0f, 0.5f, 0.0f})
        .Group(u"Inks")
        .Color(u"cyan", "CMYK", {1.0f, 0.0f, 0.0f, 0.0f})
        .Color(u"half black", "CMYK", {0.0f, 0.0f, 0.0f, 0.5f})
        .Color(u"lab red", "LAB ", {0.5429f, 80.81f, 69.89f})
        .Color(u"gray", "Gray", {0.5f});
    // A statement of its own because appending to Bytes yields the string, not the builder, and
    // ends the chain.
    b.U16(0x7777).U32(3).Bytes += "xyz";  // unknown block, skipped by its length
    b.End().Group(u"\U0001F600 \uD558\uB298").End();
    const TSwatchExchangeResult r = ReadSwatchExchange(b.Bytes);
    ASSERT_EQ(r.Status, TSwatchExchangeResult::TStatus::Ok);
    EXPECT_EQ(r.SkippedBlocks, 1);
    ASSERT_EQ(r.Groups.size(), 3u);
    // A colour before any group start still gets an entry in Groups, marked as not grouped.
    EXPECT_FALSE(r.Groups[0].Grouped);
    ASSERT_EQ(r.Groups[0].Colors.size(), 1u);
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(r.Groups[0].Colors[0].Color, RGB(255, 128, 0));
    EXPECT_EQ(r.Groups[1].Name, "Inks");
    ASSERT_EQ(r.Groups[1].Colors.size(), 4u);
    EXPECT_EQ(r.Groups[1].Colors[0].Color, RGB(0, 255, 255));
    EXPECT_EQ(r.Groups[1].Colors[1].Color, RGB(128, 128, 128));
    const TColor red = r.Groups[1].Colors[2].Color;
    // The Lab values are rounded, so the result is only near pure red. Lightness is stored as a
    // fraction, 0.5429 for L 54.29, while a and b are stored unscaled.
    EXPECT_GE(GetRValue(red), 253);
    EXPECT_LE(GetGValue(red), 2);
    EXPECT_LE(GetBValue(red), 2);
    EXPECT_EQ(r.Groups[1].Colors[3].Color, RGB(128, 128, 128));
    EXPECT_EQ(r.Groups[2].Name, "\xF0\x9F\x98\x80 하늘");
    EXPECT_TRUE(r.Groups[2].Colors.empty());
}

TEST(SwatchExchange, DamagedFilesKeepWhatWasRead)
{
    EXPECT_EQ(ReadSwatchExchange("ASEX").Status, TSwatchExchangeResult::TStatus::NotSwatchExchange);
    EXPECT_EQ(ReadSwatchExchange("").Status, TSwatchExchangeResult::TStatus::NotSwatchExchange);
    TAseBuilder v2;
    v2.Bytes = "ASEF";
    v2.U16(2).U16(0).U32(0);
    EXPECT_EQ(ReadSwatchExchange(v2.Bytes).Status, TSwatchExchangeResult::TStatus::UnsupportedVersion);

    TAseBuilder b;
    b.Header(1000).Group(u"G").Color(u"a", "RGB ", {0, 0, 1});
    const std::string whole = b.Bytes;
    b.Color(u"b", "RGB ", {1, 0, 0});
    const std::string cut = b.Bytes.substr(0, b.Bytes.size() - 3);
    const TSwatchExchangeResult r = ReadSwatchExchange(cut);
    EXPECT_EQ(r.Status, TSwatchExchangeResult::TStatus::Truncated);
    ASSERT_EQ(r.Groups.size(), 1u);
    ASSERT_EQ(r.Groups[0].Colors.size(), 1u);
    EXPECT_EQ(r.Groups[0].Colors[0].Color, RGB(0, 0, 255));
    // Cuts that fall where a block would start or end are cuts too: the header counts the
    // blocks, and a colour entry's length counts its colour type.
    TAseBuilder loose;
    loose.Header(2).Color(u"a", "RGB ", {0, 0, 1}).Color(u"b", "RGB ", {1, 0, 0});
    struct TCase {
        const char* What;
        std::string Bytes;
        TSwatchExchangeResult::TStatus Status;
        std::size_t Colors;
    };
    const TCase cuts[] = {
        {"on a block boundary", whole, TSwatchExchangeResult::TStatus::Truncated, 1},
        {"the header alone", TAseBuilder().Header(3).Bytes, TSwatchExchangeResult::TStatus::Truncated, 0},
        {"short of the last colour type", loose.Bytes.substr(0, loose.Bytes.size() - 2),
         TSwatchExchangeResult::TStatus::Truncated, 2},
        {"an empty file, whole", TAseBuilder().Header(0).Bytes, TSwatchExchangeResult::TStatus::Ok, 0},
        {"loose colours, whole", loose.Bytes, TSwatchExchangeResult::TStatus::Ok, 2},
    };
    for (const TCase& c : cuts) {
        SCOPED_TRACE(c.What);
        const TSwatchExchangeResult cr = ReadSwatchExchange(c.Bytes);
        EXPECT_EQ(cr.Status, c.Status);
        std::size_t colors = 0;
        for (const TSwatchGroup& g : cr.Groups) colors += g.Colors.size();
        EXPECT_EQ(colors, c.Colors);
    }

    // A name length that runs past its block leaves that block out, not the rest.
    TAseBuilder bad;
    bad.Header(2);
    bad.U16(0x0001).U32(4).U16(500).U16(0);
    bad.Color(u"ok", "RGB ", {0, 1, 0});
    const TSwatchExchangeResult rb = ReadSwatchExchange(bad.Bytes);
    EXPECT_EQ(rb.SkippedBlocks, 1);
    ASSERT_EQ(rb.Groups.size(), 1u);
    EXPECT_EQ(rb.Groups[0].Colors.at(0).Name, "ok");
}

// A colour entry whose length field says `declared` whatever it holds; a colour type only
// when `withType`.
void ColorDeclaring(TAseBuilder& b, std::uint32_t declared, std::u16string name, float blue, bool withType = true)
{
    // With the type written, the content really takes 22 bytes plus two for each unit of the name;
    // `declared` is independent of that.
    b.U16(0x0001).U32(declared).Name(name);
    b.Bytes += "RGB ";
    b.F32(0).F32(0).F32(blue);
    if (withType) b.U16(2);
}

TEST(SwatchExchange, BlocksWhoseLengthDoesNotFitAreReadByTheirContent)
{
    // As a real file has it: sixteen entries of 32 to 46 bytes, each declaring 128, the last
    // of them running past the end of the file by its declared length.
    TAseBuilder b;
    b.Header(16);
    std::vector<std::u16string> names;
    for (int i = 0; i < 16; ++i) {
        // The names grow by one unit and start over after eight, so the entries differ in size and
        // no fixed step would find them all.
        names.push_back(u"Blue" + std::u16string(static_cast<std::size_t>(i % 8), u'e'));
        ColorDeclaring(b, 128, names.back(), static_cast<float>(i + 1) / 16.0f);
    }
    const TSwatchExchangeResult r = ReadSwatchExchange(b.Bytes);
    EXPECT_EQ(r.Status, TSwatchExchangeResult::TStatus::Ok);
    EXPECT_EQ(r.MendedBlocks, 16);
    // Reading ended at the last byte, not at the place the final declared length points to.
    EXPECT_EQ(r.StopOffset, b.Bytes.size());
    ASSERT_EQ(r.Groups.size(), 1u);
    ASSERT_EQ(r.Groups[0].Colors.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.Groups[0].Colors[i].Name, Utf16ToUtf8(names[i]));
        // The first blue is 255 / 16 = 15.94, rounded to 16; the last is 255.
        EXPECT_EQ(r.Groups[0].Colors[i].Color, RGB(0, 0, static_cast<int>(std::lround(255.0 * (i + 1) / 16))));
    }

    // Lengths that lead on to the next block are trusted, whatever the content took: padding
    // after the content, or an entry without its colour type.
    TAseBuilder trusted;
    trusted.Header(4).Group(u"G");
    ColorDeclaring(trusted, 40, u"pad", 1.0f);
    // "pad" takes 28 bytes of content, so 12 bytes of filler make the declared 40 true.
    trusted.Bytes += std::string(40 - 28, '\x7F');
    // Four units and no type also come to 28 bytes: 2 + 10 + 4 + 12.
    ColorDeclaring(trusted, 28, u"bare", 1.0f, false);
    trusted.End();
    const TSwatchExchangeResult t = ReadSwatchExchange(trusted.Bytes);
    EXPECT_EQ(t.Status, TSwatchExchangeResult::TStatus::Ok);
    EXPECT_EQ(t.MendedBlocks, 0);
    EXPECT_EQ(t.SkippedBlocks, 0);
    ASSERT_EQ(t.Groups.size(), 1u);
    ASSERT_EQ(t.Groups[0].Colors.size(), 2u);
    EXPECT_EQ(t.Groups[0].Colors[0].Name, "pad");
    EXPECT_EQ(t.Groups[0].Colors[1].Name, "bare");
    EXPECT_EQ(t.Groups[0].Colors[1].Color, RGB(0, 0, 255));

    // A file cut inside a block is still cut, whatever its lengths say.
    const TSwatchExchangeResult cut = ReadSwatchExchange(b.Bytes.substr(0, b.Bytes.size() - 5));
    EXPECT_EQ(cut.Status, TSwatchExchangeResult::TStatus::Truncated);
    // The five missing bytes are the type and three of the last blue value, so the sixteenth
    // colour is lost and the fifteen before it stay.
    EXPECT_EQ(cut.Groups.at(0).Colors.size(), 15u);
}

TEST(SwatchExchange, WriterRoundTripsColoursNamesAndGroups)
{
    std::vector<TSwatchGroup> groups(2);
    groups[0].Name = "팔레트 1";
    // Covers an empty name, which must come back empty, and one outside the basic plane, which
    // UTF-16 stores as two units.
    groups[0].Colors = {{"Orange", RGB(255, 128, 0)}, {"", RGB(1, 2, 3)}, {"\xF0\x9F\x8E\xA8", RGB(0, 0, 0)}};
    groups[1].Name = "Empty";
    const std::string bytes = WriteSwatchExchange(groups);
    // The explicit length 12 is needed because the text holds zero bytes. The final 7 is the block
    // count: a start and an end for each of two groups, plus three colours.
    EXPECT_EQ(bytes.substr(0, 12), std::string("ASEF\0\x01\0\0\0\0\0\x07", 12));
    const TSwatchExchangeResult r = ReadSwatchExchange(bytes);
    ASSERT_EQ(r.Status, TSwatchExchangeResult::TStatus::Ok);
    ASSERT_EQ(r.Groups.size(), 2u);
    EXPECT_EQ(r.Groups[0].Name, "팔레트 1");
    ASSERT_EQ(r.Groups[0].Colors.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.Groups[0].Colors[i].Name, groups[0].Colors[i].Name);
        EXPECT_EQ(r.Groups[0].Colors[i].Color, groups[0].Colors[i].Color);
    }
    EXPECT_EQ(r.Groups[1].Name, "Empty");
    EXPECT_EQ(r.StopOffset, bytes.size());
}

TEST(SwatchExchange, LabConversionHitsKnownColours)
{
    struct TCase {
        // L runs from 0 to 100 here, not from 0 to 1 as in the file.
        double L, a, b;
        TColor Expected;
    };
    const TCase cases[] = {
        {100, 0, 0, clWhite},
        {0, 0, 0, clBlack},
        {53.585, 0, 0, RGB(128, 128, 128)},
        {54.29, 80.81, 69.89, RGB(255, 0, 0)},
        {29.57, 68.30, -112.03, RGB(0, 0, 255)},
        // Far outside the gamut: each channel clamps instead of wrapping around.
        {60, 250, -250, RGB(255, 0, 255)},
    };
    for (const TCase& c : cases) {
        const TColor got = LabToColor(c.L, c.a, c.b);
        SCOPED_TRACE(c.L);
        // One step of tolerance in each channel absorbs the rounding of the listed Lab values.
        EXPECT_NEAR(GetRValue(got), GetRValue(c.Expected), 1);
        EXPECT_NEAR(GetGValue(got), GetGValue(c.Expected), 1);
        EXPECT_NEAR(GetBValue(got), GetBValue(c.Expected), 1);
    }
}

}  // namespace
}  // namespace varnel
