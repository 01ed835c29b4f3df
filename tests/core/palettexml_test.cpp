#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "palette/palettedocument.h"
#include "palette/palettexml.h"
#include "palette/xmlpullparser.h"
#include "support/appfixture.h"

namespace varnel {
namespace {

// What the reader delivered, in order.
struct TReadPage {
    // Empty optional when the attribute was missing, which the reader keeps apart from a name that
    // is the empty string.
    std::optional<std::string> Name;
    TColor Color = 0;
    // The number announced when the page began; Colors holds what really followed, which is less
    // when reading stops early.
    int DeclaredColors = 0;
    std::vector<std::pair<std::string, TColor>> Colors;
    // Runs parallel to Colors: AddColor pushes to both, with an empty optional for a colour
    // without a source form, so one index serves both lists.
    std::vector<std::optional<TColorSource>> Sources;  // one per colour
    bool Ended = false;
};

// Stores the calls without judging them. AddColor and EndPalette work on the last page, so
// BeginPalette must have come first; on an empty list Pages.back() would be undefined behaviour.
class TRecordingSink : public TPaletteXmlSink {
public:
    // Stays -1 until BeginDocument is called, which tells "nothing delivered" from a root with no
    // children.
    int RootChildren = -1;
    std::vector<std::string> RootProgress;
    std::vector<std::string> ColorProgressSeen;
    std::vector<TReadPage> Pages;

