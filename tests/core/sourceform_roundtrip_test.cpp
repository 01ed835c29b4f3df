// Swatch files of CMYK, Lab, Gray, HSB and spot colours go through the program and come
// back in the model, values and type they came in. The files written are read here by a
// small decoder of the published byte layouts, not by the program's own readers.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/clirun.h"

namespace varnel::test {
namespace {

const std::filesystem::path kAcoCorpus = std::filesystem::path(VARNEL_TEST_DATA) / "corpus" / "aco";

// --- an independent reader of both layouts --------------------------------------------

class TBytes {
public:
    explicit TBytes(const std::string& bytes) : FBytes(bytes) {}
    bool Has(std::size_t n) const { return FPos + n <= FBytes.size(); }
    std::uint16_t U16()
    {
        const auto hi = static_cast<unsigned char>(FBytes.at(FPos)),
                   lo = static_cast<unsigned char>(FBytes.at(FPos + 1));
        FPos += 2;
        return static_cast<std::uint16_t>(hi << 8 | lo);
    }
    std::uint32_t U32() { return std::uint32_t{U16()} << 16 | U16(); }
    std::string Take(std::size_t n)
    {
        std::string s = FBytes.substr(FPos, n);
        FPos += n;
        return s;
    }
    // A UTF-16 name of n units, kept as units up to the first zero.
    std::u16string Name(std::size_t n)
    {
        std::u16string s;
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char16_t>(U16());
        return s.substr(0, s.find(u'\0'));
    }
    std::size_t Pos() const { return FPos; }
    void Seek(std::size_t pos) { FPos = pos; }

private:
    const std::string& FBytes;
    std::size_t FPos = 0;
};

struct TAcoRecord {
    std::uint16_t Space = 0;
    std::uint16_t C[4] = {};
    std::u16string Name;
};

// The components a space uses: the others carry nothing.
int UsedComponents(std::uint16_t space)
{
    return space == 2 ? 4 : space == 8 ? 1 : 3;
}

// The version-2 records when the file has that section, else the version-1 records.
std::vector<TAcoRecord> DecodeAco(const std::string& bytes)
{
    TBytes in(bytes);
    in.U16();
    const std::uint16_t count = in.U16();
    std::vector<TAcoRecord> v1(count);
    for (TAcoRecord& r : v1) {
        r.Space = in.U16();
        for (std::uint16_t& c : r.C) c = in.U16();
    }
    if (!in.Has(4) || in.U16() != 2) return v1;
    std::vector<TAcoRecord> v2(in.U16());
    for (TAcoRecord& r : v2) {
        r.Space = in.U16();
        for (std::uint16_t& c : r.C) c = in.U16();
        r.Name = in.Name(in.U32());
    }
    return v2;
}

struct TAseEntry {
    std::u16string Group;  // empty outside any group
    std::u16string Name;
    std::string Model;
    std::vector<std::uint32_t> Bits;  // the values' float bits, compared exactly
    std::uint16_t Type = 0;
};

std::vector<TAseEntry> DecodeAse(const std::string& bytes)
{
    TBytes in(bytes);
    EXPECT_EQ(in.Take(4), "ASEF");
    in.U32();  // version
    const std::uint32_t blocks = in.U32();
    std::vector<TAseEntry> entries;
    std::u16string group;
    for (std::uint32_t b = 0; b < blocks; ++b) {
        const std::uint16_t type = in.U16();
        const std::uint32_t length = in.U32();
        const std::size_t end = in.Pos() + length;
        if (type == 0xC001) group = in.Name(in.U16());
        if (type == 0xC002) group.clear();
        if (type == 0x0001) {
            TAseEntry e{group, in.Name(in.U16()), in.Take(4), {}, 0};
            const int n = e.Model == "CMYK" ? 4 : e.Model == "Gray" ? 1 : 3;
            for (int i = 0; i < n; ++i) e.Bits.push_back(in.U32());
            e.Type = in.U16();
            entries.push_back(e);
        }
        EXPECT_EQ(in.Pos(), end) << "block " << b << " is not as long as it says";
        in.Seek(end);
    }
    return entries;
}

// Builds .ase bytes as Adobe's applications lay them out.
class TAseBuilder {
public:
    std::string Bytes;
    explicit TAseBuilder(std::uint32_t blocks)
    {
        Bytes = "ASEF";
        U16(1);
        U16(0);
        U32(blocks);
    }
    TAseBuilder& Group(const std::u16string& name)
    {
        U16(0xC001);
        U32(static_cast<std::uint32_t>(2 + 2 * (name.size() + 1)));
        return Name(name);
    }
    TAseBuilder& End()
    {
        U16(0xC002);
        U32(0);
        return *this;
    }
    TAseBuilder& Color(const std::u16string& name, const char* model, std::initializer_list<float> v,
                       std::uint16_t type)
    {
        U16(0x0001);
        U32(static_cast<std::uint32_t>(2 + 2 * (name.size() + 1) + 4 + 4 * v.size() + 2));
        Name(name);
        Bytes += model;
        for (float f : v) U32(std::bit_cast<std::uint32_t>(f));
        U16(type);
        return *this;
    }

private:
    void U16(std::uint16_t v)
    {
        Bytes += static_cast<char>(v >> 8);
        Bytes += static_cast<char>(v & 0xFF);
    }
    void U32(std::uint32_t v)
    {
        U16(static_cast<std::uint16_t>(v >> 16));
        U16(static_cast<std::uint16_t>(v));
    }
    TAseBuilder& Name(const std::u16string& s)
    {
        U16(static_cast<std::uint16_t>(s.size() + 1));
        for (char16_t c : s) U16(c);
        U16(0);
        return *this;
    }
};

constexpr std::uint16_t kGlobal = 0, kSpot = 1, kNormal = 2;

// The swatch-exchange fixture: every model and type, values that 8-bit RGB cannot hold; the
// print colours and the screen colours in two groups, or all in one.
std::string MixedSwatchExchange(bool oneGroup = false)
{
    TAseBuilder b(oneGroup ? 9 : 11);
    b.Group(u"Inks")
        .Color(u"PANTONE 185 C", "CMYK", {0.0f, 0.91f, 0.76f, 0.0f}, kSpot)
        .Color(u"Rich black", "CMYK", {0.6f, 0.4f, 0.4f, 1.0f}, kGlobal)
        .Color(u"Lab red", "LAB ", {0.5429f, 80.81f, -69.89f}, kGlobal)
        .Color(u"Warm gray", "Gray", {0.37f}, kNormal);
    if (!oneGroup) b.End().Group(u"Screen");
    return b.Color(u"Sky", "RGB ", {0.3f, 0.55f, 0.9f}, kNormal)
        .Color(u"Spot red", "RGB ", {1.0f, 0.0f, 0.0f}, kSpot)
        .Color(u"Plain", "RGB ", {1.0f, 0.0f, 51 / 255.0f}, kNormal)
        .End()
        .Bytes;
}

class SourceFormRoundTrip : public ::testing::Test {
protected:
    TTempDir Dir;

