// The palette file read on several threads. The bytes are cut into pieces at a '<' each; a
// piece is read from its cut as if the cut stood where most cuts of a palette file stand,
// between two colours of a palette, without knowing the names of the two elements open
// there. A first pass over all pieces at once checks the markup and counts the colours; the
// pieces are then joined in order, each checked against what the piece before it ended
// with, and a piece whose guess was wrong (a cut inside a comment or a value, or between two
// palettes) is read again on the calling thread from where the piece before it ended. The
// palettes are planned with their exact sizes, and a second pass over all pieces at once
// sets their colours in place. Anything amiss, a fault in the file, a colour that cannot be
// read, a file that changed between the passes, sends the file to the reader on one thread,
// so that every outcome and every place of a fault is that reader's.
#include "palette/palettexmlparallel.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "parallel/parallelfor.h"
#include "palette/palettexmlitem.h"
#include "palette/xmlpullparser.h"

namespace varnel {

namespace {

using TParser = TXmlPullParser;
using TEvent = TXmlPullParser::TEvent;
using TState = TXmlPullParser::TState;

constexpr std::size_t kNoStop = static_cast<std::size_t>(-1);

// Where a reading stands: the parser's state and whether the root has ended (what follows
// it is checked, not read).
struct TPlace {
    TState Parser;
    bool RootDone = false;
};

// The guess a piece starts from: two elements open, the inner one a palette.
TPlace GuessedPlace(std::size_t offset)
{
    TPlace place;
    place.Parser.Offset = offset;
    place.Parser.Depth = kPalettePageDepth;
    place.Parser.SawElement = true;
    return place;
}

bool InPalette(const TPlace& place)
{
    const std::vector<std::string>& open = place.Parser.Open;
    return !place.RootDone && place.Parser.Depth >= kPalettePageDepth &&
           (open.empty() || open[kPalettePageDepth - 1] == kPalettePageElement);
}

// A child of the root begun in a piece.
struct TChildPlan {
    bool IsPalette = false;
    std::optional<std::string> Name;
    TColor Color = clWhite;
    int Colors = 0;
};

// What the first pass learns of a piece.
struct TPieceShape {
    bool Failed = false;
    std::size_t End = 0;  // where it stopped: the first markup at or past the next cut
    TPlace EndPlace;      // Open: only what was opened in the piece when the start was guessed
    std::vector<std::string> ClosedOuter;
    int OpenPaletteColors = 0;  // colours of the palette open at the start
    std::vector<TChildPlan> Children;
};

struct TPiece {
    std::size_t Begin = 0;
    std::size_t StopAt = kNoStop;
    TPlace Start;  // guessed, until the pieces are joined
    bool Guessed = false;
    TPieceShape Shape;
    // Known once joined: the palettes begun before the piece and the colours the one open at
    // its start has before it.
    int PalettesBefore = 0;
    int ColorsBefore = 0;
    int Colors = 0;  // the colours the first pass counted in it
};

// Walks a piece's events: children of the root at the palette depth, colours inside
// palettes, nothing once the root has ended. `visit` has Child(isPalette, attributes) and
// Color(attributes); false from either stops the walk. Returns the event that ended it.
template <typename TVisit>
TEvent Walk(TParser& parser, TPlace& place, TVisit& visit)
{
    bool inPalette = InPalette(place);
    for (;;) {
        const TEvent event = parser.Next();
        if (event == TEvent::Stop || event == TEvent::Done || event == TEvent::Error) return event;
        if (place.RootDone) continue;
        if (event == TEvent::Start) {
            if (parser.Depth() == kPalettePageDepth) {
                inPalette = parser.Name() == kPalettePageElement;  // case-sensitive
                if (!visit.Child(inPalette, FindItemAttributes(parser.Attributes()))) return TEvent::Error;
            } else if (parser.Depth() == kPaletteColorDepth && inPalette) {
                if (!visit.Color(parser.Attributes())) return TEvent::Error;
            }
        } else if (parser.Depth() < kPaletteRootDepth) {
            place.RootDone = true;
        }
    }
}

// The first pass over one piece: the markup checked, the children and colours counted.
class TMeasureVisit {
public:
    explicit TMeasureVisit(TPieceShape& shape) : FShape(shape) {}

