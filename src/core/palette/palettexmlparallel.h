#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "io/bytesource.h"
#include "palette/palettexml.h"

namespace varnel {

// A sink that also takes a file's colours from several threads at once. A file read so is
// told as: BeginDocument; for each child of the root in order, RootChildProgress and, for a
// palette, PlanPalette; then SetColor once for every colour, in no order, from several
// threads; then EndPlan(true). Where the file turns out damaged (or changed while it was
// read), EndPlan(false) voids what was planned and the file is read once more on one thread
// through the calls of TPaletteXmlSink alone, for the outcome and the place of the fault
// that reader gives.
class TPaletteXmlParallelSink : public TPaletteXmlSink {
public:
    virtual void PlanPalette(std::optional<std::string_view> name, TColor color, int colorCount) = 0;
    // Colour `index` of planned palette `palette`, both counted from 0.
    virtual void SetColor(int palette, int index, std::string_view name, TColor color, const TColorSource* source) = 0;
    virtual void EndPlan(bool complete) = 0;
};

// How a file is cut for the threads.
struct TParallelReadLayout {
    // The least bytes one thread takes: below it, starting the thread costs what it saves.
    std::size_t MinChunkBytes = std::size_t{1} << 16;
    // The most pieces; 0: as many as ParallelFor runs at once. More pieces than threads are
    // read a few to a thread.
    std::size_t MaxChunks = 0;
    std::size_t WindowBytes = kPaletteReadWindow;
};

// Reads a palette file on several threads, each a piece of the bytes, with the outcome of
// ReadPaletteXml. `again` is the same bytes as a source, for the reading on one thread.
TPaletteReadResult ReadPaletteXmlInParallel(const TByteRange& bytes, TByteSource& again, TPaletteXmlParallelSink& sink,
                                            const TParallelReadLayout& layout = {});

}  // namespace varnel
