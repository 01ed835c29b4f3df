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
    virtual void ItemsReset(const TPalettePage& page) = 0;  // items removed or reordered
    virtual void PageChanged(const TPalettePage& page) = 0; // caption, background, view style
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

    // Grows whenever items leave the page, so that a record of positions can tell it is stale.
    std::uint64_t RemovalGeneration() const { return FRemovalGeneration; }

    void SetObserver(TPageObserver* observer) { FObserver = observer; }
    TPageObserver* Observer() const { return FObserver; }

    // Between these, item changes are merged and reported as one range when the outermost
    // update ends, so an edit of every item costs the views one notification.
    void BeginUpdate() { ++FUpdateDepth; }
    void EndUpdate();

private:
    void NotifyChanged(int first, int last);
    void NotifyReset();

    TId FId;
    std::string FCaption;
    TColor FBackground;
    TViewStyle FViewStyle = TViewStyle::Icon;
    std::vector<TColorItem> FItems;
    int FSelectedCount = 0;
    int FFocused = -1;
    std::uint64_t FRemovalGeneration = 0;
    TPageObserver* FObserver = nullptr;
    int FUpdateDepth = 0;
    int FPendingFirst = -1;
    int FPendingLast = -1;
};

}  // namespace varnel
