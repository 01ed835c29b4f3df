/*
 * Runs a group of changes as one unit, backwards to undo and forwards to redo, and reverses the
 * part already run when one change refuses. The cached size is refreshed after each of these,
 * since a flip can alter what a change holds.
 */
#include "history/editstep.h"

namespace varnel {

void TEditStep::Add(std::unique_ptr<TEditChange> change)
{
    FChanges.push_back(std::move(change));
    Measure();
}

void TEditStep::AddFirst(std::unique_ptr<TEditChange> change)
{
    FChanges.insert(FChanges.begin(), std::move(change));
    Measure();
}

bool TEditStep::Undo(TPaletteDocument& document)
{
    for (std::size_t i = FChanges.size(); i-- > 0;) {
        if (FChanges[i]->Flip(document)) continue;
        // The refusing change altered nothing, so only those after it are flipped again, in their
        // original order.
        for (std::size_t k = i + 1; k < FChanges.size(); ++k) FChanges[k]->Flip(document);
        Measure();
        return false;
    }
    Measure();
    return true;
}

bool TEditStep::Redo(TPaletteDocument& document)
{
    for (std::size_t i = 0; i < FChanges.size(); ++i) {
        if (FChanges[i]->Flip(document)) continue;
        for (std::size_t k = i; k-- > 0;) FChanges[k]->Flip(document);
        Measure();
        return false;
    }
    Measure();
    return true;
}

TEditFocus TEditStep::Focus(bool undone, std::vector<int>& scratch) const
{
    TEditFocus last;
    for (std::size_t n = 0; n < FChanges.size(); ++n) {
        const std::size_t i = undone ? FChanges.size() - 1 - n : n;
        last = FChanges[i]->Focus(scratch);
        // Returns at once because Items may point into `scratch`, which another Focus call could
        // overwrite.
        if (last.Select && !last.Items.empty()) return last;
    }
    return last;
}

void TEditStep::Measure()
{
    FBytes = sizeof(TEditStep) + FChanges.capacity() * sizeof(void*);
    for (const auto& change : FChanges) FBytes += change->Bytes();
}

}  // namespace varnel