    // Runs `convert` through the given file names, each written from the one before.
    std::string ConvertThrough(const std::string& first, const std::vector<std::string>& names)
    {
        std::string from = first;
        for (const std::string& name : names) {
            const std::string to = Dir.File(name);
            const TRun run = RunCli(Dir, {"convert", from, to});
            EXPECT_EQ(run.Status, 0) << from << " -> " << to << ": " << run.Err;
            from = to;
        }
        return ReadFileBytes(from);
    }
};

// The ways back to a swatch format: straight, and through the program's own palette file,
// saved and opened again as a user would keep an imported palette.
std::vector<std::vector<std::string>> WaysBack(const std::string& back)
{
    return {{back}, {"kept.xml", back}};
}

// Every record of every real swatch file comes back in its space with the same 16-bit
// components and name: CMYK, Lab, Gray and HSB ones, and RGB ones whose low bytes are not
// copies of the high bytes.
TEST_F(SourceFormRoundTrip, PhotoshopSwatchFilesKeepEverySpaceAndComponent)
{
    int files = 0, nonRgb = 0;
    std::vector<std::filesystem::path> corpus;
    for (const auto& entry : std::filesystem::directory_iterator(kAcoCorpus))
        if (entry.path().extension() == ".aco") corpus.push_back(entry.path());
    for (const std::filesystem::path& file : corpus)
        for (const std::vector<std::string>& way : WaysBack("back.aco")) {
            SCOPED_TRACE(file.filename().string() + " through " + way.front());
            ++files;
            const std::string original = ReadFileBytes(file.string());
            const std::vector<TAcoRecord> want = DecodeAco(original);
            const std::vector<TAcoRecord> got = DecodeAco(ConvertThrough(file.string(), way));
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < want.size(); ++i) {
                SCOPED_TRACE("record " + std::to_string(i));
                EXPECT_EQ(got[i].Space, want[i].Space);
                for (int c = 0; c < UsedComponents(want[i].Space); ++c) EXPECT_EQ(got[i].C[c], want[i].C[c]);
                // A colour without a name (every one of a version-1 file) gets the default name.
                if (!want[i].Name.empty()) {
                    EXPECT_TRUE(got[i].Name == want[i].Name);
                }
                nonRgb += want[i].Space != 0;
            }
        }
    EXPECT_GE(files, 2 * 17);
    EXPECT_GE(nonRgb, 2 * 30);  // the CMYK, Gray, Lab and HSB files are there
}

TEST_F(SourceFormRoundTrip, SwatchExchangeFilesKeepModelValuesAndType)
{
    const std::string in = Dir.File("mixed.ase");
    WriteFileBytes(in, MixedSwatchExchange());
    const std::vector<TAseEntry> want = DecodeAse(MixedSwatchExchange());
    for (const std::vector<std::string>& way : WaysBack("back.ase")) {
        SCOPED_TRACE("through " + way.front());
        const std::vector<TAseEntry> got = DecodeAse(ConvertThrough(in, way));
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(got[i].Group == want[i].Group);
            EXPECT_TRUE(got[i].Name == want[i].Name);
            EXPECT_EQ(got[i].Model, want[i].Model);
            EXPECT_EQ(got[i].Bits, want[i].Bits);
            EXPECT_EQ(got[i].Type, want[i].Type);
        }
    }
    // The palette file holds the form as written in it: shortest decimals of the floats.
    const std::string kept = ReadFileBytes(Dir.File("kept.xml"));
    EXPECT_NE(kept.find("<Color Name=\"PANTONE 185 C\" Color=\"FF173D\" Model=\"CMYK\" Values=\"0 0.91 0.76 0\" "
                        "Type=\"spot\"/>"),
              std::string::npos)
        << kept;
    EXPECT_NE(kept.find("<Color Name=\"Plain\" Color=\"FF0033\"/>"), std::string::npos) << kept;
}

