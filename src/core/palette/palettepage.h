#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "palette/coloritem.h"

namespace varnel {

enum class TViewStyle { Icon, SmallIcon, List, Report };

class TPalettePage;

// What views need to hear about a page's items. Bulk edits report one change, not one per item.
class TPageObserver {
public:
    virtual ~TPageObserver() = default;
    virtual void ItemsAppended(const TPalettePage& page, int first, int count) = 0;
    virtual void ItemsChanged(const TPalettePage& page, int first, int last) = 0;  // inclusive
    virtual void ItemsReset(const TPalettePage& page) = 0;                         // items removed or moved
    // The same items in a new order (ApplyOrder): as many as before, so a view of uniform
    // cells needs no new layout, only new contents. Defaults to a reset.
    virtual void ItemsReordered(const TPalettePage& page) { ItemsReset(page); }
    virtual void PageChanged(const TPalettePage& page) = 0;  // caption, background, view style
};

// One palette: a tab with its caption, background colour, view style and colour items.
class TPalettePage {
public:
    using TId = std::uint64_t;

    TPalettePage(TId id, std::string caption, TColor background);

    TId Id() const { return FId; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string caption);
    // The list's background; may be the system window colour until resolved.
    TColor Background() const { return FBackground; }
    void SetBackground(TColor color);
    TViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle style);

    int Count() const { return static_cast<int>(FItems.size()); }
    bool Empty() const { return FItems.empty(); }
    const TColorItem& Item(int index) const { return FItems[static_cast<std::size_t>(index)]; }
    std::span<const TColorItem> Items() const { return FItems; }

    // Appends finished items (name already settled) and reports them in one notification.
    void Append(TColorItem item);
    void AppendMany(std::vector<TColorItem>&& items);
    void Reserve(std::size_t count) { FItems.reserve(count); }
    void SetItemName(int index, std::string name);
    // New colour and swatch frame of an existing item; the colour's source form goes.
    void SetItemColor(int index, TColor color, TColor frame);
    // Removes the items at the given ascending indexes in one pass.
    void RemoveIndexes(std::span<const int> ascending);
    // Takes out the items for which remove[i] is true, keeping the order, in one pass.
    // The items that stay lose their cut mark: a cut is recorded by position, and once
    // items have left the page the positions no longer name the colours that were cut.
    void RemoveWhere(const std::vector<bool>& remove);

    // The edits the history makes and takes back. Positions are ascending item indexes.
    // Puts `items` at `positions`, which name their places in the resulting page, in one pass.
    // Items that move lose their cut mark, as after a removal; an append keeps them.
    void InsertAt(std::span<const int> positions, std::vector<TColorItem>&& items);
    // Takes the items at `positions` out of the page, in order, in one pass.
    std::vector<TColorItem> TakeAt(std::span<const int> positions);
    // Exchanges name, colour, frame and source form of the items at `positions` with `items`;
    // the selected and cut flags stay with the page.
    void ExchangeItems(std::span<const int> positions, std::vector<TColorItem>& items);
    // Puts the items in a new order: the item at i afterwards is the one at order[i] before.
    // Selection and focus go with their items; like a removal, a reorder takes the cut marks
    // off and counts as a removal generation. False, and nothing changed, when `order` is not
    // an order of all the items. Every sort and reorder of a page goes through here.
    bool ApplyOrder(std::span<const int> order);
    // Selects exactly the items at `positions` and focuses the first of them.
    void SelectOnly(std::span<const int> positions);
    // Focuses an item and tells the views, which move their current item there.
    void FocusItem(int index);

    int SelectedCount() const { return FSelectedCount; }
    void SetSelected(int index, bool selected);
    void ClearSelection();
    void SelectAll();
    // Indexes of the selected items in ascending order.
    std::vector<int> SelectedIndexes() const;
    int FirstSelected() const;

    void SetCut(int index, bool cut);
    void ClearCutMarks();

    // Focused item (the keyboard's current item), -1 when none.
    int FocusedIndex() const { return FFocused; }
    void SetFocusedIndex(int index) { FFocused = index; }

    // Grows whenever items leave the page or move, so that a record of positions can tell it
    // is stale.
    std::uint64_t RemovalGeneration() const { return FRemovalGeneration; }
    // Grows whenever an item's name or colour changes or items come, go or move (not with
    // selection, focus or cut marks), so what was worked out from the items can tell it is old.
    std::uint64_t ContentGeneration() const { return FContentGeneration; }

    void SetObserver(TPageObserver* observer) { FObserver = observer; }
    TPageObserver* Observer() const { return FObserver; }

    // Between these, item changes are merged and reported as one range when the outermost
    // update ends, so an edit of every item costs the views one notification.
    void BeginUpdate() { ++FUpdateDepth; }
    void EndUpdate();

private:
    void NotifyChanged(int first, int last);
    void NotifyReset();
    // Items moved: a record of positions is stale, and so are the cut marks it set.
    void PositionsMoved();
    // Takes every cut mark off without telling the views (they redraw after the edit).
    void DropCutMarks();
    void NoteArrivals(const std::vector<TColorItem>& items);
    void NotifyReordered();

    TId FId;
    std::string FCaption;
    TColor FBackground;
    TViewStyle FViewStyle = TViewStyle::Icon;
    std::vector<TColorItem> FItems;
    int FSelectedCount = 0;
    // False while no item can carry a cut mark, so the edits that drop the marks need not
    // visit a million items to find none.
    bool FMayHaveCut = false;
    int FFocused = -1;
    std::uint64_t FRemovalGeneration = 0;
    std::uint64_t FContentGeneration = 0;
    TPageObserver* FObserver = nullptr;
    int FUpdateDepth = 0;
    int FPendingFirst = -1;
    int FPendingLast = -1;
};

}  // namespace varnel
