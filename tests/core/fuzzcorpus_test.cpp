// Replays the fuzzers' kept inputs (seeds, inputs that added coverage and those that once
// failed, under fuzz/corpus/<target>/), with the properties the fuzzers check, so that a
// fault they found stays found without a fuzzing build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/aco.h"
#include "formats/act.h"
#include "formats/htmltable.h"
#include "palette/coloritem.h"
#include "palette/palettedocument.h"
#include "palette/palettexml.h"
#include "support/codeformatroundtrip.h"

namespace varnel {
namespace {

// The order of the files is unspecified, so tests name each one in a trace. A missing folder makes
// the iterator throw, which fails the test instead of passing it with no inputs.
std::vector<std::filesystem::path> Inputs(const char* target)
{
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = std::filesystem::path(VARNEL_SOURCE_DIR) / "fuzz" / "corpus" / target;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

// Binary mode keeps line ends and zero bytes as they are in the file.
std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Copies nothing: the string has to stay alive and unchanged while the span is in use.
std::span<const std::uint8_t> Span(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(FuzzCorpus, SwatchInputsReadBackThroughTheWriter)
{
    const std::vector<std::filesystem::path> files = Inputs("aco_fuzz");
    // Guards against a corpus that has shrunk or gone missing, with which the loop would check
    // little or nothing.
    EXPECT_GE(files.size(), 17u);
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string input = Bytes(file);
        const TAcoReadResult first = ReadACO(Span(input));
        // A damaged input may yield fewer colours than it declares, but not more.
        EXPECT_LE(first.Colors.size(), static_cast<std::size_t>(first.Declared));
        EXPECT_LE(first.StopOffset, input.size());
        const std::vector<TColorItem> items = first.Colors;
        const std::string written = WriteACO(items);
        const TAcoReadResult second = ReadACO(Span(written));
        // Whatever stopped the first read, the rewritten file must be whole. The comparison is
        // between the two reads, not with the input's bytes.
        EXPECT_EQ(second.Stop, TAcoStop::Complete);
        ASSERT_EQ(second.Colors.size(), first.Colors.size());
        for (std::size_t i = 0; i < first.Colors.size(); ++i) {
            ASSERT_EQ(second.Colors[i].Color, first.Colors[i].Color) << i;
            ASSERT_EQ(second.Colors[i].Name, first.Colors[i].Name) << i;
        }
        // The raw input serves as the title, so arbitrary bytes, including invalid UTF-8, reach
        // the page writer. The limits of 256 bytes and 32 colours bound the work per input.
        const std::string page = WriteHTMLTable(input.substr(0, 256), clWhite,
                                                std::span(items).first(std::min<std::size_t>(items.size(), 32)));
        // The cast matters where char is signed: bytes from 0x80 up would be negative and pass the
        // check.
        for (char ch : page) ASSERT_LT(static_cast<unsigned char>(ch), 0x80);
    }
}

TEST(FuzzCorpus, ColourTableInputsKeepTheirFirst768Bytes)
{
    for (const std::filesystem::path& file : Inputs("act_fuzz")) {
        SCOPED_TRACE(file.filename().string());
        const std::string input = Bytes(file);
        const TActReadResult r = ReadACT(Span(input));
        std::vector<TColorItem> items(kActColors);
        for (std::size_t i = 0; i < kActColors; ++i) items[i].Color = r.Colors[i];
        const std::string table = WriteACT(items);
        std::string expected = input.substr(0, kActTableBytes);
        // A short input counts as if filled up with 0xFF. Seven bytes become those seven and 761
        // of 0xFF, and the writer's closing zero makes 769 in total.
        expected.resize(kActTableBytes, '\xFF');
        EXPECT_EQ(table, expected + std::string(1, '\0'));
    }
}

// Builds a document from the reader's calls. AddColor needs an open palette: BeginPalette sets the
// page that it appends to and EndPalette drops it.
class TDocumentSink : public TPaletteXmlSink {
public:
    TPaletteDocument Document;
    void BeginDocument(int) override {}
    void RootChildProgress(int, int) override {}
    void BeginPalette(std::optional<std::string_view> name, TColor color, int) override
    {
        FPage = &Document.AddPage(std::string(name.value_or("")), color);
    }
    void AddColor(std::string_view name, TColor color, const TColorSource* source) override
    {
        // A colour without a source gets an empty reference, so the comparison below also covers
        // whether a source was present.
        FPage->Append({std::string(name), color, clNoFrame, source ? TColorSourceRef(*source) : TColorSourceRef()});
    }
    void ColorProgress(int, int) override {}
    void EndPalette() override { FPage = nullptr; }

private:
    TPalettePage* FPage = nullptr;
};

TEST(FuzzCorpus, PaletteFilesSurviveASaveAndAReread)
{
    for (const std::filesystem::path& file : Inputs("palettexml_fuzz")) {
        SCOPED_TRACE(file.filename().string());
        TDocumentSink first;
        // The result is not checked, because an input may be damaged. What was read up to then is
        // what has to survive.
        ReadPaletteXml(Bytes(file), first);
        // The identity function leaves the colours unchanged, so both documents can be compared
        // directly.
        const std::string written = WritePaletteXml(first.Document, [](TColor c) { return c; });
        TDocumentSink second;
        EXPECT_TRUE(ReadPaletteXml(written, second).Ok());
        ASSERT_EQ(second.Document.PageCount(), first.Document.PageCount());
        for (int p = 0; p < first.Document.PageCount(); ++p) {
            const TPalettePage& x = first.Document.Page(p);
            const TPalettePage& y = second.Document.Page(p);
            EXPECT_EQ(y.Caption(), x.Caption());
            EXPECT_EQ(y.Background(), x.Background());
            ASSERT_EQ(y.Count(), x.Count());
            for (int i = 0; i < x.Count(); ++i) {
                ASSERT_EQ(y.Item(i).Name, x.Item(i).Name) << p << "/" << i;
                ASSERT_EQ(y.Item(i).Color, x.Item(i).Color) << p << "/" << i;
                ASSERT_TRUE(y.Item(i).Source == x.Item(i).Source) << p << "/" << i;
            }
        }
    }
}

TEST(FuzzCorpus, CodeFormatInputsReadBackThroughTheWriter)
{
    const std::vector<std::filesystem::path> files = Inputs("codeformats_fuzz");
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) EXPECT_TRUE(codeformatroundtrip::RoundTrips(Bytes(file))) << file;
}

}  // namespace
}  // namespace varnel