// Between the formats a colour keeps its model where the other format has it, by the
// formats' definitions: swatch-exchange CMYK is ink 0..1, the Photoshop file stores
// 65535 minus the ink; Lab L is 0..1 against 0..10000; Gray 1 is white against 0.
TEST_F(SourceFormRoundTrip, ColoursCrossBetweenTheFormatsInTheirModels)
{
    const std::string in = Dir.File("mixed.ase");
    WriteFileBytes(in, MixedSwatchExchange(true));  // a Photoshop swatch file holds one palette
    const std::vector<TAcoRecord> aco = DecodeAco(ConvertThrough(in, {"mixed.aco"}));
    ASSERT_EQ(aco.size(), 7u);
    struct TWant {
        std::uint16_t Space;
        std::uint16_t C[4];
    };
    const TWant want[] = {
        {2, {65535, 5898, 15728, 65535}},  // 65535 - round(0.91 x 65535) = 5898
        {2, {26214, 39321, 39321, 0}},
        {7, {5429, 8081, static_cast<std::uint16_t>(-6989), 0}},
        {8, {6300, 0, 0, 0}},  // 37 % white is 63 % black
        {0, {19661, 36044, 58981, 0}},
        {0, {65535, 0, 0, 0}},
        {0, {65535, 0, 13107, 0}},
    };
    for (std::size_t i = 0; i < aco.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(aco[i].Space, want[i].Space);
        for (int c = 0; c < UsedComponents(want[i].Space); ++c) EXPECT_EQ(aco[i].C[c], want[i].C[c]);
    }

    // From the Photoshop files: CMYK red (no cyan, full magenta and yellow), Lab and Gray.
    const std::vector<TAseEntry> cmyk =
        DecodeAse(ConvertThrough((kAcoCorpus / "kdybicz-cmyk.aco").string(), {"cmyk.ase"}));
    ASSERT_FALSE(cmyk.empty());
    EXPECT_EQ(cmyk[0].Model, "CMYK");
    EXPECT_EQ(cmyk[0].Type, kNormal);
    const std::vector<TAcoRecord> cmykSource = DecodeAco(ReadFileBytes((kAcoCorpus / "kdybicz-cmyk.aco").string()));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(std::bit_cast<float>(cmyk[0].Bits[static_cast<std::size_t>(c)]),
                  static_cast<float>((65535 - cmykSource[0].C[c]) / 65535.0));

    const std::vector<TAseEntry> lab =
        DecodeAse(ConvertThrough((kAcoCorpus / "czebe-swatch-lab.aco").string(), {"lab.ase"}));
    ASSERT_EQ(lab.size(), 1u);
    EXPECT_EQ(lab[0].Model, "LAB ");
    EXPECT_EQ(std::bit_cast<float>(lab[0].Bits[0]), 0.7f);    // L 7000
    EXPECT_EQ(std::bit_cast<float>(lab[0].Bits[1]), -38.0f);  // a 0xF128
    EXPECT_EQ(std::bit_cast<float>(lab[0].Bits[2]), -25.0f);  // b 0xF63C

    const std::vector<TAseEntry> gray =
        DecodeAse(ConvertThrough((kAcoCorpus / "kdybicz-grayscale.aco").string(), {"gray.ase"}));
    ASSERT_GE(gray.size(), 2u);
    EXPECT_EQ(gray[0].Model, "Gray");
    EXPECT_EQ(std::bit_cast<float>(gray[0].Bits[0]), 1.0f);  // "White", stored as 0
    EXPECT_EQ(std::bit_cast<float>(gray[1].Bits[0]), 0.9f);  // "10% Gray", stored as 1000

    // HSB has no swatch-exchange model: those colours go as RGB.
    const std::vector<TAseEntry> hsb =
        DecodeAse(ConvertThrough((kAcoCorpus / "kdybicz-utf.aco").string(), {"hsb.ase"}));
    ASSERT_FALSE(hsb.empty());
    EXPECT_EQ(hsb[0].Model, "RGB ");
}

