#include "history/history.h"

#include "app/mainform.h"
#include "app/mainformview.h"

namespace varnel {

// --- TDeleteItems -----------------------------------------------------------------------

void TDeleteItems::Prepare(TPalettePage::TId list, int count)
{
    FListView = list;
    FCount = count;
    FColors.resize(static_cast<std::size_t>(count));
    FNames.resize(static_cast<std::size_t>(count));
}

void TDeleteItems::Clear()
{
    FActive = false;
    FListView = kNoPage;
    FCount = 0;
    // Swapping releases the memory; a record of a million names should not linger.
    std::vector<TColor>().swap(FColors);
    std::vector<std::string>().swap(FNames);
}

// --- TCopyCutItems ----------------------------------------------------------------------

void TCopyCutItems::Prepare(TPalettePage::TId list, TCopyCutMode mode, int count)
{
    FListView = list;
    FMode = mode;
    FCount = count;
    FIndexes.resize(static_cast<std::size_t>(count));
    const TPalettePage* page = FDocument.FindPage(list);
    FGeneration = page ? page->RemovalGeneration() : 0;
}

void TCopyCutItems::Clear()
{
    FMode = TCopyCutMode::None;
    FListView = kNoPage;
    FCount = 0;
    std::vector<int>().swap(FIndexes);
    FGeneration = 0;
}

TPalettePage* TCopyCutItems::Source() const
{
    if (FListView == kNoPage) return nullptr;
    TPalettePage* page = FDocument.FindPage(FListView);
    // Once items have left the source, a recorded position may name another colour or none.
    if (!page || page->RemovalGeneration() != FGeneration) return nullptr;
    return page;
}

TColor TCopyCutItems::ItemColor(int i) const
{
    const TPalettePage* page = Source();
    if (!page || i < 0 || i >= FCount) return clBlack;
    return page->Item(FIndexes[static_cast<std::size_t>(i)]).Color;
}

std::string TCopyCutItems::ItemName(int i) const
{
    const TPalettePage* page = Source();
    if (!page || i < 0 || i >= FCount) return {};
    return page->Item(FIndexes[static_cast<std::size_t>(i)]).Name;
}

// --- THistory ---------------------------------------------------------------------------

THistory::THistory(TMainForm& form) : FForm(form), FCopyCutItems(form.Document()) {}

void THistory::DeleteSelected(TPalettePage& list)
{
    const std::vector<int> selected = list.SelectedIndexes();
    if (selected.empty()) return;

    FDeleteItems.Prepare(list.Id(), static_cast<int>(selected.size()));
    // Recording order is from the highest former index down, as the items were walked.
    std::size_t i = 0;
    for (auto k = selected.rbegin(); k != selected.rend(); ++k, ++i) {
        const TColorItem& item = list.Item(*k);
        FDeleteItems.FColors[i] = item.Color;
        FDeleteItems.FNames[i] = item.Name;
    }

    // The selected items are about to go, so clearing every mark clears exactly those of
    // the items that stay.
    list.ClearCutMarks();
    std::vector<bool> remove(static_cast<std::size_t>(list.Count()), false);
    for (int k : selected) remove[static_cast<std::size_t>(k)] = true;
    list.RemoveWhere(remove);
    FDeleteItems.FActive = true;

    FForm.ShowColorCount(list.Count());
    FForm.Document().SetChanged(true);
}

bool THistory::CanUndo()
{
    if (FDeleteItems.FListView == kNoPage || !FForm.Document().FindPage(FDeleteItems.FListView))
        FDeleteItems.Clear();
    return FDeleteItems.FActive;
}

void THistory::Undo()
{
    TPaletteDocument& document = FForm.Document();
    TPalettePage* list = FDeleteItems.FListView == kNoPage ? nullptr : document.FindPage(FDeleteItems.FListView);
    if (!list) {
        FDeleteItems.Clear();
        return;
    }

    list->ClearSelection();
    list->ClearCutMarks();
    std::vector<TColorItem> items;
    items.reserve(static_cast<std::size_t>(FDeleteItems.FCount));
    for (int i = 0; i < FDeleteItems.FCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The same naming path as every add: a placeholder name gets the default name.
        TColorItem item = FForm.MakeNewItem(std::move(FDeleteItems.FNames[k]), FDeleteItems.FColors[k]);
        item.Selected = true;
        items.push_back(std::move(item));
    }
    list->AppendMany(std::move(items));
    if (FDeleteItems.FCount > 0) document.SetChanged(true);

    document.SetActivePage(document.IndexOf(list->Id()));
    FForm.View().FocusActiveList();
    FDeleteItems.Clear();
}

void THistory::CopySelected(TPalettePage& list, TCopyCutMode mode)
{
    FCopyCutItems.Prepare(list.Id(), mode, list.SelectedCount());
    const bool cut = mode == TCopyCutMode::Cut;
    std::size_t i = 0;
    list.BeginUpdate();
    for (int k = 0; k < list.Count(); ++k) {
        if (list.Item(k).Selected) {
            list.SetCut(k, cut);
            FCopyCutItems.FIndexes[i++] = k;
        } else {
            list.SetCut(k, false);
        }
    }
    list.EndUpdate();
}

bool THistory::CanPaste()
{
    if (!FCopyCutItems.Source()) FCopyCutItems.Clear();
    return FCopyCutItems.FMode != TCopyCutMode::None && FCopyCutItems.FCount > 0;
}

void THistory::Paste(TPalettePage& target)
{
    TPalettePage* source = FCopyCutItems.Source();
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

    target.ClearSelection();
    // Built completely before appending, so that a copy pasted into its own page reads
    // only the items that were there before.
    std::vector<TColorItem> items;
    items.reserve(static_cast<std::size_t>(FCopyCutItems.FCount));
    for (int k : FCopyCutItems.FIndexes) {
        const TColorItem& from = source->Item(k);
        TColorItem item = FForm.MakeNewItem(from.Name, from.Color);
        item.Selected = true;
        items.push_back(std::move(item));
    }
    const int first = target.Count();
    target.AppendMany(std::move(items));
    if (FCopyCutItems.FCount > 0) FForm.Document().SetChanged(true);

    if (mode == TCopyCutMode::Cut) {
        source->RemoveIndexes(FCopyCutItems.FIndexes);
        FForm.ShowColorCount(source->Count());
        FCopyCutItems.Clear();
    }
    // A copy stays recorded: the same items can be pasted again, anywhere.

    if (target.Count() > first) FForm.View().ScrollToItem(first);
    FForm.View().FocusActiveList();
}

void THistory::Forget(TPalettePage::TId list)
{
    if (FDeleteItems.FListView == list) FDeleteItems.Clear();
    if (FCopyCutItems.FListView == list) FCopyCutItems.Clear();
}

}  // namespace varnel
