/*
 * Steps sit oldest first in one deque, split at FDone into those in effect and those taken back.
 * Push, Undone and Redone move that split and then re-measure, which may drop steps from the
 * front.
 */
#include "history/undostack.h"

namespace varnel {

void TUndoStack::Push(std::unique_ptr<TEditStep> step)
{
    // The saved state was among the steps taken back: no step leads there any more.
    if (FSaved != kNever && FSaved > FDone) FSaved = kNever;
    FSteps.erase(FSteps.begin() + static_cast<std::ptrdiff_t>(FDone), FSteps.end());
    FSteps.push_back(std::move(step));
    ++FDone;
    Measure();
}

void TUndoStack::Undone()
{
    --FDone;
    Measure();
}

void TUndoStack::Redone()
{
    ++FDone;
    Measure();
}

void TUndoStack::Clear()
{
    FSteps.clear();
    FDone = 0;
    FSaved = 0;
    FBytes = 0;
}

void TUndoStack::Measure()
{
    FBytes = 0;
    for (const auto& step : FSteps) FBytes += step->Bytes();
    while (FSteps.size() > 1 && (FSteps.size() > FMaxSteps || FBytes > FMaxBytes) && FDone > 0) DropOldest();
}

void TUndoStack::DropOldest()
{
    FBytes -= FSteps.front()->Bytes();
    FSteps.pop_front();
    --FDone;
    // Dropping the front shifts every state down by one: a save at 3 becomes 2, while a save at 0
    // lay before the dropped step and is lost.
    if (FSaved != kNever) FSaved = FSaved == 0 ? kNever : FSaved - 1;
}

}  // namespace varnel
