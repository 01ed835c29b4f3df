#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "history/editchange.h"

namespace varnel {

// What a step of the history did, for the captions of Undo and Redo.
// clang-format off
enum class TStepKind : std::uint8_t {
    AddColors, DeleteColors, PasteColors, MoveColors, Rename, Recolor, DeleteDuplicates, WebColors,
    AddPalette, DeletePalette, RenamePalette, PaletteBackground, MovePalette, Import, Sort, Reorder,
};
// clang-format on

struct TStepLabel {
    TStepKind Kind = TStepKind::AddColors;
    int Count = 0;  // the colours concerned, where the caption names them
};

// One step of the history: the changes one command made, taken back and made again together.
class TEditStep {
public:
    explicit TEditStep(TStepLabel label) : FLabel(label) {}

    const TStepLabel& Label() const { return FLabel; }
    bool Empty() const { return FChanges.empty(); }
    void Add(std::unique_ptr<TEditChange> change);
    // Puts a change ahead of those added so far: it is taken back last and made first.
    void AddFirst(std::unique_ptr<TEditChange> change);
    // Takes back every change, the last first; false when one did not fit the document, and
    // then the changes taken back are made again, so the document is as it was.
    bool Undo(TPaletteDocument& document);
    // Makes every change again, the first first; false and nothing changed as for Undo.
    bool Redo(TPaletteDocument& document);
    // What to show after Undo (undone) or Redo: the first change in the order just run that
    // has items to select, else the last change run.
    TEditFocus Focus(bool undone, std::vector<int>& scratch) const;
    // The heap the step holds, as of the last Add, Undo or Redo.
    std::size_t Bytes() const { return FBytes; }

private:
    void Measure();

    TStepLabel FLabel;
    std::vector<std::unique_ptr<TEditChange>> FChanges;
    std::size_t FBytes = 0;
};

}  // namespace varnel