    void BeginDocument(int rootChildren) override { RootChildren = rootChildren; }
    void RootChildProgress(int position, int count) override
    {
        RootProgress.push_back(std::to_string(position) + "/" + std::to_string(count));
    }
    void BeginPalette(std::optional<std::string_view> name, TColor color, int colorCount) override
    {
        TReadPage page;
        // The name is copied into a string of its own, because the view is only borrowed from the
        // caller.
        if (name) page.Name = std::string(*name);
        page.Color = color;
        page.DeclaredColors = colorCount;
        Pages.push_back(page);
    }
    void AddColor(std::string_view name, TColor color, const TColorSource* source) override
    {
        Pages.back().Colors.emplace_back(name, color);
        // A null pointer means no source form; otherwise the value behind it is copied, so the
        // record does not depend on how long the reader keeps it.
        Pages.back().Sources.push_back(source ? std::optional<TColorSource>(*source) : std::nullopt);
    }
    void ColorProgress(int done, int count) override
    {
        ColorProgressSeen.push_back(std::to_string(done) + "/" + std::to_string(count));
    }
    void EndPalette() override { Pages.back().Ended = true; }
};

// Reads the whole text into a fresh sink and returns it by value. The result is optional, for
// tests that only look at what was delivered.
TRecordingSink Read(const std::string& xml, TPaletteReadResult* result = nullptr)
{
    TRecordingSink sink;
    const TPaletteReadResult r = ReadPaletteXml(xml, sink);
    if (result) *result = r;
    return sink;
}

// Puts the given elements into one page named P, so a test on colours can be sure that the text
// around them is well formed.
std::string Wrap(const std::string& colors)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Palette_Data>\r\n  <Palete Name=\"P\" Color=\"FFFFFF\">\r\n" +
           colors + "\r\n  </Palete>\r\n</Palette_Data>\r\n";
}

// The writer takes a function that turns each colour into the one to write. This one changes
// nothing and suits documents that hold plain colours only.
TColor Identity(TColor c)
{
    return c;
}

TEST(PaletteXmlWriter, WritesTheExactLayout)
{
    TPaletteDocument doc;
    doc.AddPage("팔레트 1", clWindow).Append({"#FF0000", RGB(255, 0, 0), RGB(0, 255, 255)});
    doc.AddPage("A&B <\"x\">", RGB(0x12, 0x34, 0x56));
    // The system colour is written as what it stands for now.
    const std::string bytes =
        WritePaletteXml(doc, [](TColor c) { return IsSystemColor(c) ? RGB(0xF0, 0xF1, 0xF2) : c; });
    // The layout is fixed down to the CRLF line ends and the two-blank steps, and a page without
    // colours closes itself. The element is spelled "Palete", and the reader accepts just that
    // spelling. The third value passed to Append has no place in the file.
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "<Palette_Data>\r\n"
                                 "  <Palete Name=\"팔레트 1\" Color=\"F0F1F2\">\r\n"
                                 "    <Color Name=\"#FF0000\" Color=\"FF0000\"/>\r\n"
                                 "  </Palete>\r\n"
                                 "  <Palete Name=\"A&amp;B &lt;&quot;x&quot;&gt;\" Color=\"123456\"/>\r\n"
                                 "</Palette_Data>\r\n";
    EXPECT_EQ(bytes, expected);
}

TEST(PaletteXmlWriter, DocumentWithoutPagesIsOneEmptyRoot)
{
    TPaletteDocument doc;
    // With no children the root closes itself too, instead of standing as an opening and a closing
    // tag.
    EXPECT_EQ(WritePaletteXml(doc, Identity), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Palette_Data/>\r\n");
}

// A large document is handed out in pieces of bounded size that join to the exact layout,
// and a receiver that says stop gets nothing more.
TEST(PaletteXmlWriter, HandsOutALargeDocumentInPiecesAndStopsWhenTold)
{
    TPaletteDocument doc;
    TPalettePage& page = doc.AddPage("big", clWhite);
    std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Palette_Data>\r\n"
                           "  <Palete Name=\"big\" Color=\"FFFFFF\">\r\n";
    for (int i = 0; i < 5000; ++i) {
        page.Append({"Colour " + std::to_string(i), RGB(i & 0xFF, 0x12, 0x34), clNoFrame});
        // Six digits and the closing zero. The red part wraps with i & 0xFF in both the colour and
        // the text, so item 256 starts with 00 again.
        char hex[7];
        std::snprintf(hex, sizeof hex, "%02X1234", i & 0xFF);
        expected += "    <Color Name=\"Colour " + std::to_string(i) + "\" Color=\"" + hex + "\"/>\r\n";
    }
    expected += "  </Palete>\r\n";
    // Thousands of empty pages follow the one large page, so the bound on a piece has to hold
    // across pages as well as within one.
    for (int i = 0; i < 3000; ++i) {
        doc.AddPage("e", clBlack);
        expected += "  <Palete Name=\"e\" Color=\"000000\"/>\r\n";
    }
    expected += "</Palette_Data>\r\n";

    std::string joined;
    std::size_t pieces = 0, largest = 0;
    // Returning true asks for the next piece, and the writer answers true when all were taken. The
    // view is appended at once, as it is only lent for the call.
    EXPECT_TRUE(WritePaletteXml(doc, Identity, [&](std::string_view piece) {
        ++pieces;
        largest = std::max(largest, piece.size());
        joined.append(piece);
        return true;
    }));
    EXPECT_EQ(joined, expected);
    EXPECT_GT(pieces, 3u);
    // The bound is 81920 bytes. The document comes to roughly 350,000, so it cannot go out in
    // fewer than five pieces.
    EXPECT_LE(largest, std::size_t{80} << 10);

    std::size_t calls = 0;
    // The first call answers true and the second false. The count must then stay at 2, and the
    // writer must report that it was stopped.
    EXPECT_FALSE(WritePaletteXml(doc, Identity, [&](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2u);
}

TEST(PaletteXmlRoundTrip, NamesAndColoursComeBackUnchanged)
{
    // Tab and line ends are the delicate ones: an XML parser turns them into blanks when they
    // stand raw in an attribute value, so they survive only as character references. "&amp;
    // literal" must not be decoded once too often.
    const std::vector<std::string> names = {
        "하늘색", "A & B", "<tag>", "say \"hi\"", "it's", "&amp; literal", "tab\there", "two\r\nlines", "", " ",
    };
    TPaletteDocument doc;
    TPalettePage& page = doc.AddPage("팔레트 1", RGB(1, 2, 3));
    for (std::size_t i = 0; i < names.size(); ++i)
        page.Append({names[i], RGB(static_cast<int>(i) * 20, 0xAB, 0xCD), clNoFrame});
    doc.AddPage("& < > \"", clWhite);

    TPaletteReadResult result;
    const TRecordingSink sink = Read(WritePaletteXml(doc, Identity), &result);
    // Asserted, not expected, because the lines below index into the pages and would run past the
    // end after a failed read.
    ASSERT_TRUE(result.Ok()) << result.Describe();
    ASSERT_EQ(sink.Pages.size(), 2u);
    EXPECT_EQ(sink.Pages[0].Name, "팔레트 1");
    EXPECT_EQ(sink.Pages[0].Color, RGB(1, 2, 3));
    EXPECT_EQ(sink.Pages[1].Name, "& < > \"");
    EXPECT_EQ(sink.Pages[1].Color, clWhite);
    ASSERT_EQ(sink.Pages[0].Colors.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sink.Pages[0].Colors[i].first, names[i]);
        EXPECT_EQ(sink.Pages[0].Colors[i].second, RGB(static_cast<int>(i) * 20, 0xAB, 0xCD));
    }
}

// The output of a shell command, or nothing when it failed.
std::optional<std::string> CommandOutput(const std::string& command)
{
    // The unique_ptr closes the pipe should appending throw. On the normal way it is released
    // first, so that pclose is called once and its exit status can be read; a status other than 0
    // gives no output at all.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return std::nullopt;
    std::string out;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe.get())) > 0;) out.append(chunk, n);
    if (::pclose(pipe.release()) != 0) return std::nullopt;
    return out;
}

