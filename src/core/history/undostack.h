#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "history/editstep.h"

namespace varnel {

// The steps of the history in order, how many of them are in effect, and which state of the
// document was saved last. It keeps at most a number of steps and of bytes, dropping the
// oldest; the newest step stays whatever its size, so the last edit can always be taken back.
class TUndoStack {
public:
    static constexpr std::size_t kMaxSteps = 1000;
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

    explicit TUndoStack(std::size_t maxSteps = kMaxSteps, std::size_t maxBytes = kMaxBytes)
        : FMaxSteps(maxSteps), FMaxBytes(maxBytes)
    {
    }

    // Adds a step that is in effect; the steps that could be made again are dropped.
    void Push(std::unique_ptr<TEditStep> step);
    bool CanUndo() const { return FDone > 0; }
    bool CanRedo() const { return FDone < FSteps.size(); }
    // The step Undo or Redo would run; only when CanUndo or CanRedo.
    TEditStep& NextUndo() { return *FSteps[FDone - 1]; }
    TEditStep& NextRedo() { return *FSteps[FDone]; }
    const TEditStep& NextUndo() const { return *FSteps[FDone - 1]; }
    const TEditStep& NextRedo() const { return *FSteps[FDone]; }
    // The next step was taken back or made again (its size may have changed with it).
    void Undone();
    void Redone();
    // Forgets every step; the document as it is counts as saved.
    void Clear();

    // The document as it is now was saved (or opened).
    void MarkSaved() { FSaved = FDone; }
    // Whether the document is as it was saved last, through the steps in effect.
    bool AtSaved() const { return FSaved == FDone; }

    std::size_t Size() const { return FSteps.size(); }
    std::size_t Done() const { return FDone; }
    std::size_t Bytes() const { return FBytes; }

private:
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);

    void Measure();
    void DropOldest();

    std::size_t FMaxSteps;
    std::size_t FMaxBytes;
    std::deque<std::unique_ptr<TEditStep>> FSteps;
    std::size_t FDone = 0;   // steps [0, FDone) are in effect
    std::size_t FSaved = 0;  // FDone when saved; kNever once that state cannot be reached
    std::size_t FBytes = 0;
};

}  // namespace varnel
