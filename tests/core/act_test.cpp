/*
 * Checks reading and writing of colour tables held as bytes: 256 entries of three bytes each in
 * red, green, blue order. The reading test builds inputs whose bytes follow from their position,
 * reads them at several lengths and works out the expected entries separately. The writing test
 * checks the raw bytes, then reads a full table back through the reader, so its second half relies
 * on both directions agreeing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/act.h"
#include "palette/coloritem.h"

namespace varnel {
namespace {

std::span<const std::uint8_t> Span(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Byte i of the test file is i * 7 mod 256, so every position is told apart.
std::string Pattern(std::size_t size)
{
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7) & 0xFF);
    return s;
}

// Entry 1 takes bytes 3, 4 and 5, so it is RGB(21, 28, 35).
TColor PatternColor(std::size_t entry)
{
    const auto b = [](std::size_t i) { return static_cast<int>((i * 7) & 0xFF); };
    return RGB(b(3 * entry), b(3 * entry + 1), b(3 * entry + 2));
}

TEST(ActReader, TakesTheFirst768BytesWhateverTheLength)
{
    struct TCase {
        std::size_t Size;
        std::size_t Whole;  // entries that come wholly from the file
        bool Short;
    };
    const TCase cases[] = {{0, 0, true},      {300, 100, true},  {301, 100, true},  {768, 256, false},
                           {769, 256, false}, {772, 256, false}, {2000, 256, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Size);
        const std::string bytes = Pattern(c.Size);
        const TActReadResult r = ReadACT(Span(bytes));
        EXPECT_EQ(r.Short, c.Short);
        EXPECT_EQ(r.BytesUsed, std::min<std::size_t>(c.Size, 768));
        for (std::size_t i = 0; i < c.Whole; ++i) ASSERT_EQ(r.Colors[i], PatternColor(i)) << "entry " << i;
        const std::size_t firstWhite = c.Size == 301 ? 101 : c.Whole;
        // Byte 300 is the first of entry 100, and the file ends there: red is 300 * 7 mod 256 =
        // 52, and the two absent bytes count as 255.
        if (c.Size == 301) {
            EXPECT_EQ(r.Colors[100], RGB(static_cast<unsigned char>(bytes[300]), 255, 255));
        }
        for (std::size_t i = firstWhite; i < kActColors; ++i) ASSERT_EQ(r.Colors[i], clWhite) << "entry " << i;
    }
}

TEST(ActWriter, Writes769BytesWhiteAfterTheLastColour)
{
    const std::vector<TColorItem> three = {{"a", RGB(1, 2, 3)}, {"b", RGB(4, 5, 6)}, {"c", RGB(7, 8, 9)}};
    const std::string bytes = WriteACT(three);
    ASSERT_EQ(bytes.size(), 769u);
    EXPECT_EQ(bytes.substr(0, 9), std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09"));
    EXPECT_EQ(bytes.substr(9, 759), std::string(759, '\xFF'));
    EXPECT_EQ(bytes[768], '\0');

    std::vector<TColorItem> many(300);
    // Blue is 0 up to entry 255 and 1 after it, so a colour beyond the 256 that fit cannot pass
    // for one that belongs in the table.
    for (std::size_t i = 0; i < many.size(); ++i) many[i].Color = RGB(static_cast<int>(i), 0, static_cast<int>(i >> 8));
    const std::string table = WriteACT(many);
    ASSERT_EQ(table.size(), 769u);
    const TActReadResult r = ReadACT(Span(table));
    for (std::size_t i = 0; i < kActColors; ++i) ASSERT_EQ(r.Colors[i], many[i].Color) << i;
}

}  // namespace
}  // namespace varnel
