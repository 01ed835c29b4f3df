// The streaming reader against the reference, pugixml's tree walked as the program did before:
// the same palettes, colours, names, progress and errors, over a table of what lenient
// reading must take and refuse, and over every kept fuzz input. The reader on several threads
// against the streaming reader, over the same inputs cut at every '<'.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "io/filesource.h"
#include "palette/palettexml.h"
#include "palette/palettexmlparallel.h"
#include "support/chunksource.h"
#include "support/palettedocumentrecorder.h"
#include "support/palettexmlrecorder.h"
#include "support/pugipalettereader.h"

namespace varnel::test {
namespace {

struct TBothReads {
    TPaletteReadResult Ours, Reference;
    TPaletteXmlRecorder OursSeen, ReferenceSeen;
};

TBothReads ReadBoth(std::string_view bytes)
{
    TBothReads both;
    both.Ours = ReadPaletteXml(bytes, both.OursSeen);
    both.Reference = ReadPaletteXmlWithPugixml(bytes, both.ReferenceSeen);
    return both;
}

// Same document and same outcome. The place of a fault is compared where `exactPlace`.
void ExpectSameRead(std::string_view bytes, bool exactPlace)
{
    const TBothReads both = ReadBoth(bytes);
    EXPECT_EQ(both.Ours.Status, both.Reference.Status) << both.Ours.Describe() << " / " << both.Reference.Describe();
    EXPECT_EQ(both.Ours.Message, both.Reference.Message);
    if (exactPlace) {
        EXPECT_EQ(both.Ours.Offset, both.Reference.Offset);
    }
    EXPECT_EQ(both.Ours.Pages, both.Reference.Pages);
    EXPECT_EQ(both.Ours.Colors, both.Reference.Colors);
    EXPECT_EQ(both.OursSeen.Lines, both.ReferenceSeen.Lines);
}

const char* const kLenientCases[] = {
    // What the program writes, and what other writers of the format do.
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Palette_Data>\r\n  <Palete Name=\"팔레트\" Color=\"F0F0F0\">\r\n"
    "    <Color Name=\"하늘색\" Color=\"87CEEB\"/>\r\n  </Palete>\r\n  <Palete Name=\"e\" Color=\"000000\"/>\r\n</Palette_Data>\r\n",
    "\xEF\xBB\xBF<Palette_Data><Palete Name='single' Color='abc'><Color Name='x' Color='1'></Color></Palete></Palette_Data>",
    "<R><Palete Name=\"A & B <c> ' &unknown; &#65;&#x42;&#x;&#;&#X43;&#12 &amp\" Color=\"&#x46;F\"><Color Color=\"0\"/></Palete></R>",
    "<R>\n<Palete\n  Name = \"spaced\"\tColor\n=\n'00FF00' ><Color Color=\"1\" Name=\"after\" Name=\"second\" Color=\"2\" /></Palete >\n</R >",
    "<R><Palete Name=\"tab\there\r\nline\" Color=\"0\"><Color Name=\"&#9;&#10;&#13;\" Color=\"0\"/></Palete></R>",
    // Source forms: taken, or dropped with the colour kept, alike in both.
    "<R><Palete Name=\"src\"><Color Name=\"a\" Color=\"C4082F\" Model=\"CMYK\" Values=\"0.05 0.96 0.8 0.22\" Type=\"spot\"/>"
    "<Color Name=\"b\" Color=\"1\" Type='global' Values='0.734 -1.7 0.4' Model='lab'/>"
    "<Color Color=\"2\" Model=\"&#71;ray\" Values=\"&#9;0.5&#10;\" Type=\"&#110;ormal\"/>"
    "<Color Color=\"3\" Model=\"Gray\" Values=\"0.25\" Model=\"CMYK\" Values=\"0 0 0 0\" Type=\"spot\" Type=\"x\"/></Palete></R>",
    "<R><Palete Name=\"dropped\" Model=\"Gray\" Values=\"1\"><Color Color=\"1\" Model=\"XYZ\" Values=\"0 0 0\"/>"
    "<Color Color=\"2\" Model=\"CMYK\" Values=\"0 0 0\"/><Color Color=\"3\" Model=\"RGB\" Values=\"a b c\"/>"
    "<Color Color=\"4\" Model=\"Lab\" Values=\"0.5 200 0\"/><Color Color=\"5\" Model=\"Gray\" Values=\"1\" Type=\"process\"/>"
    "<Color Color=\"6\" Model=\"Gray\"/><Color Color=\"7\" Values=\"1\"/><Color Color=\"8\" Model=\"Gray\" Values=\"nan\"/>"
    "<Color Color=\"9\" Model=\"\xC3\" Values=\"1\"/><Color Color=\"A\" Model=\"Gray\" Values=\"&#0;1\"/>"
    "<Color Color=\"B\" Model=\"RGB\" Values=\"1 1 1\x01\"/><Color Color=\"C\" Model=\"HSB\" Values=\"360 1 1e-45\"/></Palete></R>",
    "<R><Palete><Color Color=\"1\" Model=\"Gray\" Values=\"0.5\"/><Color Color=\"zz\" Model=\"Gray\" Values=\"0.5\"/></Palete></R>",
    // Markup that is skipped, wherever it stands.
    "<?xml version=\"1.0\"?><!-- c --><!DOCTYPE R [<!ELEMENT R ANY><!ATTLIST R a CDATA \"x>y\"><!-- > --><?pi > ?>"
    "<![IGNORE[ <![ > ]]> ]]>]><?pi?><R><!-- in --><![CDATA[ <Palete/> ]]><?pi <Palete/> ?>text &amp; more"
    "<Palete Name=\"p\"><!----><Color Color=\"3\"><x><y/></x>text</Color><?q?></Palete></R><!-- after -->tail text",
    "<R><palete Name=\"lower\"/><Other><Color Color=\"1\"/></Other><Palete/><Palete><Anything Color=\"F\"/></Palete></R>",
    "<R/><Second><Palete Name=\"not read\"/></Second>",
    "<a:b.c-d_e><Palete Name=\"ns\"><Color Color=\"12345678\"/><Color Color=\"ABCDEF\"/></Palete></a:b.c-d_e>",
    "<R><Palete Name=\"\xFF\" Color=\"0\"><Color Name=\"\xC3\" Color=\"0\"/><Color Name=\"raw\x01\x1F\" Color=\"0\"/></Palete></R>",
    // Stops with what came before kept.
    "<R><Palete Name=\"one\"><Color Color=\"1\"/><Color Color=\"12 34\"/><Color Color=\"2\"/></Palete></R>",
    "<R><Palete Name=\"one\"/><Palete Name=\"bad\" Color=\"\"/></R>",
    "<R><Palete><Color Color=\"123456789\"/></Palete></R>",
    "<R><Palete><Color Color=\"1\"/><Color Name=\"no value\"/></Palete></R>",
    // Not well-formed.
    "",
    "   \r\n",
    "text only",
    "<!-- only a comment -->",
    "<R>",
    "<R><Palete></R>",
    "<R></S>",
    "</R>",
    "<R/></R>",
    "<R a=b/>",
    "<R a=\"1\"b=\"2\"/>",
    "<R a/>",
    "<R a=\"1\"",
    "<R a=\"1",
    "<R/",
    "<R / >",
    "<R",
    "<>",
    "< R/>",
    "<1R/>",
    "<R><!DOCTYPE x></R>",
    "<!-x --><R/>",
    "<!-- never closed <R/>",
    "<![CDAT[x]]><R/>",
    "<![CDATA[ never closed <R/>",
    "<!DOCTYPE R [ <!ELEMENT R ANY> <R/>",
    "<!DOCTYPE R \"never closed><R/>",
    "<!DOCTYPE R <x> ><R/>",
    "<!other><R/>",
    "<?><R/>",
    "<?pi never closed <R/>",
    "<?",
    "<R/><",
    "<R></R",
    "<R></R x>",
    "<R>\n<Palete Name=\"a\" Color=\"FFFFFF\">\n  </Palet>\n</R>\n",
    "<R%/>",
    "<R x%/>",
    "<R x %/>",
    "<R><",
    "<R> x <",
    "<R> x <P",
    "<R>  <P",
    "x <P",
    // Cut at the last byte, which the tree reader read as the end of the text: where each
    // fault is told depends on it.
    "<R/><P Nt",
    "<R/><P N ",
    "<R/><P N",
    "<R/><P N =",
    "<R N=",
    "<R N=\"a\"x",
    "<R x",
    "<R></",
    "<R></Rx",
    "<R/></",
    "<!DOCTYPE x <!",
    "<!DOCTYPE x <?",
    "<!DOCTYPE x <!--",
    "<R/><!-",
    "<R/><![",
    "<R/><?",
    "\xEF\xBB\xBF",
    "\xEF\xBB\xBF<",
    "<",
};

TEST(PaletteXmlReference, LenientReadingMatchesTheTreeReader)
{
    for (const char* xml : kLenientCases) {
        SCOPED_TRACE(xml);
        ExpectSameRead(xml, true);
    }
}

// Names, blanks and values are scanned many bytes at once: whatever byte stands at whatever
// place of a long attribute name, element name, value or run of blanks, the reading must
// come out as the tree reader's, faults and their places too.
TEST(PaletteXmlReference, EveryByteAnywhereInALongRunReadsAsTheTreeReader)
{
    const auto with = [](std::string text, std::size_t at, char byte) {
        text[at] = byte;
        return text;
    };
    for (int b = 1; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        for (std::size_t at = 0; at < 20; ++at) {
            SCOPED_TRACE(testing::Message() << "byte " << b << " at " << at);
            const std::string longName(20, 'n');
            const std::string blanks(20, ' ');
            const std::string value(20, 'v');
            ExpectSameRead(
                "<R><Palete Name=\"p\"><Color " + with(longName, at, byte) + "=\"x\" Color=\"1\"/></Palete></R>", true);
            ExpectSameRead("<R><Palete Name=\"p\"><Col" + with(longName, at, byte) + " Color=\"1\"/></Palete></R>",
                           true);
            ExpectSameRead("<R><Palete Name=\"" + with(value, at, byte) + "\" Color=\"FF\"/></R>", true);
            ExpectSameRead("<R>\r\n" + with(blanks, at, byte) + "<Palete/>" + with(blanks, at, byte) + "</R>", true);
        }
    }
}

std::vector<std::pair<std::string, std::string>> KeptFuzzInputs()
{
    std::vector<std::pair<std::string, std::string>> inputs;
    const std::filesystem::path folder =
        std::filesystem::path(VARNEL_SOURCE_DIR) / "fuzz" / "corpus" / "palettexml_fuzz";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        inputs.emplace_back(entry.path().filename().string(), bytes.str());
    }
    return inputs;
}

TEST(PaletteXmlReference, KeptFuzzInputsMatchTheTreeReader)
{
    int compared = 0;
    for (const auto& [name, bytes] : KeptFuzzInputs()) {
        if (HoldsWhatPugixmlCannotDecode(bytes)) continue;
        SCOPED_TRACE(name);
        ExpectSameRead(bytes, false);
        ++compared;
    }
    EXPECT_GE(compared, 100);
}

// Read a window at a time, from a source that hands out few bytes per read, every construct
// is cut somewhere: the reading must come out as over the whole bytes, faults and places too.
TEST(PaletteXmlReference, ReadingInSmallWindowsMatchesReadingTheWholeBytes)
{
    std::vector<std::pair<std::string, std::string>> inputs = KeptFuzzInputs();
    for (const char* xml : kLenientCases) inputs.emplace_back(xml, xml);
    for (const auto& [name, bytes] : inputs) {
        TPaletteXmlRecorder whole;
        const TPaletteReadResult wholeRead = ReadPaletteXml(bytes, whole);
        for (const auto& [window, chunk] : {std::pair<std::size_t, std::size_t>{8, 1}, {13, 5}, {64, 1000}}) {
            SCOPED_TRACE(name + " window " + std::to_string(window) + " chunk " + std::to_string(chunk));
            TChunkSource source(bytes, chunk);
            TPaletteXmlRecorder windowed;
            const TPaletteReadResult read = ReadPaletteXml(source, windowed, window);
            EXPECT_EQ(windowed.Lines, whole.Lines);
            EXPECT_EQ(read.Status, wholeRead.Status);
            EXPECT_EQ(read.Message, wholeRead.Message);
            EXPECT_EQ(read.Offset, wholeRead.Offset);
            EXPECT_EQ(read.Line, wholeRead.Line);
            EXPECT_EQ(read.Column, wholeRead.Column);
        }
    }
}

// Files of the program's own layout and of others, with what a cut may fall into: a comment,
// CDATA and a processing instruction holding markup, values holding '<', elements inside a
// colour, children of the root that are no palette, an empty palette, a second element
// after the root.
std::string ManyPalettes()
{
    std::string xml = "<?xml version=\"1.0\"?>\r\n<!-- <Palete Name=\"in a comment\"> -->\r\n<Palette_Data>\r\n";
    for (int p = 0; p < 4; ++p) {
        xml += "  <Palete Name=\"P" + std::to_string(p) + " <&amp;>\" Color=\"" + std::to_string(p) + "F\">\r\n";
        for (int c = 0; c < 12; ++c) {
            const std::string hex = std::to_string(100000 + p * 100 + c);
            if (c == 3) xml += "    <![CDATA[ <Color Color=\"0\"/> ]]>\r\n";
            if (c == 5) xml += "    <?note <Color Color=\"0\"/> ?>\r\n";
            if (c == 7)
                xml += "    <Color Name='a<b>c' Color='" + hex + "'><x><Color Color=\"1\"/></x></Color>\r\n";
            else if (c == 9)
                xml += "    <Color Color=\"" + hex + "\" Model=\"Gray\" Values=\"0.5\"/>\r\n";
            else
                xml += "    <Color Name=\"C" + std::to_string(c) + "\" Color=\"" + hex + "\"/>\r\n";
        }
        xml += "  </Palete>\r\n";
        if (p == 1) xml += "  <Other><Color Color=\"2\"/></Other>\r\n  <Palete Name=\"empty\"/>\r\n";
    }
    return xml + "</Palette_Data>\r\n<After><Palete Name=\"not read\"><Color Color=\"3\"/></Palete></After>\r\n";
}

struct TParallelCase {
    std::string Name;
    std::string Bytes;
};

std::vector<TParallelCase> ParallelCases()
{
    std::vector<TParallelCase> cases;
    for (const char* xml : kLenientCases) cases.push_back({xml, xml});
    for (auto& [name, bytes] : KeptFuzzInputs()) cases.push_back({name, std::move(bytes)});
    const std::string many = ManyPalettes();
    const std::size_t lastEnd = many.rfind("</Palete>\r\n</Palette_Data>");  // of the root's last palette
    const std::size_t firstEnd = many.find("</Palete>");
    cases.push_back({"many palettes", many});
    cases.push_back({"a bad colour late", std::string(many).insert(lastEnd, "<Color Color=\"x\"/>")});
    cases.push_back({"a colour without its value", std::string(many).insert(firstEnd, "<Color/>")});
    cases.push_back({"mismatched late", std::string(many).replace(lastEnd, 9, "</Palet>")});
    cases.push_back({"cut short", many.substr(0, many.size() / 2)});
    return cases;
}

void ExpectSameOutcome(const TPaletteReadResult& read, const TPaletteReadResult& expected)
{
    EXPECT_EQ(read.Status, expected.Status);
    EXPECT_EQ(read.Message, expected.Message);
    EXPECT_EQ(read.Offset, expected.Offset);
    EXPECT_EQ(read.Line, expected.Line);
    EXPECT_EQ(read.Column, expected.Column);
    EXPECT_EQ(read.Pages, expected.Pages);
    EXPECT_EQ(read.Colors, expected.Colors);
}

// Cut into two or five pieces, or at every '<' with windows of a few bytes, every input must
// come out as the reader on one thread reads it: the same palettes, colours and outcome.
TEST(PaletteXmlParallel, ReadingInPiecesMatchesReadingOnOneThread)
{
    for (const TParallelCase& input : ParallelCases()) {
        TPaletteDocumentRecorder whole;
        const TPaletteReadResult wholeRead = ReadPaletteXml(input.Bytes, whole);
        for (const TParallelReadLayout layout : {TParallelReadLayout{1, 2, 64}, TParallelReadLayout{1, 5, 16},
                                                 TParallelReadLayout{1, input.Bytes.size(), 8}}) {
            SCOPED_TRACE(input.Name + " pieces " + std::to_string(layout.MaxChunks));
            const TMemoryRange range(input.Bytes);
            TChunkSource again(input.Bytes, 7);
            TPaletteDocumentRecorder pieces;
            const TPaletteReadResult read = ReadPaletteXmlInParallel(range, again, pieces, layout);
            ExpectSameOutcome(read, wholeRead);
            EXPECT_EQ(pieces.Lines(), whole.Lines());
        }
    }
}

// A well-formed file is read in pieces however it is cut, the pieces whose start was guessed
// wrong read again, and not handed whole to the reader on one thread.
TEST(PaletteXmlParallel, AGoodFileIsPlannedAndFilledWhereverItIsCut)
{
    const std::string xml = ManyPalettes();
    for (std::size_t pieces = 2; pieces <= xml.size(); pieces += 37) {
        SCOPED_TRACE(pieces);
        const TMemoryRange range(xml);
        TChunkSource again(xml, 1 << 20);
        TPaletteDocumentRecorder recorder;
        const TPaletteReadResult read = ReadPaletteXmlInParallel(range, again, recorder, {1, pieces, 32});
        EXPECT_TRUE(read.Ok()) << read.Describe();
        EXPECT_EQ(read.Pages, 5);
        EXPECT_EQ(read.Colors, 48);
        EXPECT_EQ(recorder.Plans, 1);
    }
}

// Bytes that change once the palettes are planned, as a file another program writes while it
// is opened: the plan is voided and the new bytes read on one thread.
class TChangingRange : public TByteRange {
public:
    TChangingRange(std::string before, std::string after) : FBefore(std::move(before)), FAfter(std::move(after)) {}
    std::size_t Size() const override { return Bytes().size(); }
    long ReadAt(std::size_t offset, char* buffer, std::size_t size) const override
    {
        return TMemoryRange(Bytes()).ReadAt(offset, buffer, size);
    }
    const std::string& Bytes() const { return FChanged ? FAfter : FBefore; }
    void Change() { FChanged = true; }

private:
    std::string FBefore, FAfter;
    bool FChanged = false;
};

class TChangingRecorder : public TPaletteDocumentRecorder {
public:
    explicit TChangingRecorder(TChangingRange& range) : FRange(range) {}
    void PlanPalette(std::optional<std::string_view> name, TColor color, int colorCount) override
    {
        FRange.Change();
        TPaletteDocumentRecorder::PlanPalette(name, color, colorCount);
    }

private:
    TChangingRange& FRange;
};

TEST(PaletteXmlParallel, AFileThatChangesBetweenThePassesIsReadAgainOnOneThread)
{
    const std::string before = ManyPalettes();
    const auto at = before.find("<Color Name=\"C2\"");
    const struct {
        const char* Name;
        std::string After;
    } kChanges[] = {
        {"one colour more", before.substr(0, at) + "<Color Color=\"ABCDEF\"/>" + before.substr(at)},
        {"one colour less", before.substr(0, at) + before.substr(before.find("/>", at) + 2)},
        {"a colour spoilt",
         before.substr(0, at) + "<Color Color=\"nope\"/>" + before.substr(before.find("/>", at) + 2)},
        // Rewritten in place, byte for byte as long: the palettes planned from the bytes before
        // must not be shown with the colours of the bytes after.
        {"a palette renamed", std::string(before).replace(before.find("Name=\"P2 "), 9, "Name=\"Q2 ")},
        {"a palette's colour changed", std::string(before).replace(before.find("Color=\"2F\""), 10, "Color=\"3E\"")},
    };
    for (const auto& change : kChanges) {
        SCOPED_TRACE(change.Name);
        TChangingRange range(before, change.After);
        TByteRangeSource again(range, 0);
        TChangingRecorder changing(range);
        const TPaletteReadResult read = ReadPaletteXmlInParallel(range, again, changing, {1, 9, 64});
        TPaletteDocumentRecorder fresh;
        ExpectSameOutcome(read, ReadPaletteXml(change.After, fresh));
        EXPECT_EQ(changing.Lines(), fresh.Lines());
    }
}

// From a file on disk, read at offsets by several threads at once.
TEST(PaletteXmlParallel, AFileIsReadInPiecesAtItsOffsets)
{
    const std::string xml = ManyPalettes();
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "pieces.xml";
    std::ofstream(path, std::ios::binary) << xml;
    TFileError error;
    const std::unique_ptr<TFileSource> file = TFileSource::Open(path.string(), error);
    ASSERT_TRUE(file) << error.Message;
    TPaletteDocumentRecorder pieces, whole;
    const TPaletteReadResult read = ReadPaletteXmlInParallel(*file, *file, pieces, {64, 0, 256});
    EXPECT_TRUE(read.Ok()) << read.Describe();
    ReadPaletteXml(xml, whole);
    EXPECT_EQ(pieces.Lines(), whole.Lines());
    EXPECT_EQ(pieces.Plans, 1);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace varnel::test
