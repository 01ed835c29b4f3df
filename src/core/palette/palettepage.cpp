/*
 * Edits one page's items and keeps what depends on their positions in step: the selected count,
 * the focused index, the cut marks and the two generation counters. An edit changes the items and
 * this bookkeeping first and calls the observer last, so a view that reads the page during the
 * call finds it finished. Range changes go through NotifyChanged, which merges them while an
 * update is open; appends, resets and reorders go out at once. Indexes passed in are used
 * unchecked except by ApplyOrder and FocusItem.
 */
#include "palette/palettepage.h"

#include <algorithm>

#include "parallel/parallelfor.h"

namespace varnel {

TPalettePage::TPalettePage(TId id, std::string caption, TColor background)
    : FId(id), FCaption(std::move(caption)), FBackground(background)
{
}

void TPalettePage::SetCaption(std::string caption)
{
    FCaption = std::move(caption);
    if (FObserver) FObserver->PageChanged(*this);
}

void TPalettePage::SetBackground(TColor color)
{
    FBackground = color;
    if (FObserver) FObserver->PageChanged(*this);
}

void TPalettePage::SetViewStyle(TViewStyle style)
{
    // Setting the same style again is not reported, whereas a caption or background is reported
    // even when it is unchanged.
    if (FViewStyle == style) return;
    FViewStyle = style;
    if (FObserver) FObserver->PageChanged(*this);
}

void TPalettePage::Append(TColorItem item)
{
    // An item may arrive already selected or cut, and its flags must be read before it is moved
    // away.
    if (item.Selected) ++FSelectedCount;
    if (item.Cut) FMayHaveCut = true;
    FItems.push_back(std::move(item));
    ++FContentGeneration;
    if (FObserver) FObserver->ItemsAppended(*this, Count() - 1, 1);
}

void TPalettePage::AppendMany(std::vector<TColorItem>&& items)
{
    if (items.empty()) return;
    const int first = Count();
    // Has to run before the branches below, which move the items out of `items`.
    NoteArrivals(items);
    // An empty page takes over the incoming buffer whole instead of moving item by item.
    if (FItems.empty()) {
        FItems = std::move(items);
    } else {
        FItems.insert(FItems.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }
    // An append shifts no earlier index, so a range still pending in an open update stays right
    // and this need not wait for it.
    if (FObserver) FObserver->ItemsAppended(*this, first, Count() - first);
}

void TPalettePage::SetItemName(int index, std::string name)
{
    FItems[static_cast<std::size_t>(index)].Name = std::move(name);
    ++FContentGeneration;
    NotifyChanged(index, index);
}

void TPalettePage::SetItemColor(int index, TColor color, TColor frame)
{
    TColorItem& item = FItems[static_cast<std::size_t>(index)];
    // A colour set here is the user's or a command's, no longer the file's: the form it
    // came in goes (web colours recolour every item, also one that was web-safe already).
    item.Source.Reset();
    item.Color = color;
    item.Frame = frame;
    ++FContentGeneration;
    NotifyChanged(index, index);
}

void TPalettePage::RemoveIndexes(std::span<const int> ascending)
{
    if (ascending.empty()) return;
    // One flag per item makes a repeated index harmless and lets a single pass close all the gaps.
    // Each index must be below Count().
    std::vector<bool> remove(FItems.size(), false);
    for (int i : ascending) remove[static_cast<std::size_t>(i)] = true;
    RemoveWhere(remove);
}

// Closes the gaps in place. With items A B C D and flags 0 1 0 1, C moves from 2 to 1 and the page
// is cut to two items; a focus on 2 becomes 1, a focus on 3 becomes -1.
void TPalettePage::RemoveWhere(const std::vector<bool>& remove)
{
    std::size_t out = 0;
    int selected = 0;
    int focused = -1;  // the focused item follows its item, or is gone with it
    for (std::size_t in = 0; in < FItems.size(); ++in) {
        // Items past the end of a shorter `remove` stay.
        if (in < remove.size() && remove[in]) continue;
        if (static_cast<int>(in) == FFocused) focused = static_cast<int>(out);
        // An item that has not shifted is skipped, because moving it onto itself could lose its
        // contents.
        if (out != in) FItems[out] = std::move(FItems[in]);
        if (FItems[out].Selected) ++selected;
        ++out;
    }
    // Nothing was removed, so cut marks and generations stay and no view is made to read the page
    // again.
    if (out == FItems.size()) return;
    FItems.resize(out);
    DropCutMarks();
    FSelectedCount = selected;
    FFocused = focused;
    ++FRemovalGeneration;
    ++FContentGeneration;
    NotifyReset();
}

void TPalettePage::InsertAt(std::span<const int> positions, std::vector<TColorItem>&& items)
{
    // From here on `positions` must hold one place for each new item.
    if (items.empty()) return;
    const std::size_t oldCount = FItems.size();
    NoteArrivals(items);
    // Ascending and distinct, so a first position at the old end makes them all an append.
    if (static_cast<std::size_t>(positions.front()) == oldCount) {
        const int first = Count();
        FItems.insert(FItems.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        if (FObserver) FObserver->ItemsAppended(*this, first, Count() - first);
        return;
    }
    // Positions count in the resulting page, so each is compared with the focus as already
    // shifted. Focus 2 with positions 1, 3, 5 goes to 3, then to 4, and stops at 5.
    if (FFocused >= 0) {
        int focused = FFocused;
        for (int p : positions) {
            if (p > focused) break;
            ++focused;
        }
        FFocused = focused;
    }
    // Merged from the back in place: each slot takes the last unplaced new item when it is
    // that item's place, else the last unplaced old item. Once every new item is placed the
    // old ones below are where they belong.
    FItems.resize(oldCount + items.size());
    std::size_t in = oldCount;
    std::size_t k = items.size();
    // Old A B C with X, Y for 1 and 3: slot 4 takes C, 3 takes Y, 2 takes B, 1 takes X, and A is
    // already in place. While new items remain, `out` is above the old item being read, so none is
    // overwritten before it has moved.
    for (std::size_t out = FItems.size(); k > 0;) {
        --out;
        if (static_cast<std::size_t>(positions[k - 1]) == out)
            FItems[out] = std::move(items[--k]);
        else
            FItems[out] = std::move(FItems[--in]);
    }
    PositionsMoved();
    NotifyReset();
}

std::vector<TColorItem> TPalettePage::TakeAt(std::span<const int> positions)
{
    std::vector<TColorItem> taken;
    if (positions.empty()) return taken;
    taken.reserve(positions.size());
    // A single cursor walks `positions`, so they must be ascending and distinct: it would stall on
    // a repeat and leave the later ones in the page.
    std::size_t next = 0;
    std::size_t out = static_cast<std::size_t>(positions.front());
    // A focus before the first taken item keeps its index; one further on is worked out in the
    // loop, or lost with its item.
    int focused = FFocused < positions.front() ? FFocused : -1;
    for (std::size_t in = out; in < FItems.size(); ++in) {
        if (next < positions.size() && static_cast<std::size_t>(positions[next]) == in) {
            // The taken item keeps its Selected flag, so InsertAt counts it again when it comes
            // back.
            if (FItems[in].Selected) --FSelectedCount;
            taken.push_back(std::move(FItems[in]));
            ++next;
            continue;
        }
        if (static_cast<int>(in) == FFocused) focused = static_cast<int>(out);
        FItems[out++] = std::move(FItems[in]);
    }
    FItems.resize(out);
    FFocused = focused;
    DropCutMarks();
    ++FRemovalGeneration;
    ++FContentGeneration;
    NotifyReset();
    return taken;
}

// Because values are swapped, a second call with the same arguments restores the page. `items`
// needs an entry for each position.
void TPalettePage::ExchangeItems(std::span<const int> positions, std::vector<TColorItem>& items)
{
    if (positions.empty()) return;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        TColorItem& item = FItems[static_cast<std::size_t>(positions[k])];
        std::swap(item.Name, items[k].Name);
        std::swap(item.Color, items[k].Color);
        std::swap(item.Frame, items[k].Frame);
        std::swap(item.Source, items[k].Source);
    }
    ++FContentGeneration;
    // One range from the first to the last position, which also covers untouched items between
    // them.
    NotifyChanged(positions.front(), positions.back());
}

bool TPalettePage::ApplyOrder(std::span<const int> order)
{
    if (order.size() != FItems.size()) return false;
    std::vector<bool> seen(FItems.size(), false);
    int focused = -1;
    // With the sizes equal, indexes in range and none repeated make a full order, and this is
    // settled before any item moves. Order 2 0 1 turns A B C into C A B, and a focus on 2 becomes
    // 0.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int from = order[i];
        if (from < 0 || from >= Count() || seen[static_cast<std::size_t>(from)]) return false;
        seen[static_cast<std::size_t>(from)] = true;
        if (from == FFocused) focused = static_cast<int>(i);
    }
    std::vector<TColorItem> items(FItems.size());
    // A sorted order reads the items from all over the page: each read waits on memory, so
    // a few cores gather slices of the new array at once, each asking for its items a
    // little ahead. (Moving them in place, cycle by cycle, cannot look ahead and was slower
    // by half.)
    constexpr std::size_t kAhead = 32;
    constexpr std::size_t kSlice = 1 << 16;
    // Slices write separate parts of `items`, and since no index repeats, no two threads move from
    // the same item.
    ParallelFor(order.size(), kSlice, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            if (i + kAhead < last) __builtin_prefetch(&FItems[static_cast<std::size_t>(order[i + kAhead])]);
            items[i] = std::move(FItems[static_cast<std::size_t>(order[i])]);
        }
    });
    FItems = std::move(items);
    FFocused = focused;
    PositionsMoved();
    NotifyReordered();
    return true;
}

