#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/editstep.h"
#include "history/positions.h"
#include "history/undostack.h"
#include "palette/palettepage.h"

namespace varnel {

class TPaletteDocument;

enum class TCopyCutMode : std::uint8_t { None = 0, Copy = 1, Cut = 2 };

// The record of the last copy or cut: positions in the source page, ascending. Colours and
// names are read from the source when pasting, so the record is only good while the source
// keeps its items at those positions; it goes stale as soon as the source loses any item or
// its items move.
class TCopyCutItems {
public:
    explicit TCopyCutItems(TPaletteDocument& document) : FDocument(document) {}

    // Binds the record to a page, a mode and `count` positions (filled by the caller).
    void Prepare(TPalettePage::TId source, TCopyCutMode mode, int count);
    // Empties the record: no mode, no page, no positions.
    void Clear();
    // The source page while it exists and has lost or moved no item since recording; else null.
    TPalettePage* Source() const;
    // The colour the i-th recorded item has now; black when the record is stale.
    TColor ItemColor(int i) const;
    // The name the i-th recorded item has now; empty when the record is stale.
    std::string ItemName(int i) const;

    TPalettePage::TId SourceId() const { return FSourceId; }
    TCopyCutMode Mode() const { return FMode; }
    int Count() const { return FCount; }
    const std::vector<int>& Indexes() const { return FIndexes; }

private:
    friend class THistory;

    TPaletteDocument& FDocument;
    TPalettePage::TId FSourceId = kNoPage;
    TCopyCutMode FMode = TCopyCutMode::None;
    int FCount = 0;
    std::vector<int> FIndexes;
    std::uint64_t FGeneration = 0;  // the source's removal generation when recorded
};

// What the history needs from the window logic it edits for: the rule that finishes every
// added item, and the window's colour count, focus and scrolling.
class THistoryHost {
public:
    virtual ~THistoryHost() = default;

    // A finished item: a placeholder name gets the default name, the swatch its frame.
    virtual TColorItem MakeNewItem(std::string name, TColor color) const = 0;
    virtual void ShowColorCount(int count) = 0;
    virtual void FocusActiveList() = 0;
    virtual void ScrollToItem(int itemIndex) = 0;
};

// The edit history of the main window: every edit of the document as a step that Undo takes
// back and Redo makes again, the changed flag that follows them, and the last copy or cut.
// The edit functions make the edit and record it. Each is a step of its own labelled
// `label`, unless a TStep is open: then everything recorded until it closes is one step,
// under the label the outermost TStep gave.
class THistory {
public:
    THistory(TPaletteDocument& document, THistoryHost& host);

    // Groups the edits of one command into one step while it lives.
    class TStep {
    public:
        TStep(THistory& history, TStepLabel label);
        ~TStep();
        TStep(const TStep&) = delete;
        TStep& operator=(const TStep&) = delete;

    private:
        THistory& FHistory;
    };

    // --- edits --------------------------------------------------------------------------
    // Puts finished items at `positions` (ascending, their places in the resulting page).
    void InsertItems(TStepLabel label, TPalettePage& page, TPositions positions, std::vector<TColorItem>&& items);
    void AppendItems(TStepLabel label, TPalettePage& page, std::vector<TColorItem>&& items);
    // Takes the items at ascending `positions` out of the page.
    void RemoveItems(TStepLabel label, TPalettePage& page, std::vector<int> positions);
    // Gives the items at ascending `positions` the name, colour and frame of `items`.
    void ChangeItems(TStepLabel label, TPalettePage& page, std::vector<int> positions, std::vector<TColorItem> items);
    // Reorders the page: the new i-th item is the old order[i]-th. An order that is not a
    // permutation of the page's items, or that leaves every item in place, does nothing and
    // answers false.
    bool ReorderItems(TStepLabel label, TPalettePage& page, std::vector<int> order);
    // Records a page just added to the document.
    void PageAdded(TStepLabel label, TPalettePage::TId page);
    // Records pages the open step added, ahead of its other changes, when it has any (an
    // import's new pages with their colours): a page that received nothing leaves the
    // document unchanged, so it makes no step, as it marks nothing changed.
    void PagesAddedInStep(std::span<const TPalettePage::TId> pages);
    // Takes the page at `index` out of the document; Undo puts it back whole.
    void RemovePage(TStepLabel label, int index);
    void SetPageCaption(TStepLabel label, TPalettePage& page, std::string caption);
    void SetPageBackground(TStepLabel label, TPalettePage& page, TColor background);
    void MovePage(TStepLabel label, int from, int to);

    // --- undo and redo ------------------------------------------------------------------
    bool CanUndo() const { return FSteps.CanUndo(); }
    bool CanRedo() const { return FSteps.CanRedo(); }
    std::optional<TStepLabel> UndoLabel() const;
    std::optional<TStepLabel> RedoLabel() const;
    // Takes back the last step in effect, or makes the next one again; the page it changed
    // becomes active with the items it brought selected, and the changed flag follows.
    void Undo();
    void Redo();
    // Forgets every step (open, new, close); the document as it is counts as saved.
    void Clear();
    // The document as it is now was saved.
    void MarkSaved();
    const TUndoStack& Steps() const { return FSteps; }

    // --- delete, copy, cut and paste ----------------------------------------------------
    // Deletes the selected items of the page as one step; the rest lose their cut mark.
    void DeleteSelected(TPalettePage& page);
    // Records the selected items of the page for copy or cut and sets the cut marks.
    void CopySelected(TPalettePage& page, TCopyCutMode mode);
    // Whether there is something to paste: recorded, and its source has lost or moved no
    // item. A stale record stays until the next copy, cut, paste or the source's removal
    // replaces or empties it.
    bool CanPaste() const;
    // Appends copies of the recorded items to the target as one step; a cut moves them there.
    void Paste(TPalettePage& target);
    // Empties the copy/cut record if it names this page; called before the page goes.
    void Forget(TPalettePage::TId page);
    const TCopyCutItems& CopyCutItems() const { return FCopyCutItems; }

private:
    void Record(TStepLabel label, std::unique_ptr<TEditChange> change);
    void Commit(std::unique_ptr<TEditStep> step);
    void Show(const TEditStep& step, bool undone);
    void FollowChangedFlag();

    TPaletteDocument& FDocument;
    THistoryHost& FHost;
    TUndoStack FSteps;
    std::unique_ptr<TEditStep> FOpen;  // the step a TStep gathers
    int FOpenDepth = 0;
    TCopyCutItems FCopyCutItems;
};

}  // namespace varnel