    bool Child(bool isPalette, const TItemAttributes& attributes)
    {
        TChildPlan& child = FShape.Children.emplace_back();
        child.IsPalette = isPalette;
        if (!isPalette) return true;
        if (attributes.Name) child.Name.emplace(FDecoder.Text(*attributes.Name));
        return !attributes.Color || ParseItemColor(FDecoder.Text(*attributes.Color), child.Color);
    }

    bool Color(const std::vector<TParser::TAttribute>&)
    {
        ++(FShape.Children.empty() ? FShape.OpenPaletteColors : FShape.Children.back().Colors);
        return true;
    }

private:
    TPieceShape& FShape;
    TItemDecoder FDecoder;
};

// A window no larger than the piece and a little beyond it, where it stops: a small piece
// reads no more than it needs (the window grows for a larger construct).
std::size_t WindowFor(const TByteRange& bytes, const TPiece& piece, std::size_t windowBytes)
{
    constexpr std::size_t kBeyond = 4096;
    const std::size_t end = std::min(piece.StopAt, bytes.Size());
    const std::size_t begin = std::min(piece.Start.Parser.Offset, end);
    return std::min(windowBytes, end - begin + kBeyond);
}

void Measure(const TByteRange& bytes, TPiece& piece, std::size_t windowBytes)
{
    TPieceShape shape;
    TByteRangeSource source(bytes, piece.Start.Parser.Offset);
    TParser parser(source, piece.Start.Parser, piece.StopAt, WindowFor(bytes, piece, windowBytes));
    TPlace place = piece.Start;
    TMeasureVisit visit(shape);
    const TEvent event = Walk(parser, place, visit);
    shape.Failed = !(event == TEvent::Stop || (event == TEvent::Done && piece.StopAt == kNoStop));
    if (event == TEvent::Stop) {
        shape.End = parser.StopOffset();
        place.Parser = parser.State();
    }
    shape.EndPlace = place;
    shape.ClosedOuter = parser.ClosedOuter();
    piece.Shape = std::move(shape);
}

// The second pass over one piece: its colours set in their palettes.
class TFillVisit {
public:
    TFillVisit(const TPiece& piece, const std::vector<int>& sizes, const std::vector<TChildPlan>& palettes,
               TPaletteXmlParallelSink& sink)
        : FSizes(sizes), FPalettes(palettes), FSink(sink), FPalette(piece.PalettesBefore - 1),
          FIndex(piece.ColorsBefore)
    {
    }

    bool Child(bool isPalette, const TItemAttributes& attributes)
    {
        if (!isPalette) return true;
        ++FPalette;
        FIndex = 0;
        // The palette must be the one planned from the first pass: bytes rewritten in place
        // between the passes would give one file's palettes the other's colours.
        return FPalette < static_cast<int>(FPalettes.size()) && AsPlanned(FPalettes[FPalette], attributes);
    }

    bool Color(const std::vector<TParser::TAttribute>& raw)
    {
        // Past what the first pass counted: the file changed meanwhile.
        if (FPalette < 0 || FPalette >= static_cast<int>(FSizes.size()) || FIndex >= FSizes[FPalette]) return false;
        const TItemAttributes attributes = FindItemAttributes(raw);
        TColor color = clWhite;
        if (!attributes.Color || !ParseItemColor(FDecoder.Text(*attributes.Color), color)) return false;
        const std::optional<TColorSource> source = FDecoder.Source(attributes);
        FSink.SetColor(FPalette, FIndex++, attributes.Name ? FDecoder.Text(*attributes.Name) : std::string_view(),
                       color, source ? &*source : nullptr);
        ++FColors;
        return true;
    }

