// Palette-file reader on arbitrary bytes. Whatever it reads, written out by the program's
// writer and read again, must be the same palettes, colours, names and source forms: what a user opened
// and saved must not change or vanish. Read in small windows from a source that hands out
// a few bytes at a time, it must see the same as over the whole bytes; read on several threads
// in pieces cut at many a '<', the same document and outcome; and it must read what pugixml's
// tree reader read, wherever pugixml can decode the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "palette/palettedocument.h"
#include "palette/palettexml.h"
#include "palette/palettexmlparallel.h"
#include "support/chunksource.h"
#include "support/palettedocumentrecorder.h"
#include "support/palettexmlrecorder.h"
#include "support/pugipalettereader.h"

namespace {

using namespace varnel;

class TDocumentSink : public TPaletteXmlSink {
public:
    TPaletteDocument Document;

    void BeginDocument(int) override {}
    void RootChildProgress(int position, int count) override
    {
        if (position < 1 || position > count) std::abort();
    }
    void BeginPalette(std::optional<std::string_view> name, TColor color, int) override
    {
        FPage = &Document.AddPage(std::string(name.value_or("")), color);
    }
    void AddColor(std::string_view name, TColor color, const TColorSource* source) override
    {
        if (!FPage) std::abort();
        FPage->Append({std::string(name), color, clNoFrame, source ? TColorSourceRef(*source) : TColorSourceRef()});
    }
    void ColorProgress(int done, int count) override
    {
        if (done < 0 || done > count) std::abort();
    }
    void EndPalette() override { FPage = nullptr; }

private:
    TPalettePage* FPage = nullptr;
};

bool SameDocument(const TPaletteDocument& a, const TPaletteDocument& b)
{
    if (a.PageCount() != b.PageCount()) return false;
    for (int p = 0; p < a.PageCount(); ++p) {
        const TPalettePage& x = a.Page(p);
        const TPalettePage& y = b.Page(p);
        if (x.Caption() != y.Caption() || x.Background() != y.Background() || x.Count() != y.Count()) return false;
        for (int i = 0; i < x.Count(); ++i)
            if (x.Item(i).Name != y.Item(i).Name || x.Item(i).Color != y.Item(i).Color ||
                !(x.Item(i).Source == y.Item(i).Source))
                return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TDocumentSink first;
    const TPaletteReadResult read = ReadPaletteXml(bytes, first);
    if (read.Offset > size) std::abort();
    if (read.Status == TPaletteReadStatus::Malformed && first.Document.PageCount() != 0) std::abort();

    test::TPaletteXmlRecorder whole;
    const TPaletteReadResult wholeRead = ReadPaletteXml(bytes, whole);
    test::TChunkSource source(bytes, 1 + size % 7);
    test::TPaletteXmlRecorder windowed;
    const TPaletteReadResult windowedRead = ReadPaletteXml(source, windowed, 8 + size % 13);
    if (windowed.Lines != whole.Lines || windowedRead.Status != wholeRead.Status ||
        windowedRead.Message != wholeRead.Message || windowedRead.Offset != wholeRead.Offset ||
        windowedRead.Line != wholeRead.Line || windowedRead.Column != wholeRead.Column)
        std::abort();
    test::TPaletteDocumentRecorder oneThread, pieces;
    const TPaletteReadResult oneThreadRead = ReadPaletteXml(bytes, oneThread);
    const TMemoryRange range(bytes);
    test::TChunkSource again(bytes, 1 + size % 5);
    const TPaletteReadResult piecesRead =
        ReadPaletteXmlInParallel(range, again, pieces, {1, 2 + size % 29, 8 + size % 11});
    if (pieces.Lines() != oneThread.Lines() || piecesRead.Status != oneThreadRead.Status ||
        piecesRead.Message != oneThreadRead.Message || piecesRead.Offset != oneThreadRead.Offset ||
        piecesRead.Line != oneThreadRead.Line || piecesRead.Pages != oneThreadRead.Pages ||
        piecesRead.Colors != oneThreadRead.Colors)
        std::abort();
    if (!test::HoldsWhatPugixmlCannotDecode(bytes)) {
        test::TPaletteXmlRecorder reference;
        const TPaletteReadResult referenceRead = test::ReadPaletteXmlWithPugixml(bytes, reference);
        if (reference.Lines != whole.Lines || referenceRead.Status != wholeRead.Status ||
            referenceRead.Message != wholeRead.Message || referenceRead.Offset != wholeRead.Offset)
            std::abort();
    }

    const std::string written = WritePaletteXml(first.Document, [](TColor c) { return c; });
    TDocumentSink second;
    if (!ReadPaletteXml(written, second).Ok()) std::abort();
    if (!SameDocument(first.Document, second.Document)) std::abort();
    return 0;
}