// Every Name attribute of the file, in document order, as a strict parser (Python's expat)
// reads it; one line of UTF-8 in hexadecimal each.
std::optional<std::vector<std::string>> StrictlyReadNames(const std::string& path)
{
    // Hexadecimal keeps each name on one line even when it contains line feeds or tabs. Error text
    // is joined to the output, but a failing script gives nothing back, so it is not taken for
    // names.
    const std::optional<std::string> out = CommandOutput("python3 -c 'import sys, xml.etree.ElementTree as E\n"
                                                         "for e in E.parse(sys.argv[1]).iter():\n"
                                                         "    n = e.get(\"Name\")\n"
                                                         "    if n is not None: print(n.encode().hex())' " +
                                                         path + " 2>&1");
    if (!out) return std::nullopt;
    std::vector<std::string> names;
    // Cuts at each line feed, which print puts after every name. An empty name is an empty line
    // and stays in the list, so the positions still match the document.
    for (std::size_t start = 0, end; (end = out->find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(out->substr(start, end - start));
    return names;
}

// Gives lowercase digits, the high half of each byte first, to match Python's hex(): the byte EF
// becomes "ef". The cast to unsigned char is needed because a char may be negative, and shifting
// it would index before the table.
std::string Hex(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char ch : bytes) {
        out.push_back(kDigits[static_cast<unsigned char>(ch) >> 4]);
        out.push_back(kDigits[static_cast<unsigned char>(ch) & 0xF]);
    }
    return out;
}

// Names no XML file can hold as they are, as a document could still come to have them, and
// what every reader must find in the file written from them.
TEST(PaletteXmlWriter, WritesWellFormedXmlThatStrictParsersReadBackWithTheSameNames)
{
    const std::string fffd = "\xEF\xBF\xBD";
    // Each broken byte gets its own U+FFFD, so the two bytes of a cut sequence become two, while
    // U+FFFE, three valid bytes naming a forbidden character, becomes one. The explicit length 8
    // carries the zero byte, at which a plain literal would end.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("nul\0byte", 8), "nul" + fffd + "byte"},
        {"\x01\x08\x0B\x0C\x1F", fffd + fffd + fffd + fffd + fffd},
        {"tab\there", "tab\there"},
        {"line\nfeed", "line\nfeed"},
        {"carriage\rreturn\r\n", "carriage\rreturn\r\n"},
        {"raw \xFF\xFE bytes", "raw " + fffd + fffd + " bytes"},
        {"cut \xED\x95", "cut " + fffd + fffd},     // a sequence cut short
        {"\xEF\xBF\xBE\xEF\xBF\xBF", fffd + fffd},  // U+FFFE and U+FFFF
        {"& < > \" ' \x7F 하늘색", "& < > \" ' \x7F 하늘색"},
    };
    TPaletteDocument doc;
    TPalettePage& page = doc.AddPage(std::string("page\0\t", 6), clWhite);
    // The page's name comes first, since its element precedes its colours in document order. From
    // here on expected[i + 1] belongs to colour i.
    std::vector<std::string> expected = {"page" + fffd + "\t"};
    for (const auto& [name, read] : cases) {
        page.Append({name, clBlack, clNoFrame});
        expected.push_back(read);
    }
    const std::string bytes = WritePaletteXml(doc, Identity);

    test::TTempDir dir;
    const std::string path = dir.File("names.xml");
    test::WriteFileBytes(path, bytes);
    // Only the success counts, not the text: xmllint exits with an error when the file is not well
    // formed. The bytes go to a real file because both outside parsers are given a path.
    EXPECT_TRUE(CommandOutput("xmllint --noout " + path + " 2>&1")) << bytes;
    const std::optional<std::vector<std::string>> strict = StrictlyReadNames(path);
    ASSERT_TRUE(strict) << bytes;
    ASSERT_EQ(strict->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ((*strict)[i], Hex(expected[i])) << i;

    TPaletteReadResult result;
    // The program's own reader must agree with the strict one on the same bytes, against the same
    // list of names.
    const TRecordingSink ours = Read(bytes, &result);
    ASSERT_TRUE(result.Ok()) << result.Describe();
    ASSERT_EQ(ours.Pages.size(), 1u);
    EXPECT_EQ(ours.Pages[0].Name, expected[0]);
    ASSERT_EQ(ours.Pages[0].Colors.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ours.Pages[0].Colors[i].first, expected[i + 1]) << i;
}

struct TLenientCase {
    // A view with its own length, because one element contains a zero byte and would be cut short
    // as a plain C string.
    std::string_view Element;  // one child of a Palete
    const char* Name;          // the name read
    TColor Color;
};

TEST(PaletteXmlReader, ReadsLenientlyAndDecodesReferences)
{
    // Long colour values keep their last six digits, so 1FF8000 reads as FF8000, and short ones
    // fill up from the left, so 1 is 000001. References that are unknown, empty, unclosed or
    // written with a capital X stay as text. A name that is not valid UTF-8 is read as empty,
    // whereas forbidden characters become U+FFFD one by one. The split literal keeps the b after
    // \xBD from being taken as another hex digit.
    const TLenientCase cases[] = {
        {R"(<Color Name="A & B <x>" Color="000000"/>)", "A & B <x>", clBlack},
        {R"(<Color Name='say "hi"' Color='ff8000'/>)", "say \"hi\"", RGB(255, 128, 0)},
        {R"(<Color Name="&amp;&lt;&gt;&quot;&apos;" Color="1FF8000"/>)", "&<>\"'", RGB(255, 128, 0)},
        {R"(<Color Name="&#54620;&#xAE00;" Color="aBcDeF"/>)", "한글", RGB(0xAB, 0xCD, 0xEF)},
        {R"(<Color Name="&unknown; &" Color="1"/>)", "&unknown; &", RGB(0, 0, 1)},
        {"<Color Name=\"\xFF\xFE\" Color=\"000000\"/>", "", clBlack},      // not UTF-8
        {"<Color Name=\"\xC0\xAF\" Color=\"000000\"/>", "", clBlack},      // overlong '/'
        {"<Color Name=\"\xED\xA0\x80\" Color=\"000000\"/>", "", clBlack},  // a surrogate
        {R"(<Color Color="000000"/>)", "", clBlack},                       // no name
        {R"(<Color Name="&#65;&#x42;&#x;&#;&#X43;&#12" Color="&#x46;FFFFF"/>)", "AB&#x;&#;&#X43;&#12", clWhite},
        // Characters XML cannot hold never reach the document, nor cut a name short.
        {R"(<Color Name="a&#0;b&#x1;&#xD800;&#x110000;&#99999999999;c" Color="0"/>)",
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
         "c",
         clBlack},
        {"<Color Name=\"raw\x01\x1F\" Color=\"0\"/>", "raw\xEF\xBF\xBD\xEF\xBF\xBD", clBlack},
        {R"(<Color Name="&#9;&#10;&#13;" Color="0"/>)", "\t\n\r", clBlack},
        // What the program once wrote for a name holding a zero byte reads back.
        {std::string_view("<Color Name=\"nul\0name\" Color=\"0\"/>", 34), "nul\xEF\xBF\xBDname", clBlack},
        {R"(<Anything Name="any name" Color="00FF00"/>)", "any name", RGB(0, 255, 0)},
        {R"(<Color Name="first" Name="second" Color="000000"/>)", "first", clBlack},
    };
    for (const TLenientCase& c : cases) {
        SCOPED_TRACE(std::string(c.Element));
        TPaletteReadResult result;
        // The element is turned into a string by its view, so the zero byte inside one case
        // reaches the reader.
        const TRecordingSink sink = Read(Wrap("    " + std::string(c.Element)), &result);
        ASSERT_TRUE(result.Ok()) << result.Describe();
        ASSERT_EQ(sink.Pages.size(), 1u);
        // Exactly one colour is expected in each case, also for the element called Anything:
        // inside a page the element's name does not matter.
        ASSERT_EQ(sink.Pages[0].Colors.size(), 1u);
        EXPECT_EQ(sink.Pages[0].Colors[0].first, c.Name);
        EXPECT_EQ(sink.Pages[0].Colors[0].second, c.Color);
    }
}

// Values the model does not use stay zero, as in {0.8f} for Gray, which fills one of the four. A
// test that compares whole sources therefore relies on the reader leaving the unused ones zero as
// well.
TColorSource Source(TColorModel model, std::array<float, 4> values, TSwatchKind kind = TSwatchKind::Normal)
{
    TColorSource s;
    s.Model = model;
    s.Kind = kind;
    s.Values = values;
    return s;
}

// Colours that carry a source form get it as three more attributes, the type only when it is
// not normal; the others are written as they always were.
TEST(PaletteXmlWriter, WritesSourceFormsAsAttributesOfTheirColoursOnly)
{
    TPaletteDocument doc;
    TPalettePage& page = doc.AddPage("P", clWhite);
    // The five colours cover both written types, a normal source and no source at all. The plain
    // one stands between two with sources, so attributes carried over from a neighbour would show.
    page.Append({"spot", RGB(0xC4, 0x08, 0x2F), clNoFrame,
                 TColorSourceRef(Source(TColorModel::CMYK, {0.05f, 0.96f, 0.8f, 0.22f}, TSwatchKind::Spot))});
    page.Append({"plain", RGB(1, 2, 3), clNoFrame});
    page.Append({"lab", RGB(0xB5, 0xB7, 0xB5), clNoFrame,
                 TColorSourceRef(Source(TColorModel::Lab, {0.734f, -1.7f, 0.4f}, TSwatchKind::Global))});
    page.Append({"gray", RGB(0xCC, 0xCC, 0xCC), clNoFrame, TColorSourceRef(Source(TColorModel::Gray, {0.8f}))});
    page.Append({"hsb", RGB(0x80, 0, 0), clNoFrame, TColorSourceRef(Source(TColorModel::HSB, {359.99f, 1.0f, 0.5f}))});
    // Each model writes only as many values as it has: four for CMYK, three for Lab and HSB, one
    // for Gray. Numbers take a short decimal form, 0.05 and 1, though 0.05f is not exactly 0.05.
    EXPECT_EQ(
        WritePaletteXml(doc, Identity),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<Palette_Data>\r\n"
        "  <Palete Name=\"P\" Color=\"FFFFFF\">\r\n"
        "    <Color Name=\"spot\" Color=\"C4082F\" Model=\"CMYK\" Values=\"0.05 0.96 0.8 0.22\" Type=\"spot\"/>\r\n"
        "    <Color Name=\"plain\" Color=\"010203\"/>\r\n"
        "    <Color Name=\"lab\" Color=\"B5B7B5\" Model=\"Lab\" Values=\"0.734 -1.7 0.4\" Type=\"global\"/>\r\n"
        "    <Color Name=\"gray\" Color=\"CCCCCC\" Model=\"Gray\" Values=\"0.8\"/>\r\n"
        "    <Color Name=\"hsb\" Color=\"800000\" Model=\"HSB\" Values=\"359.99 1 0.5\"/>\r\n"
        "  </Palete>\r\n"
        "</Palette_Data>\r\n");
}

// Floats of every size, ends of the ranges and the odd forms the swatch readers give (16-bit
// fractions, 1/3) come back to the same bits, with their models and types.
TEST(PaletteXmlRoundTrip, SourceFormsComeBackBitForBit)
{
    // Values such as 1/3 and 65535/65536 have no short decimal form, so a writer that rounded to a
    // few places would change their last bits.
    const TColorSource sources[] = {
        Source(TColorModel::CMYK, {1.0f / 3.0f, 1e-7f, 0.999999f, 65535.0f / 65536.0f}, TSwatchKind::Spot),
        Source(TColorModel::CMYK, {0, 0, 0, 1}, TSwatchKind::Global),
        Source(TColorModel::Lab, {1.0f, -128.0f, 128.0f}),
        Source(TColorModel::Lab, {0.5429f, 80.81f, -69.89f}, TSwatchKind::Spot),
        Source(TColorModel::Gray, {static_cast<float>(1.0 - 6300 / 10000.0)}),
        Source(TColorModel::HSB, {static_cast<float>(10794 * 360.0 / 65536.0), 0.0f, 1.0f}),
        Source(TColorModel::RGB, {static_cast<float>(12345 / 65535.0), 0.0f, 1.0f}, TSwatchKind::Normal),
        Source(TColorModel::RGB, {1.0f, 0.0f, 0.2f}, TSwatchKind::Spot),
    };
    TPaletteDocument doc;
    TPalettePage& page = doc.AddPage("P", clWhite);
    for (const TColorSource& s : sources) {
        // Colours with and without a source alternate, so source i is found at 2 * i and the entry
        // after it must be empty. A form kept from the colour before would be caught there.
        page.Append({"with", RGB(9, 9, 9), clNoFrame, TColorSourceRef(s)});
        page.Append({"without", RGB(8, 8, 8), clNoFrame});
    }
    TPaletteReadResult result;
    const TRecordingSink sink = Read(WritePaletteXml(doc, Identity), &result);
    ASSERT_TRUE(result.Ok()) << result.Describe();
    ASSERT_EQ(sink.Pages.at(0).Sources.size(), 2 * std::size(sources));
    for (std::size_t i = 0; i < std::size(sources); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(sink.Pages[0].Sources[2 * i]);
        EXPECT_EQ(sink.Pages[0].Sources[2 * i]->Model, sources[i].Model);
        EXPECT_EQ(sink.Pages[0].Sources[2 * i]->Kind, sources[i].Kind);
        // Only the values the model uses are compared, for the rest are not written to the file.
        for (int v = 0; v < ValueCount(sources[i].Model); ++v) {
            const auto at = static_cast<std::size_t>(v);
            // Comparing bits is stricter than comparing floats: 0 and -0 would be equal as numbers
            // but not here.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(sink.Pages[0].Sources[2 * i]->Values[at]),
                      std::bit_cast<std::uint32_t>(sources[i].Values[at]));
        }
        EXPECT_FALSE(sink.Pages[0].Sources[2 * i + 1]);
    }
}

// A source form the reader cannot take costs the colour only that form: name and colour stay,
// the file reads on.
TEST(PaletteXmlReader, ReadsSourceFormsLenientlyAndDropsWhatItCannotTake)
{
    struct TCase {
        const char* Attributes;  // after Name="n" Color="102030"
        // What the colour must end up with; an empty optional means that the form was dropped.
        std::optional<TColorSource> Source;
    };
    const TColorSource cmyk = Source(TColorModel::CMYK, {0.05f, 0.96f, 0.8f, 0.22f});
    // Takes its source by value, so the shared cmyk stays of the normal type for the cases that
    // use it as it is.
    const auto kind = [](TColorSource s, TSwatchKind k) {
        s.Kind = k;
        return s;
    };
    // The ends of the ranges are allowed: hue 360, Lab lightness 0 to 1, its other two values -128
    // to 128. Just beyond them, as 361 or -128.5, the form goes. The count must fit the model
    // exactly, and 0.5-0.1 is not two numbers, since white space has to part them. 1e39 is beyond
    // the largest float. An unknown or empty type drops the form rather than counting as normal.
    const TCase cases[] = {
        {R"(Model="CMYK" Values="0.05 0.96 0.8 0.22" Type="spot")", kind(cmyk, TSwatchKind::Spot)},
        {R"(Type="global" Values="0.05 0.96 0.8 0.22" Model="CMYK")", kind(cmyk, TSwatchKind::Global)},  // any order
        {"Model=\"cmyk\" Values=\"  0.05\t0.96 0.8\n0.22 \" Type=\"SPOT\"", kind(cmyk, TSwatchKind::Spot)},
        {R"(Model="CMYK" Values="5e-2 0.96 0.8 0.22" Type="normal")", cmyk},
        {R"(Model="&#67;MYK" Values="0.05&#32;0.96 0.8 0.22")", cmyk},  // references decoded
        {R"(Model='Gray' Values='0')", Source(TColorModel::Gray, {0})},
        {R"(Model="Lab" Values="0 -128 128")", Source(TColorModel::Lab, {0, -128, 128})},
        {R"(Model="HSB" Values="360 0 1")", Source(TColorModel::HSB, {360, 0, 1})},
        {R"(Model="CMYK" Values="0.05 0.96 0.8 0.22" Model="Gray" Values="0.5")", cmyk},  // the first counts
        // Dropped, the colour kept.
        {R"(Model="XYZ" Values="0.1 0.2 0.3")", std::nullopt},
        {R"(Model="" Values="0.5")", std::nullopt},
        {R"(Model="CMYK" Values="0.05 0.96 0.8")", std::nullopt},
        {R"(Model="CMYK" Values="0.05 0.96 0.8 0.22 0")", std::nullopt},
        {R"(Model="Gray" Values="")", std::nullopt},
        {R"(Model="RGB" Values="red green blue")", std::nullopt},
        {R"(Model="RGB" Values="0,5 0 0")", std::nullopt},
        {R"(Model="RGB" Values="0.5-0.1 0")", std::nullopt},
        {R"(Model="RGB" Values="+0.5 0 0")", std::nullopt},
        {R"(Model="RGB" Values="nan 0 0")", std::nullopt},
        {R"(Model="RGB" Values="inf 0 0")", std::nullopt},
        {R"(Model="RGB" Values="0x1 0 0")", std::nullopt},
        {R"(Model="CMYK" Values="1.5 0 0 0")", std::nullopt},
        {R"(Model="CMYK" Values="0 0 0 -0.01")", std::nullopt},
        {R"(Model="Lab" Values="1.01 0 0")", std::nullopt},
        {R"(Model="Lab" Values="0.5 -128.5 0")", std::nullopt},
        {R"(Model="HSB" Values="361 0 0")", std::nullopt},
        {R"(Model="Gray" Values="1e39")", std::nullopt},
        {R"(Model="CMYK" Values="0.05 0.96 0.8 0.22" Type="process")", std::nullopt},
        {R"(Model="CMYK" Values="0.05 0.96 0.8 0.22" Type="")", std::nullopt},
        {R"(Model="CMYK")", std::nullopt},
        {R"(Values="0.05 0.96 0.8 0.22" Type="spot")", std::nullopt},
        {R"(Type="spot")", std::nullopt},
        {"Model=\"\xC3\" Values=\"0.5\"", std::nullopt},  // not UTF-8
        {R"(model="Gray" values="0.5")", std::nullopt},   // attribute names are case-sensitive
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Attributes);
        TPaletteReadResult result;
        // The second colour always has a good source form, so each case also shows that a dropped
        // one neither stops the reading nor spoils the colour after it.
        const TRecordingSink sink = Read(Wrap(std::string("    <Color Name=\"n\" Color=\"102030\" ") + c.Attributes +
                                              "/><Color Name=\"next\" Color=\"0\" Model=\"Gray\" Values=\"1\"/>"),
                                         &result);
        ASSERT_TRUE(result.Ok()) << result.Describe();
        ASSERT_EQ(sink.Pages.size(), 1u);
        ASSERT_EQ(sink.Pages[0].Colors.size(), 2u);
        EXPECT_EQ(sink.Pages[0].Colors[0], (std::pair<std::string, TColor>("n", RGB(0x10, 0x20, 0x30))));
        EXPECT_EQ(sink.Pages[0].Sources[0], c.Source);
        EXPECT_EQ(sink.Pages[0].Sources[1], Source(TColorModel::Gray, {1}));
    }
    // A page's own colour takes no source form.
    const TRecordingSink page =
        Read("<R><Palete Name=\"p\" Color=\"0\" Model=\"Gray\" Values=\"1\"><Color Color=\"1\"/></Palete></R>");
    ASSERT_EQ(page.Pages.size(), 1u);
    EXPECT_EQ(page.Pages[0].Sources, std::vector<std::optional<TColorSource>>{std::nullopt});
}

TEST(PaletteXmlReader, ReadsOnlyPaleteChildrenOfTheRootButCountsAll)
{
    const std::string xml =
        "<Whatever>\n"
        "  <!-- a comment -->\n"
        "  <palete Name=\"lower case\" Color=\"000000\"><Color Color=\"000000\"/></palete>\n"
        "  <Palete/>\n"
        "  <Other/>\n"
        "  <Palete Name=\"\" Color=\"00ff00\">text <Color Name=\"a\" Color=\"0\"/><?pi x?><Color Name=\"b\" Color=\"0\"/></Palete>\n"
        "</Whatever>\n";
    TPaletteReadResult result;
    const TRecordingSink sink = Read(xml, &result);
    ASSERT_TRUE(result.Ok()) << result.Describe();
    // Four elements stand below the root: palete, two called Palete and Other. The comment is not
    // counted, while elements that are skipped still are, so the progress runs to 4/4 although
    // only two pages come out.
    EXPECT_EQ(sink.RootChildren, 4);
    EXPECT_EQ(sink.RootProgress, (std::vector<std::string>{"1/4", "2/4", "3/4", "4/4"}));
    ASSERT_EQ(sink.Pages.size(), 2u);
    EXPECT_EQ(sink.Pages[0].Name, std::nullopt);  // missing: the caller gives the bare word
    // A page without a Color attribute is white; a colour element without one is a fault instead.
    EXPECT_EQ(sink.Pages[0].Color, clWhite);
    EXPECT_TRUE(sink.Pages[0].Colors.empty());
    EXPECT_EQ(sink.Pages[1].Name, "");
    EXPECT_EQ(sink.Pages[1].Color, RGB(0, 255, 0));
    // Text and the processing instruction between the colours do not add to the number announced.
    EXPECT_EQ(sink.Pages[1].DeclaredColors, 2);
    ASSERT_EQ(sink.Pages[1].Colors.size(), 2u);
    EXPECT_EQ(sink.Pages[1].Colors[1].first, "b");
    EXPECT_EQ(result.Pages, 2);
    // The colour inside the lowercase palete is left out of the totals together with its page.
    EXPECT_EQ(result.Colors, 2);
}

TEST(PaletteXmlReader, ColourProgressIsThrottledButEndsAtTheLastColour)
{
    std::string colors;
    // Two full steps and a remainder: reports are due at one step, at two, and at the last colour,
    // which falls on no step and must still be told.
    const int count = 2 * kPaletteColorProgressStep + 5;
    for (int i = 0; i < count; ++i) colors += "<Color Color=\"0\"/>";
    const TRecordingSink sink = Read(Wrap(colors));
    const std::string max = std::to_string(count);
    EXPECT_EQ(sink.ColorProgressSeen,
              (std::vector<std::string>{std::to_string(kPaletteColorProgressStep) + "/" + max,
                                        std::to_string(2 * kPaletteColorProgressStep) + "/" + max, max + "/" + max}));
}

TEST(PaletteXmlReader, NotWellFormedReadsNothingAndSaysWhere)
{
    struct TCase {
        const char* Xml;
        int Line;
    };
    const TCase cases[] = {
        {"<Palette_Data>\r\n  <Palete Name=\"a\" Color=\"FFFFFF\">\r\n  </Palet>\r\n</Palette_Data>\r\n", 3},
        {"<Palette_Data>\n  <Palete Name=\"a\n", 2},
        {"", 1},
        {"<?xml version=\"1.0\"?>\r\n<Palette_Data>\r\n  <Palete Name=\"a\" Color=\"FFFFFF\"/>\r\n  <Palete Name=\"b\"",
         4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Xml);
        TPaletteReadResult result;
        const TRecordingSink sink = Read(c.Xml, &result);
        EXPECT_EQ(result.Status, TPaletteReadStatus::Malformed);
        EXPECT_EQ(result.Line, c.Line);
        EXPECT_GE(result.Column, 1);
        EXPECT_FALSE(result.Message.empty());
        // rfind from position 0 answers 0 only when the text starts with these words.
        EXPECT_EQ(result.Describe().rfind("line " + std::to_string(c.Line) + ", column ", 0), 0u);
        // In the first case a complete page tag stands before the mismatch and still nothing
        // arrives, so the whole text has to be found well formed before the sink gets its first
        // call.
        EXPECT_EQ(sink.RootChildren, -1);
        EXPECT_TRUE(sink.Pages.empty());
    }
}

TEST(PaletteXmlReader, NestingDeeperThanAnyPaletteIsRefusedWhereItGoesTooDeep)
{
    const auto nested = [](int depth, bool closed) {
        std::string xml = "<Palette_Data>\n";
        for (int i = 1; i < depth; ++i) xml += "<x>";
        if (closed)
            for (int i = 1; i < depth; ++i) xml += "</x>";
        return xml + (closed ? "</Palette_Data>" : "");
    };
    struct TCase {
        const char* What;
        std::string Xml;
        TPaletteReadStatus Status;
        int Column;
    };
    const TCase cases[] = {
        {"as deep as allowed", nested(kMaxXmlDepth, true), TPaletteReadStatus::Ok, 0},
        {"one deeper", nested(kMaxXmlDepth + 1, true), TPaletteReadStatus::Malformed, 3 * kMaxXmlDepth - 1},
        // A whole file of unclosed elements must neither take memory by the level nor read on.
        {"a million levels, unclosed", nested(1'000'000, false), TPaletteReadStatus::Malformed, 3 * kMaxXmlDepth - 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TPaletteReadResult result;
        Read(c.Xml, &result);
        EXPECT_EQ(result.Status, c.Status);
        if (c.Status == TPaletteReadStatus::Ok) continue;
        EXPECT_EQ(result.Message, "Elements nested too deeply");
        EXPECT_EQ(result.Line, 2);
        EXPECT_EQ(result.Column, c.Column);
    }
}

TEST(PaletteXmlReader, BadColourStopsAndKeepsWhatCameBefore)
{
    const std::string xml = "<Palette_Data>\n"
                            "  <Palete Name=\"one\" Color=\"FFFFFF\"><Color Name=\"a\" Color=\"000001\"/></Palete>\n"
                            "  <Palete Name=\"two\" Color=\"FFFFFF\">\n"
                            "    <Color Name=\"b\" Color=\"000002\"/>\n"
                            "    <Color Name=\"c\" Color=\"12 34\"/>\n"
                            "    <Color Name=\"d\" Color=\"000004\"/>\n"
                            "  </Palete>\n"
                            "  <Palete Name=\"three\"/>\n"
                            "</Palette_Data>\n";
    TPaletteReadResult result;
    const TRecordingSink sink = Read(xml, &result);
    EXPECT_EQ(result.Status, TPaletteReadStatus::BadColor);
    EXPECT_EQ(result.Message, "'$12 34' is not a valid integer value");
    // For a bad colour the description is the message alone, without the place that a malformed
    // file gets, though Line and Column are filled in.
    EXPECT_EQ(result.Describe(), result.Message);
    EXPECT_EQ(result.Line, 5);
    // Four blanks, then <Color Name="c" and Color=" fill columns 5 to 27, so the value starts at
    // 28.
    EXPECT_EQ(result.Column, 28);  // the first character of the value
    // Reading ends at the bad value: colour d is not delivered and page three is never begun.
    ASSERT_EQ(sink.Pages.size(), 2u);
    EXPECT_EQ(sink.Pages[0].Colors.size(), 1u);
    ASSERT_EQ(sink.Pages[1].Colors.size(), 1u);
    EXPECT_EQ(sink.Pages[1].Colors[0].first, "b");
    EXPECT_TRUE(sink.Pages[1].Ended);  // the half-read palette is handed over too

    // A bad page colour stops before that page is made.
    const TRecordingSink second = Read("<R><Palete Name=\"ok\"/><Palete Name=\"bad\" Color=\"\"/></R>", &result);
    EXPECT_EQ(result.Status, TPaletteReadStatus::BadColor);
    EXPECT_EQ(result.Message, "'$' is not a valid integer value");
    EXPECT_EQ(second.Pages.size(), 1u);
}

TEST(PaletteXmlReader, ColourWithoutAColorValueStopsLikeABadValue)
{
    // The three forms show that neither a name, nor the element's own name, nor the way it is
    // closed makes up for a missing Color.
    for (const char* element : {"<Color Name=\"no value\"/>", "<Color/>", "<Other Name=\"x\"></Other>"}) {
        SCOPED_TRACE(element);
        TPaletteReadResult result;
        const TRecordingSink sink =
            Read(std::string("<R>\n<Palete><Color Color=\"1\"/>\n  ") + element + "<Color Color=\"2\"/></Palete></R>",
                 &result);
        EXPECT_EQ(result.Status, TPaletteReadStatus::BadColor);
        EXPECT_EQ(result.Message, kPaletteMissingColorMessage);
        EXPECT_EQ(result.Line, 3);
        // With no value to point at, the place is the element: two blanks, the bracket in column
        // 3, its name in column 4.
        EXPECT_EQ(result.Column, 4);  // the element's name
        ASSERT_EQ(sink.Pages.size(), 1u);
        ASSERT_EQ(sink.Pages[0].Colors.size(), 1u);  // what came before stays
        EXPECT_TRUE(sink.Pages[0].Ended);
    }
}

TEST(PaletteXmlText, OffsetsBecomeLinesAndCharacterColumns)
{
    const std::string text = "ab\r\n한글x\ny";
    struct TCase {
        std::size_t Offset;
        int Line, Column;
    };
    // Offsets count bytes but columns count characters: 한 and 글 take three bytes each, so offset 7
    // is column 2 and offset 10 is column 3. The CR is a character of its line, and the LF ends
    // it. Offset 99 is past the 13 bytes and is taken as the end, just after y.
    const TCase cases[] = {{0, 1, 1}, {2, 1, 3}, {4, 2, 1}, {7, 2, 2}, {10, 2, 3}, {12, 3, 1}, {99, 3, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Offset);
        int line = 0, column = 0;
        OffsetToLineColumn(text, c.Offset, line, column);
        EXPECT_EQ(line, c.Line);
        EXPECT_EQ(column, c.Column);
    }
}

}  // namespace
}  // namespace varnel