    int Colors() const { return FColors; }

private:
    bool AsPlanned(const TChildPlan& plan, const TItemAttributes& attributes)
    {
        TColor color = clWhite;
        if (attributes.Color && !ParseItemColor(FDecoder.Text(*attributes.Color), color)) return false;
        if (color != plan.Color) return false;
        if (!attributes.Name) return !plan.Name;
        return plan.Name && *plan.Name == FDecoder.Text(*attributes.Name);
    }

    const std::vector<int>& FSizes;
    const std::vector<TChildPlan>& FPalettes;
    TPaletteXmlParallelSink& FSink;
    TItemDecoder FDecoder;
    int FPalette;
    int FIndex;
    int FColors = 0;
};

int ColorsOf(const TPieceShape& shape)
{
    int colors = shape.OpenPaletteColors;
    for (const TChildPlan& child : shape.Children) colors += child.Colors;
    return colors;
}

bool Fill(const TByteRange& bytes, const TPiece& piece, const std::vector<int>& sizes,
          const std::vector<TChildPlan>& palettes, TPaletteXmlParallelSink& sink, std::size_t windowBytes)
{
    if (piece.Start.RootDone) return true;
    TByteRangeSource source(bytes, piece.Start.Parser.Offset);
    TParser parser(source, piece.Start.Parser, piece.StopAt, WindowFor(bytes, piece, windowBytes));
    TPlace place = piece.Start;
    TFillVisit visit(piece, sizes, palettes, sink);
    const TEvent event = Walk(parser, place, visit);
    return (event == TEvent::Stop || event == TEvent::Done) && visit.Colors() == piece.Colors;
}

// The offset of the first '<' at or past `from`, or the size.
std::size_t NextMarkup(const TByteRange& bytes, std::size_t from)
{
    char buffer[4096];
    for (std::size_t at = from; at < bytes.Size();) {
        const long n = bytes.ReadAt(at, buffer, sizeof buffer);
        if (n <= 0) break;
        if (const void* lt = std::memchr(buffer, '<', static_cast<std::size_t>(n)))
            return at + static_cast<std::size_t>(static_cast<const char*>(lt) - buffer);
        at += static_cast<std::size_t>(n);
    }
    return bytes.Size();
}

std::vector<TPiece> CutIntoPieces(const TByteRange& bytes, const TParallelReadLayout& layout)
{
    const std::size_t size = bytes.Size();
    std::size_t count = std::max<std::size_t>(size / std::max<std::size_t>(layout.MinChunkBytes, 1), 1);
    count = std::min(count, layout.MaxChunks > 0 ? layout.MaxChunks : ParallelForThreads());
    std::vector<TPiece> pieces(1);
    for (std::size_t i = 1; i < count; ++i) {
        const std::size_t cut = NextMarkup(bytes, size / count * i);
        if (cut >= size || cut <= pieces.back().Begin) continue;
        pieces.back().StopAt = cut;
        TPiece& piece = pieces.emplace_back();
        piece.Begin = cut;
        piece.Start = GuessedPlace(cut);
        piece.Guessed = true;
    }
    return pieces;
}

// Whether the place a piece ended at is the one the next piece guessed.
bool GuessHolds(const TPiece& piece, const TPlace& truth)
{
    const std::vector<std::string>& open = truth.Parser.Open;
    if (piece.Shape.Failed || truth.RootDone || truth.Parser.Text || truth.Parser.Depth != kPalettePageDepth ||
        open.size() != static_cast<std::size_t>(kPalettePageDepth) ||
        open[kPalettePageDepth - 1] != kPalettePageElement)
        return false;
    const std::vector<std::string>& closed = piece.Shape.ClosedOuter;
    for (std::size_t k = 0; k < closed.size(); ++k)
        if (closed[k] != open[open.size() - 1 - k]) return false;
    return true;
}

// The place after a piece whose start was guessed right: what it closed of the open
// elements gone, what it opened added.
TPlace PlaceAfterGuess(const TPiece& piece, const TPlace& truth)
{
    TPlace after = piece.Shape.EndPlace;
    std::vector<std::string> open(truth.Parser.Open.begin(),
                                  truth.Parser.Open.end() - static_cast<long>(piece.Shape.ClosedOuter.size()));
    open.insert(open.end(), after.Parser.Open.begin(), after.Parser.Open.end());
    after.Parser.Open = std::move(open);
    after.Parser.Offset = piece.Shape.End;
    return after;
}

// The pieces joined in order; false where the file must be read on one thread. Plans the
// palettes: their sizes into `sizes`, their names and colours into `children`.
bool Join(const TByteRange& bytes, std::vector<TPiece>& pieces, std::vector<TChildPlan>& children,
          std::vector<int>& sizes, std::size_t windowBytes)
{
    TPlace place;  // at the very start
    std::size_t at = 0;
    for (TPiece& piece : pieces) {
        if (piece.Begin != at || (piece.Guessed && !GuessHolds(piece, place))) {
            // Read again from where the piece before ended, knowing what is open there.
            piece.Begin = at;
            piece.Start = place;
            piece.Start.Parser.Offset = at;
            piece.Guessed = false;
            Measure(bytes, piece, windowBytes);
        }
        if (piece.Shape.Failed) return false;
        piece.Start = place;
        piece.Start.Parser.Offset = piece.Begin;
        piece.PalettesBefore = static_cast<int>(sizes.size());
        piece.ColorsBefore = sizes.empty() ? 0 : sizes.back();
        piece.Colors = ColorsOf(piece.Shape);
        if (InPalette(place) && !sizes.empty() && !children.empty() && children.back().IsPalette)
            sizes.back() += piece.Shape.OpenPaletteColors;
        for (TChildPlan& child : piece.Shape.Children) {
            if (child.IsPalette) sizes.push_back(child.Colors);
            children.push_back(std::move(child));
        }
        piece.Shape.Children.clear();
        place = piece.Guessed ? PlaceAfterGuess(piece, place) : piece.Shape.EndPlace;
        at = piece.Shape.End;
    }
    return true;
}

}  // namespace

TPaletteReadResult ReadPaletteXmlInParallel(const TByteRange& bytes, TByteSource& again, TPaletteXmlParallelSink& sink,
                                            const TParallelReadLayout& layout)
{
    std::vector<TPiece> pieces = CutIntoPieces(bytes, layout);
    if (pieces.size() < 2) return ReadPaletteXml(again, sink, layout.WindowBytes);

    ParallelFor(pieces.size(), 1, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) Measure(bytes, pieces[i], layout.WindowBytes);
    });
    std::vector<TChildPlan> children;
    std::vector<int> sizes;
    if (!Join(bytes, pieces, children, sizes, layout.WindowBytes)) {
        again.Rewind();
        return ReadPaletteXml(again, sink, layout.WindowBytes);
    }

    TPaletteReadResult result;
    const int childCount = static_cast<int>(children.size());
    sink.BeginDocument(childCount);
    std::vector<TChildPlan> palettes;  // as planned, for the second pass to check
    for (int i = 0; i < childCount; ++i) {
        sink.RootChildProgress(i + 1, childCount);
        if (!children[i].IsPalette) continue;
        const int colors = sizes[palettes.size()];
        sink.PlanPalette(children[i].Name, children[i].Color, colors);
        result.Colors += colors;
        palettes.push_back(std::move(children[i]));
    }
    result.Pages = static_cast<int>(palettes.size());

    std::atomic<bool> filled = true;
    ParallelFor(pieces.size(), 1, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            if (!Fill(bytes, pieces[i], sizes, palettes, sink, layout.WindowBytes)) filled = false;
    });
    sink.EndPlan(filled);
    if (!filled) {
        again.Rewind();
        return ReadPaletteXml(again, sink, layout.WindowBytes);
    }
    return result;
}

}  // namespace varnel
