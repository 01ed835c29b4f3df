#include "palette/palettepage.h"

#include <algorithm>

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
    if (FViewStyle == style) return;
    FViewStyle = style;
    if (FObserver) FObserver->PageChanged(*this);
}

void TPalettePage::Append(TColorItem item)
{
    if (item.Selected) ++FSelectedCount;
    FItems.push_back(std::move(item));
    if (FObserver) FObserver->ItemsAppended(*this, Count() - 1, 1);
}

void TPalettePage::AppendMany(std::vector<TColorItem>&& items)
{
    if (items.empty()) return;
    const int first = Count();
    for (const TColorItem& item : items)
        if (item.Selected) ++FSelectedCount;
    if (FItems.empty()) {
        FItems = std::move(items);
    } else {
        FItems.insert(FItems.end(), std::make_move_iterator(items.begin()),
                      std::make_move_iterator(items.end()));
    }
    if (FObserver) FObserver->ItemsAppended(*this, first, Count() - first);
}

void TPalettePage::SetItemName(int index, std::string name)
{
    FItems[static_cast<std::size_t>(index)].Name = std::move(name);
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
    NotifyChanged(index, index);
}

void TPalettePage::RemoveIndexes(std::span<const int> ascending)
{
    if (ascending.empty()) return;
    std::vector<bool> remove(FItems.size(), false);
    for (int i : ascending) remove[static_cast<std::size_t>(i)] = true;
    RemoveWhere(remove);
}

void TPalettePage::RemoveWhere(const std::vector<bool>& remove)
{
    std::size_t out = 0;
    int selected = 0;
    int focused = -1;  // the focused item follows its item, or is gone with it
    for (std::size_t in = 0; in < FItems.size(); ++in) {
        if (in < remove.size() && remove[in]) continue;
        if (static_cast<int>(in) == FFocused) focused = static_cast<int>(out);
        if (out != in) FItems[out] = std::move(FItems[in]);
        if (FItems[out].Selected) ++selected;
        ++out;
    }
    if (out == FItems.size()) return;
    for (std::size_t i = 0; i < out; ++i) FItems[i].Cut = false;
    FItems.resize(out);
    FSelectedCount = selected;
    FFocused = focused;
    ++FRemovalGeneration;
    NotifyReset();
}

void TPalettePage::SetSelected(int index, bool selected)
{
    TColorItem& item = FItems[static_cast<std::size_t>(index)];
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
    NotifyChanged(index, index);
}

void TPalettePage::ClearCutMarks()
{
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
    if (FUpdateDepth == 0 || --FUpdateDepth > 0) return;
    const int first = FPendingFirst, last = FPendingLast;
    FPendingFirst = FPendingLast = -1;
    NotifyChanged(first, last);
}

void TPalettePage::NotifyChanged(int first, int last)
{
    if (first < 0) return;
    if (FUpdateDepth > 0) {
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

}  // namespace varnel