void TPalettePage::SelectOnly(std::span<const int> positions)
{
    // Merges the clearing and the new selection into one report.
    BeginUpdate();
    ClearSelection();
    for (int p : positions) SetSelected(p, true);
    // Set before the update ends, so views read the new focus with the report. An empty list
    // clears the selection but leaves the focus.
    if (!positions.empty()) FFocused = positions.front();
    EndUpdate();
}

void TPalettePage::FocusItem(int index)
{
    // An index outside the page is ignored, so -1 cannot clear the focus here; SetFocusedIndex
    // can, without telling the views.
    if (index < 0 || index >= Count()) return;
    FFocused = index;
    NotifyChanged(index, index);
}

void TPalettePage::PositionsMoved()
{
    ++FContentGeneration;
    DropCutMarks();
    ++FRemovalGeneration;
}

void TPalettePage::DropCutMarks()
{
    if (!FMayHaveCut) return;
    for (TColorItem& item : FItems) item.Cut = false;
    FMayHaveCut = false;
}

void TPalettePage::NoteArrivals(const std::vector<TColorItem>& items)
{
    ++FContentGeneration;
    for (const TColorItem& item : items) {
        if (item.Selected) ++FSelectedCount;
        if (item.Cut) FMayHaveCut = true;
    }
}

