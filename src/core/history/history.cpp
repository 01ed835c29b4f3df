/*
 * Makes each edit on the page or document and files a change object that can take it back; for
 * added pages, the caller has made the edit already. While a TStep lives, changes gather in the
 * open step, otherwise each becomes a step of its own, and Commit puts finished steps on the stack
 * and updates the changed flag. Undo and Redo run the next step against the document, show what it
 * touched and then move the stack's place. The copy/cut record holds only positions, so Paste
 * reads the source page through it and checks first that the page has kept its items in place.
 */
#include "history/history.h"

#include "history/itemchanges.h"
#include "history/pagechanges.h"
#include "organise/itemorder.h"
#include "palette/palettedocument.h"

namespace varnel {

// --- TCopyCutItems ----------------------------------------------------------------------

void TCopyCutItems::Prepare(TPalettePage::TId source, TCopyCutMode mode, int count)
{
    FSourceId = source;
    FMode = mode;
    FCount = count;
    // This only makes room: CopySelected must then fill all `count` entries, since what they hold
    // until then means nothing.
    FIndexes.resize(static_cast<std::size_t>(count));
    const TPalettePage* page = FDocument.FindPage(source);
    // Source() compares this number later. The 0 for a page that isn't found does no harm, as
    // Source() looks the page up again first.
    FGeneration = page ? page->RemovalGeneration() : 0;
}

void TCopyCutItems::Clear()
{
    FMode = TCopyCutMode::None;
    FSourceId = kNoPage;
    FCount = 0;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<int>().swap(FIndexes);
    FGeneration = 0;
}

TPalettePage* TCopyCutItems::Source() const
{
    if (FSourceId == kNoPage) return nullptr;
    TPalettePage* page = FDocument.FindPage(FSourceId);
    // Once items have left the source or moved, a recorded position may name another colour.
    if (!page || page->RemovalGeneration() != FGeneration) return nullptr;
    return page;
}

TColor TCopyCutItems::ItemColor(int i) const
{
    const TPalettePage* page = Source();
    // Source() is asked anew on each call, so a record that went stale since the last one gives
    // black instead of the colour of whatever now stands at that position.
    if (!page || i < 0 || i >= FCount) return clBlack;
    return page->Item(FIndexes[static_cast<std::size_t>(i)]).Color;
}

std::string TCopyCutItems::ItemName(int i) const
{
    const TPalettePage* page = Source();
    if (!page || i < 0 || i >= FCount) return {};
    return page->Item(FIndexes[static_cast<std::size_t>(i)]).Name;
}

// --- THistory: steps --------------------------------------------------------------------

THistory::THistory(TPaletteDocument& document, THistoryHost& host)
    : FDocument(document), FHost(host), FCopyCutItems(document)
{
}

THistory::TStep::TStep(THistory& history, TStepLabel label) : FHistory(history)
{
    // Only the outermost TStep makes the step. If a command opens one and then calls Paste, the
    // depth goes 0, 1, 2 and Paste's own label is not used.
    if (FHistory.FOpenDepth++ == 0) FHistory.FOpen = std::make_unique<TEditStep>(label);
}

THistory::TStep::~TStep()
{
    // An inner TStep only lowers the depth; the outermost one hands the step over, which leaves
    // FOpen null, so later edits are steps of their own again.
    if (--FHistory.FOpenDepth == 0) FHistory.Commit(std::move(FHistory.FOpen));
}

void THistory::Record(TStepLabel label, std::unique_ptr<TEditChange> change)
{
    // `label` is ignored here, because the open step already has one.
    if (FOpen) {
        FOpen->Add(std::move(change));
        return;
    }
    auto step = std::make_unique<TEditStep>(label);
    step->Add(std::move(change));
    Commit(std::move(step));
}

void THistory::Commit(std::unique_ptr<TEditStep> step)
{
    // A command that ended up changing nothing is no step, and leaves the changed flag alone.
    if (!step || step->Empty()) return;
    FSteps.Push(std::move(step));
    FollowChangedFlag();
}

void THistory::FollowChangedFlag()
{
    // The flag is worked out from the stack's place rather than switched on by edits, so undoing
    // back to the saved state can turn it off again.
    FDocument.SetChanged(!FSteps.AtSaved());
}

// --- THistory: edits --------------------------------------------------------------------

void THistory::InsertItems(TStepLabel label, TPalettePage& page, TPositions positions, std::vector<TColorItem>&& items)
{
    // Checked before the page is touched: a mismatch changes nothing and records nothing.
    if (items.empty() || static_cast<int>(items.size()) != positions.Count()) return;
    std::vector<int> scratch;
    // The span may point into `positions` or `scratch`, so both must stay intact during this call;
    // `positions` is moved away only afterwards.
    page.InsertAt(positions.Span(scratch), std::move(items));
    Record(label, TItemsInOut::Added(page.Id(), std::move(positions)));
}

void THistory::AppendItems(TStepLabel label, TPalettePage& page, std::vector<TColorItem>&& items)
{
    const int count = static_cast<int>(items.size());
    // The new places follow the last item: three items appended to a page of 10 get positions 10,
    // 11 and 12.
    InsertItems(label, page, TPositions::Run(page.Count(), count), std::move(items));
}

void THistory::RemoveItems(TStepLabel label, TPalettePage& page, std::vector<int> positions)
{
    if (positions.empty()) return;
    // The items must be taken while `positions` is still whole; the next line moves both into the
    // change, which keeps them for Undo.
    std::vector<TColorItem> items = page.TakeAt(positions);
    Record(label, TItemsInOut::Removed(page.Id(), TPositions(std::move(positions)), std::move(items)));
}

void THistory::ChangeItems(TStepLabel label, TPalettePage& page, std::vector<int> positions,
                           std::vector<TColorItem> items)
{
    if (positions.empty() || positions.size() != items.size()) return;
    // After the exchange `items` hold what the page held: the way back.
    page.ExchangeItems(positions, items);
    Record(label, std::make_unique<TItemsExchange>(page.Id(), TPositions(std::move(positions)), std::move(items)));
}

bool THistory::ReorderItems(TStepLabel label, TPalettePage& page, std::vector<int> order)
{
    bool moved = false;
    // Stops at the first item that leaves its place: {0, 1, 2} moves nothing, {0, 2, 1} is found
    // at index 1. An empty order counts as not moved.
    for (std::size_t i = 0; i < order.size() && !moved; ++i) moved = order[i] != static_cast<int>(i);
    if (!moved || !page.ApplyOrder(order)) return false;
    // The change needs the way back. Order {2, 0, 1} turns A B C into C A B, and its inverse {1,
    // 2, 0} turns that into A B C again.
    Record(label, std::make_unique<TItemsOrder>(page.Id(), InverseOrder(order)));
    return true;
}

void THistory::PageAdded(TStepLabel label, TPalettePage::TId page)
{
    if (FDocument.IndexOf(page) < 0) return;
    Record(label, TPageInOut::Added(page));
}

void THistory::PagesAddedInStep(std::span<const TPalettePage::TId> pages)
{
    if (!FOpen || FOpen->Empty()) return;
    // Each page goes in front of what the step holds, so walking backwards keeps the given order:
    // for pages 5 and 6, 6 goes first and then 5 before it. Pages no longer in the document are
    // passed over.
    for (auto page = pages.rbegin(); page != pages.rend(); ++page)
        if (FDocument.IndexOf(*page) >= 0) FOpen->AddFirst(TPageInOut::Added(*page));
}

void THistory::RemovePage(TStepLabel label, int index)
{
    if (index < 0 || index >= FDocument.PageCount()) return;
    // Undo brings the page back under the same id, so a record left in place could name it again
    // and offer its items for pasting.
    Forget(FDocument.Page(index).Id());
    std::unique_ptr<TPalettePage> page = FDocument.TakePage(index);
    Record(label, TPageInOut::Removed(index, std::move(page)));
}

void THistory::SetPageCaption(TStepLabel label, TPalettePage& page, std::string caption)
{
    if (caption == page.Caption()) return;
    // Copied before SetCaption overwrites it; this former text is all that the change needs.
    std::string former = page.Caption();
    page.SetCaption(std::move(caption));
    Record(label, std::make_unique<TPageLook>(page.Id(), std::move(former)));
}

void THistory::SetPageBackground(TStepLabel label, TPalettePage& page, TColor background)
{
    if (background == page.Background()) return;
    const TColor former = page.Background();
    page.SetBackground(background);
    Record(label, std::make_unique<TPageLook>(page.Id(), former));
}

void THistory::MovePage(TStepLabel label, int from, int to)
{
    if (from < 0 || from >= FDocument.PageCount() || to < 0 || to >= FDocument.PageCount() || from == to) return;
    // The id is read before the move, since afterwards another page stands at `from`.
    const TPalettePage::TId id = FDocument.Page(from).Id();
    FDocument.MovePage(from, to);
    Record(label, std::make_unique<TPageMove>(id, from, to));
}

// --- THistory: undo and redo ------------------------------------------------------------

std::optional<TStepLabel> THistory::UndoLabel() const
{
    if (!FSteps.CanUndo()) return std::nullopt;
    return FSteps.NextUndo().Label();
}

std::optional<TStepLabel> THistory::RedoLabel() const
{
    if (!FSteps.CanRedo()) return std::nullopt;
    return FSteps.NextRedo().Label();
}

void THistory::Undo()
{
    if (!FSteps.CanUndo()) return;
    TEditStep& step = FSteps.NextUndo();
    if (!step.Undo(FDocument)) {
        // The document went another way than the steps say: none of them can be trusted.
        FSteps.Clear();
        // Set directly and not through FollowChangedFlag, because a cleared stack counts the
        // document as saved although it may differ from the file.
        FDocument.SetChanged(true);
        return;
    }
    Show(step, true);
    FSteps.Undone();
    // Must follow Undone, as the flag is read from the place the stack has just moved to.
    FollowChangedFlag();
}

void THistory::Redo()
{
    if (!FSteps.CanRedo()) return;
    // The mirror of Undo, with the same order: run the step, show it, move the stack, then set the
    // flag.
    TEditStep& step = FSteps.NextRedo();
    if (!step.Redo(FDocument)) {
        FSteps.Clear();
        FDocument.SetChanged(true);
        return;
    }
    Show(step, false);
    FSteps.Redone();
    FollowChangedFlag();
}

void THistory::Show(const TEditStep& step, bool undone)
{
    // The focus may hold a view into `scratch`, so it has to live until the last use of
    // focus.Items.
    std::vector<int> scratch;
    const TEditFocus focus = step.Focus(undone, scratch);
    const int index = FDocument.IndexOf(focus.Page);
    if (index >= 0) {
        FDocument.SetActivePage(index);
        TPalettePage& page = FDocument.Page(index);
        // Items that a change selected while putting them in are not selected a second time. When
        // items went out, the list is empty and the page ends with nothing selected.
        if (focus.Select && !focus.Selected) page.SelectOnly(focus.Items);
        if (!focus.Items.empty()) {
            // After the items were reset: the views take the focus from this notice.
            page.FocusItem(focus.Items.front());
            FHost.ScrollToItem(focus.Items.front());
        }
    }
    // Done even when the step's page is gone, for whichever page is active now.
    if (TPalettePage* active = FDocument.ActivePage()) FHost.ShowColorCount(active->Count());
    FHost.FocusActiveList();
}

void THistory::Clear()
{
    // Only the stack is emptied here; this call does not set the document's changed flag.
    FSteps.Clear();
}

void THistory::MarkSaved()
{
    FSteps.MarkSaved();
}

// --- THistory: delete, copy, cut and paste ----------------------------------------------

void THistory::DeleteSelected(TPalettePage& page)
{
    std::vector<int> selected = page.SelectedIndexes();
    if (selected.empty()) return;
    // Counted before `selected` is moved into RemoveItems.
    const int count = static_cast<int>(selected.size());
    // The items that stay lose their cut marks: the positions a cut recorded are gone.
    RemoveItems({TStepKind::DeleteColors, count}, page, std::move(selected));
    FHost.ShowColorCount(page.Count());
}

void THistory::CopySelected(TPalettePage& page, TCopyCutMode mode)
{
    // SelectedCount sizes the list, and the loop below fills one entry for each selected item in
    // ascending order: items 1 and 4 selected gives {1, 4}. With nothing selected the count is 0
    // and CanPaste says no.
    FCopyCutItems.Prepare(page.Id(), mode, page.SelectedCount());
    const bool cut = mode == TCopyCutMode::Cut;
    std::size_t i = 0;
    page.BeginUpdate();
    for (int k = 0; k < page.Count(); ++k) {
        if (page.Item(k).Selected) {
            // A copy passes false here, so it also wipes the marks an earlier cut left on this
            // page.
            page.SetCut(k, cut);
            FCopyCutItems.FIndexes[i++] = k;
        } else {
            page.SetCut(k, false);
        }
    }
    page.EndUpdate();
}

bool THistory::CanPaste() const
{
    return FCopyCutItems.FMode != TCopyCutMode::None && FCopyCutItems.FCount > 0 && FCopyCutItems.Source();
}

void THistory::Paste(TPalettePage& target)
{
    TPalettePage* source = FCopyCutItems.Source();
    // A stale record is of no more use, so it is emptied and nothing is pasted.
    if (!source) {
        FCopyCutItems.Clear();
        return;
    }
    const TCopyCutMode mode = FCopyCutItems.FMode;
    if (source == &target && mode == TCopyCutMode::Cut) {
        // A cut pasted back where it came from: nothing moves, the dimming goes.
        target.ClearCutMarks();
        FCopyCutItems.Clear();
        return;
    }
    if (mode == TCopyCutMode::None) return;

    const TStepLabel label{TStepKind::PasteColors, FCopyCutItems.FCount};
    // Joins the append and, for a cut, the removal from the source, so one Undo takes back both.
    TStep step(*this, label);
    // Leaves the pasted items, which are marked selected below, as the page's only selection.
    target.ClearSelection();
    // Built completely before appending, so that a copy pasted into its own page reads
    // only the items that were there before.
    std::vector<TColorItem> items;
    items.reserve(static_cast<std::size_t>(FCopyCutItems.FCount));
    for (int k : FCopyCutItems.FIndexes) {
        const TColorItem& from = source->Item(k);
        TColorItem item = FHost.MakeNewItem(from.Name, from.Color);
        item.Source = from.Source;
        item.Selected = true;
        items.push_back(std::move(item));
    }
    // Taken before appending, when the count is the index the first new item will get.
    const int first = target.Count();
    AppendItems(label, target, std::move(items));

    if (mode == TCopyCutMode::Cut) {
        // The source is a different page here, since a cut within one page returned above, so the
        // removal cannot shift the new items. RemoveItems gets its own copy of the positions, and
        // the record is cleared only afterwards.
        RemoveItems(label, *source, FCopyCutItems.FIndexes);
        FHost.ShowColorCount(source->Count());
        FCopyCutItems.Clear();
    }
    // A copy stays recorded: the same items can be pasted again, anywhere.

    if (target.Count() > first) FHost.ScrollToItem(first);
    FHost.FocusActiveList();
}

void THistory::Forget(TPalettePage::TId page)
{
    if (FCopyCutItems.FSourceId == page) FCopyCutItems.Clear();
}

}  // namespace varnel
