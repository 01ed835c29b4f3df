// Swatch files and colour tables written by other programs, read as their independent
// decodings (the .expected.tsv listings beside them) say.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/aco.h"
#include "formats/act.h"

namespace varnel {
namespace {

// The build has to define VARNEL_TEST_DATA as the directory that holds the corpus.
const std::filesystem::path kCorpus = std::filesystem::path(VARNEL_TEST_DATA) / "corpus";

struct TListing {
    std::vector<std::vector<std::string>> Rows;  // index, space, w, x, y, z[, name]
    // Stays -1 when the listing has no comment line with a header count.
    int HeaderCount = -1;                        // of the section the rows come from
};

// Reads from left to right and takes a backslash together with the character after it, so two
// backslashes and an n give one backslash and an n, not a line break. A backslash at the very end
// is kept as it is. An escape not listed here fails the test.
std::string Unescape(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out.push_back(field[i]);
            continue;
        }
        switch (field[++i]) {
        case '\\': out.push_back('\\'); break;
        case 't': out.push_back('\t'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        default: ADD_FAILURE() << "escape not handled here: " << field;
        }
    }
    return out;
}

// Lines starting with # are only searched for a header count, and every other line becomes a row.
// A file may state a count for v1 and for v2, and the v2 one wins whichever comes first.
TListing ReadListing(const std::filesystem::path& tsv)
{
    TListing listing;
    std::ifstream in(tsv);
    std::string line;
    bool version2 = false;
    int v1Count = -1;
    while (std::getline(in, line)) {
        if (line.rfind("#", 0) == 0) {
            const std::size_t at = line.find("header count ");
            if (at != std::string::npos) {
                // The searched text is 13 characters long, so the number starts at that offset.
                // std::stoi stops at the first character that is not a digit.
                const int count = std::stoi(line.substr(at + 13));
                if (line.rfind("# v1", 0) == 0) v1Count = count;
                if (line.rfind("# v2", 0) == 0) {
                    version2 = true;
                    listing.HeaderCount = count;
                }
            }
            continue;
        }
        // The line is split at tabs first and each field unescaped afterwards, so a tab written as
        // an escape inside a name does not split it.
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t')) fields.push_back(Unescape(field));
        // std::getline gives no field after a final tab, so an empty last column has to be added
        // by hand.
        if (!line.empty() && line.back() == '\t') fields.emplace_back();
        listing.Rows.push_back(std::move(fields));
    }
    if (!version2) listing.HeaderCount = v1Count;
    return listing;
}

std::string ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps the platform from translating line ends, which would change the bytes of a
    // swatch file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The textbook HSV to RGB in floating point, to check the swatch editor's integer rule.
TColor ReferenceHsv(double hueTurns, double s, double v)
{
    // std::fmod brings a full turn back to 0, so h is below 6. Its whole part is the sixth of the
    // circle and f the place within it. For a quarter turn with s and v at 1, h is 1.5, so i is 1
    // and f 0.5. That gives q 0.5, v 1 and p 0, or RGB(128, 255, 0).
    const double h = std::fmod(hueTurns, 1.0) * 6.0;
    const int i = static_cast<int>(h);
    const double f = h - i;
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // These starting values are the answer for the first sixth, which is why the switch has no
    // case 0.
    double r = v, g = t, b = p;
    switch (i) {
    case 1:
        r = q;
        g = v;
        b = p;
        break;
    case 2:
        r = p;
        g = v;
        b = t;
        break;
    case 3:
        r = p;
        g = q;
        b = v;
        break;
    case 4:
        r = t;
        g = p;
        b = v;
        break;
    case 5:
        r = v;
        g = p;
        b = q;
        break;
    default: break;
    }
    const auto byte = [](double x) { return static_cast<int>(std::lround(x * 255)); };
    return RGB(byte(r), byte(g), byte(b));
}

struct TExpected {
    TColor Color;
    // The largest difference allowed in each channel, with 0 asking for an exact match.
    int Tolerance;
};

// What a row stands for, from the colour model's own definition.
TExpected ExpectedColor(const std::vector<std::string>& row)
{
    const int space = std::stoi(row[1]);
    const unsigned w = std::stoul(row[2]), x = std::stoul(row[3]), y = std::stoul(row[4]);
    switch (space) {
    // Components are 16 bits wide and the high byte is the colour's 8-bit value.
    case 0: return {RGB(w >> 8, x >> 8, y >> 8), 0};
    // Dividing by 65536 keeps the largest hue, 65535, just below a full turn. Saturation and value
    // count by their high bytes. The tolerance of 2 leaves room between this floating-point result
    // and an integer calculation.
    case 1: return {ReferenceHsv(w / 65536.0, (x >> 8) / 255.0, (y >> 8) / 255.0), 2};
    case 8: {
        // Here w is the amount of ink, with 10000 as full: 0 gives 256, clamped to 255 or white,
        // 5000 gives 128 and 10000 gives 0.
        const int g = static_cast<int>(std::clamp(std::round(256.0 - w / 39.0625), 0.0, 255.0));
        return {RGB(g, g, g), 0};
    }
    default: ADD_FAILURE() << "space " << space; return {clBlack, 0};
    }
}

void ExpectNear(TColor got, TColor expected, int tolerance)
{
    EXPECT_NEAR(GetRValue(got), GetRValue(expected), tolerance);
    EXPECT_NEAR(GetGValue(got), GetGValue(expected), tolerance);
    EXPECT_NEAR(GetBValue(got), GetBValue(expected), tolerance);
}

TEST(Corpus, SwatchFilesReadAsTheirListingsSay)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus / "aco")) {
        // The listings lie in the same directory and must not be read as swatches.
        if (entry.path().extension() != ".aco") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        const TListing listing = ReadListing(entry.path().string() + ".expected.tsv");
        const std::string bytes = ReadBytes(entry.path());
        const TAcoReadResult r = ReadACO({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        EXPECT_EQ(r.Stop, TAcoStop::Complete);
        EXPECT_EQ(r.Declared, listing.HeaderCount);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(r.Colors.size(), listing.Rows.size());
        const std::string name = entry.path().filename().string();
        for (std::size_t i = 0; i < listing.Rows.size(); ++i) {
            SCOPED_TRACE(i);
            const std::vector<std::string>& row = listing.Rows[i];
            // The name is the seventh column, and a row without one expects an empty name.
            EXPECT_EQ(r.Colors[i].Name, row.size() > 6 ? row[6] : std::string());
            const int space = std::stoi(row[1]);
            // ExpectedColor has no case for these two spaces and would report a failure.
            if (space == 2 || space == 7) continue;  // checked one by one below
            const TExpected expected = ExpectedColor(row);
            ExpectNear(r.Colors[i].Color, expected.Color, expected.Tolerance);
        }
    }
    // Without this count a missing or renamed file would go unnoticed, as the loop would just
    // check fewer.
    EXPECT_EQ(files, 17);
}

TEST(Corpus, InkAndLabSwatchesGiveTheirColours)
{
    const auto read = [](const char* file) {
        const std::string bytes = ReadBytes(kCorpus / "aco" / file);
        return ReadACO({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    };
    // Named after the colours they print.
    const TAcoReadResult cmyk = read("kdybicz-cmyk.aco");
    // In the file's own order and compared exactly, so a pure ink mix must reach 0 and 255 with no
    // rounding left over.
    const TColor inks[] = {RGB(255, 0, 0),   RGB(255, 255, 0), RGB(0, 255, 0),
                           RGB(0, 255, 255), RGB(0, 0, 255),   RGB(255, 0, 255)};
    ASSERT_EQ(cmyk.Colors.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(cmyk.Colors[i].Color, inks[i]) << cmyk.Colors[i].Name;

    // L 70, a -38, b -25 (D50) is a light cyan-blue: sRGB about (0, 191, 215).
    const TAcoReadResult lab = read("czebe-swatch-lab.aco");
    ASSERT_EQ(lab.Colors.size(), 1u);
    EXPECT_EQ(lab.Colors[0].Name, "Swatch 1");
    ExpectNear(lab.Colors[0].Color, RGB(0, 191, 215), 1);
}

TEST(Corpus, ColourTablesGiveTheFirst256Triplets)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus / "act")) {
        if (entry.path().extension() != ".act") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        const TListing listing = ReadListing(entry.path().string() + ".expected.tsv");
        const std::string bytes = ReadBytes(entry.path());
        const TActReadResult r = ReadACT({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        // A listing may have more rows than the table has colours, and only the first kActColors
        // are compared.
        ASSERT_GE(listing.Rows.size(), kActColors);
        for (std::size_t i = 0; i < kActColors; ++i) {
            const auto& row = listing.Rows[i];
            // The components are plain bytes here, not 16-bit values as in the swatch listings, so
            // they go into RGB unshifted. The assertion ends the test at the first wrong entry,
            // since one shifted byte would make nearly all that follow wrong too.
            ASSERT_EQ(r.Colors[i], RGB(std::stoi(row[2]), std::stoi(row[3]), std::stoi(row[4]))) << i;
        }
    }
    EXPECT_EQ(files, 4);
}

}  // namespace
}  // namespace varnel