void TPalettePage::SetSelected(int index, bool selected)
{
    TColorItem& item = FItems[static_cast<std::size_t>(index)];
    // Without this test a repeated call would push the selected count off.
    if (item.Selected == selected) return;
    item.Selected = selected;
    FSelectedCount += selected ? 1 : -1;
    NotifyChanged(index, index);
}

void TPalettePage::ClearSelection()
{
    if (FSelectedCount == 0) return;
    int first = -1, last = -1;
    for (int i = 0; i < Count(); ++i) {
        if (!FItems[i].Selected) continue;
        FItems[i].Selected = false;
        if (first < 0) first = i;
        last = i;
    }
    FSelectedCount = 0;
    NotifyChanged(first, last);
}

void TPalettePage::SelectAll()
{
    if (FItems.empty()) return;
    for (TColorItem& item : FItems) item.Selected = true;
    FSelectedCount = Count();
    NotifyChanged(0, Count() - 1);
}

std::vector<int> TPalettePage::SelectedIndexes() const
{
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(FSelectedCount));
    // Stops once all the selected items are found, sparing the rest of a long page.
    for (int i = 0; i < Count() && static_cast<int>(out.size()) < FSelectedCount; ++i)
        if (FItems[i].Selected) out.push_back(i);
    return out;
}

int TPalettePage::FirstSelected() const
{
    if (FSelectedCount == 0) return -1;
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].Selected) return i;
    return -1;
}

void TPalettePage::SetCut(int index, bool cut)
{
    TColorItem& item = FItems[static_cast<std::size_t>(index)];
    if (item.Cut == cut) return;
    item.Cut = cut;
    if (cut) FMayHaveCut = true;
    NotifyChanged(index, index);
}

void TPalettePage::ClearCutMarks()
{
    if (!FMayHaveCut) return;
    FMayHaveCut = false;
    // The flag only says a mark is possible: SetCut leaves it on after removing one, so the walk
    // may find none.
    int first = -1, last = -1;
    for (int i = 0; i < Count(); ++i) {
        if (!FItems[i].Cut) continue;
        FItems[i].Cut = false;
        if (first < 0) first = i;
        last = i;
    }
    if (first >= 0) NotifyChanged(first, last);
}

void TPalettePage::EndUpdate()
{
    // An end without a beginning is ignored, and an inner end only lowers the depth.
    if (FUpdateDepth == 0 || --FUpdateDepth > 0) return;
    const int first = FPendingFirst, last = FPendingLast;
    // Emptied before the report, so an observer that edits the page starts with no old range. With
    // nothing pending, `first` is -1 and NotifyChanged returns.
    FPendingFirst = FPendingLast = -1;
    NotifyChanged(first, last);
}

void TPalettePage::NotifyChanged(int first, int last)
{
    if (first < 0) return;
    if (FUpdateDepth > 0) {
        // -1 means nothing pending, and min would keep it, hence the test. Ranges 5 to 5 and 2 to
        // 3 merge into 2 to 5.
        FPendingFirst = FPendingFirst < 0 ? first : std::min(FPendingFirst, first);
        FPendingLast = std::max(FPendingLast, last);
        return;
    }
    if (FObserver) FObserver->ItemsChanged(*this, first, last);
}

void TPalettePage::NotifyReset()
{
    // A reset tells the views to read everything again, pending changes included.
    FPendingFirst = FPendingLast = -1;
    if (FObserver) FObserver->ItemsReset(*this);
}

void TPalettePage::NotifyReordered()
{
    // The new order concerns the whole page, and pending indexes name places from before it.
    FPendingFirst = FPendingLast = -1;
    if (FObserver) FObserver->ItemsReordered(*this);
}

}  // namespace varnel