// A Photoshop swatch file of version-2 records, each (space, components, name).
std::string AcoFile(const std::vector<std::pair<std::uint16_t, std::array<std::uint16_t, 4>>>& records,
                    const std::u16string& name)
{
    std::string b;
    const auto u16 = [&b](std::uint16_t v) {
        b += static_cast<char>(v >> 8);
        b += static_cast<char>(v & 0xFF);
    };
    for (const std::uint16_t version : {1, 2}) {
        u16(version);
        u16(static_cast<std::uint16_t>(records.size()));
        for (const auto& [space, c] : records) {
            u16(space);
            for (const std::uint16_t v : c) u16(v);
            if (version == 1) continue;
            u16(0);
            u16(static_cast<std::uint16_t>(name.size() + 1));
            for (const char16_t ch : name) u16(ch);
            u16(0);
        }
    }
    return b;
}

// Values beyond their model's range are no form the program can keep: such a colour comes in
// as its plain colour alone, as it would come back from the palette file. The ends of the
// ranges are kept.
TEST_F(SourceFormRoundTrip, ValuesOutsideTheirModelsRangeKeepOnlyThePlainColour)
{
    struct TCase {
        const char* File;
        std::string Bytes;
        const char* Field;  // the fifth field of `list --source`
    };
    const TCase cases[] = {
        {"ink.ase", TAseBuilder(1).Color(u"c", "CMYK", {1.5f, 0, 0, 0}, kNormal).Bytes, ""},
        {"lab.ase", TAseBuilder(1).Color(u"c", "LAB ", {0.5f, 200, 0}, kNormal).Bytes, ""},
        {"rgb.ase", TAseBuilder(1).Color(u"c", "RGB ", {255, 0, 0}, kSpot).Bytes, ""},
        {"ends.ase", TAseBuilder(1).Color(u"c", "LAB ", {1, -128, 128}, kGlobal).Bytes, "Lab 100 -128 128 global"},
        {"gray.aco", AcoFile({{8, {12000, 0, 0, 0}}}, u"c"), ""},
        {"labL.aco", AcoFile({{7, {10001, 0, 0, 0}}}, u"c"), ""},
        {"black.aco", AcoFile({{8, {10000, 0, 0, 0}}}, u"c"), "Gray 100"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string in = Dir.File(c.File);
        WriteFileBytes(in, c.Bytes);
        const TRun run = RunCli(Dir, {"list", "--source", in});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_NE(run.Out.find(std::string("\tc\t") + c.Field + "\n"), std::string::npos) << run.Out;
    }
}

// Each field by the format's definition of the stored numbers: CMYK Red is stored as
// 65535 0 0 65535 (65535 minus the ink), HSB hue 10794 of 65536 is 59.3 degrees, Lab L 7000
// and a 0xF128 are 70 and -38, Gray 1000 of 10000 is 10 % black.
TEST_F(SourceFormRoundTrip, ListShowsTheSourceFormAsAFifthField)
{
    struct TCase {
        const char* File;
        const char* Line;
    };
    const TCase cases[] = {
        {"kdybicz-cmyk.aco", "0\t0\tFF0000\tCMYK Red\tCMYK 0 100 100 0\n"},
        {"kdybicz-utf.aco", "\tZa\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144\tHSB 59.3 65.9 89\n"},
        {"czebe-swatch-lab.aco", "\tSwatch 1\tLab 70 -38 -25\n"},
        {"kdybicz-grayscale.aco", "\t10% Gray\tGray 10\n"},
        {"czebe-swatch-bw.aco", "\tBlack\t\n"},  // plain RGB: nothing more to say
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string source = (kAcoCorpus / c.File).string();
        const std::string kept = Dir.File(std::string(c.File) + ".xml");
        ASSERT_EQ(RunCli(Dir, {"convert", source, kept}).Status, 0);
        for (const std::string& file : {source, kept}) {  // also once saved in the palette file
            const TRun run = RunCli(Dir, {"list", "--source", file});
            EXPECT_EQ(run.Status, 0) << run.Err;
            EXPECT_NE(run.Out.find(c.Line), std::string::npos) << file << "\n" << run.Out;
        }
    }
    const TRun plain = RunCli(Dir, {"list", (kAcoCorpus / "kdybicz-cmyk.aco").string()});
    EXPECT_NE(plain.Out.find("0\t0\tFF0000\tCMYK Red\n"), std::string::npos) << "four fields without --source";
    EXPECT_EQ(RunCli(Dir, {"list", "--source"}).Status, 2);
}

}  // namespace
}  // namespace varnel::test
