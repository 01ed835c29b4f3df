// The palette file's reader: two passes of the pull parser over the bytes. The first checks
// that the file is well-formed and counts the palettes' colours, so that nothing is
// delivered from a file that turns out damaged and every palette's items can be sized
// exactly; the second delivers. No tree is built, and read from a source the file is never
// in memory whole.
#include <variant>
#include <vector>

#include "palette/palettexml.h"
#include "palette/palettexmlitem.h"
#include "palette/xmlpullparser.h"

namespace varnel {

namespace {

using TParser = TXmlPullParser;
using TEvent = TXmlPullParser::TEvent;

constexpr int kRootDepth = kPaletteRootDepth;
constexpr int kPageDepth = kPalettePageDepth;
constexpr int kColorDepth = kPaletteColorDepth;

// What the first pass learns: the root's element children and, for each `Palete` among
// them in order, its element children.
struct TShape {
    int RootChildren = 0;
    std::vector<int> PageColors;
};

// The first pass: well-formed or not, and the counts. Only the first element at the top is
// the root; what follows it is checked but not counted.
std::variant<TShape, TPaletteReadResult> Measure(TParser&& parser)
{
    TShape shape;
    bool inPage = false;
    bool rootSeen = false;
    bool rootDone = false;
    for (;;) {
        const TEvent event = parser.Next();
        if (event == TEvent::Done) return shape;
        if (event == TEvent::Error) return MalformedRead(parser);
        if (rootDone) continue;
        if (event == TEvent::Start) {
            rootSeen = true;
            if (parser.Depth() == kPageDepth) {
                ++shape.RootChildren;
                inPage = parser.Name() == kPalettePageElement;  // case-sensitive
                if (inPage) shape.PageColors.push_back(0);
            } else if (parser.Depth() == kColorDepth && inPage) {
                ++shape.PageColors.back();
            }
        } else if (parser.Depth() < kRootDepth && rootSeen) {
            rootDone = true;
        }
    }
}

// The second pass over a file found well-formed: hands the root's children to the sink.
// Should the file have changed since the first pass, what does not fit stops the reading.
class TDeliverer {
public:
    TDeliverer(TParser&& parser, const TShape& shape, TPaletteXmlSink& sink)
        : FParser(std::move(parser)), FShape(shape), FSink(sink)
    {
    }

    TPaletteReadResult Run()
    {
        FSink.BeginDocument(FShape.RootChildren);
        int position = 0;
        std::size_t page = 0;
        for (;;) {
            const TEvent event = FParser.Next();
            if (event == TEvent::Error) return MalformedRead(FParser);
            if (event != TEvent::Start) {
                // The end of the root is all that is left to read of this file.
                if (event != TEvent::End || FParser.Depth() < kRootDepth) return FResult;
                continue;
            }
            if (FParser.Depth() != kPageDepth || position == FShape.RootChildren) continue;
            FSink.RootChildProgress(++position, FShape.RootChildren);
            if (FParser.Name() != kPalettePageElement) continue;
            if (page == FShape.PageColors.size() || !ReadPage(FShape.PageColors[page++])) return FResult;
        }
    }

private:
    // A colour value, false (with the result set) when it is none.
    bool ReadColor(std::string_view raw, TColor& color)
    {
        const std::string_view text = FDecoder.Text(raw);
        if (ParseItemColor(text, color)) return true;
        FResult.Status = TPaletteReadStatus::BadColor;
        FResult.Message = std::get<THexColorError>(HexToColor(text)).Message;
        FResult.Offset = FParser.OffsetOf(raw);
        return false;
    }

    // The page whose start the parser is at, up to its end; false when reading stops in it.
    bool ReadPage(int colorCount)
    {
        const TItemAttributes attributes = FindItemAttributes(FParser.Attributes());
        TColor pageColor = clWhite;
        if (attributes.Color && !ReadColor(*attributes.Color, pageColor)) return false;
        std::optional<std::string_view> name;
        if (attributes.Name) name = FDecoder.Text(*attributes.Name);
        FSink.BeginPalette(name, pageColor, colorCount);
        ++FResult.Pages;
        int done = 0;
        for (;;) {
            const TEvent event = FParser.Next();
            if (event == TEvent::End && FParser.Depth() < kPageDepth) break;
            if (event == TEvent::Error || event == TEvent::Done) {
                FResult = MalformedRead(FParser);
                FSink.EndPalette();
                return false;
            }
            if (event != TEvent::Start || FParser.Depth() != kColorDepth || done == colorCount) continue;
            if (!ReadItem()) {
                FSink.EndPalette();
                return false;
            }
            ++done;
            if (done % kPaletteColorProgressStep == 0 || done == colorCount) FSink.ColorProgress(done, colorCount);
        }
        FSink.EndPalette();
        return true;
    }

    bool ReadItem()
    {
        const TItemAttributes attributes = FindItemAttributes(FParser.Attributes());
        // A colour without its value is a damaged file, not a white colour.
        if (!attributes.Color) {
            FResult.Status = TPaletteReadStatus::BadColor;
            FResult.Message = kPaletteMissingColorMessage;
            FResult.Offset = FParser.NameOffset();
            return false;
        }
        TColor color = clWhite;
        if (!ReadColor(*attributes.Color, color)) return false;
        const std::optional<TColorSource> source = FDecoder.Source(attributes);
        FSink.AddColor(attributes.Name ? FDecoder.Text(*attributes.Name) : std::string_view(), color,
                       source ? &*source : nullptr);
        ++FResult.Colors;
        return true;
    }

    TParser FParser;
    const TShape& FShape;
    TPaletteXmlSink& FSink;
    TPaletteReadResult FResult;
    TItemDecoder FDecoder;
};

}  // namespace

TPaletteReadResult ReadPaletteXml(std::string_view bytes, TPaletteXmlSink& sink)
{
    std::variant<TShape, TPaletteReadResult> measured = Measure(TParser(bytes));
    TPaletteReadResult result = std::holds_alternative<TShape>(measured)
                                    ? TDeliverer(TParser(bytes), std::get<TShape>(measured), sink).Run()
                                    : std::move(std::get<TPaletteReadResult>(measured));
    if (!result.Ok()) OffsetToLineColumn(bytes, result.Offset, result.Line, result.Column);
    return result;
}

TPaletteReadResult ReadPaletteXml(TByteSource& source, TPaletteXmlSink& sink, std::size_t windowBytes)
{
    std::variant<TShape, TPaletteReadResult> measured = Measure(TParser(source, windowBytes));
    TPaletteReadResult result;
    if (std::holds_alternative<TShape>(measured)) {
        source.Rewind();
        result = TDeliverer(TParser(source, windowBytes), std::get<TShape>(measured), sink).Run();
    } else {
        result = std::move(std::get<TPaletteReadResult>(measured));
    }
    if (!result.Ok() && result.Status != TPaletteReadStatus::CannotRead) {
        source.Rewind();
        OffsetToLineColumn(source, result.Offset, result.Line, result.Column);
    }
    return result;
}

}  // namespace varnel
