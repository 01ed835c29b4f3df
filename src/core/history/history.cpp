#include "history/history.h"

#include "palette/palettedocument.h"

namespace varnel {

// --- TDeleteItems -----------------------------------------------------------------------

void TDeleteItems::Prepare(TPalettePage::TId list, int count)
{
    FListView = list;
    FCount = count;
    FColors.resize(static_cast<std::size_t>(count));
    FNames.resize(static_cast<std::size_t>(count));
    FSources.resize(static_cast<std::size_t>(count));
}

void TDeleteItems::Clear()
{
    FActive = false;
    FListView = kNoPage;
    FCount = 0;
    // Swapping releases the memory; a record of a million names should not linger.
    std::vector<TColor>().swap(FColors);
    std::vector<std::string>().swap(FNames);
    std::vector<TColorSourceRef>().swap(FSources);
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

THistory::THistory(TPaletteDocument& document, THistoryHost& host)
    : FDocument(document), FHost(host), FCopyCutItems(document)
{
}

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
        FDeleteItems.FSources[i] = item.Source;
    }

    // The selected items are about to go, so clearing every mark clears exactly those of
    // the items that stay.
    list.ClearCutMarks();
    std::vector<bool> remove(static_cast<std::size_t>(list.Count()), false);
    for (int k : selected) remove[static_cast<std::size_t>(k)] = true;
    list.RemoveWhere(remove);
    FDeleteItems.FActive = true;

    FHost.ShowColorCount(list.Count());
    FDocument.SetChanged(true);
}

bool THistory::CanUndo() const
{
    return FDeleteItems.FActive && FDeleteItems.FListView != kNoPage && FDocument.FindPage(FDeleteItems.FListView);
}

void THistory::Undo()
{
    TPaletteDocument& document = FDocument;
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
        TColorItem item = FHost.MakeNewItem(std::move(FDeleteItems.FNames[k]), FDeleteItems.FColors[k]);
        item.Source = std::move(FDeleteItems.FSources[k]);
        item.Selected = true;
        items.push_back(std::move(item));
    }
    list->AppendMany(std::move(items));
    if (FDeleteItems.FCount > 0) document.SetChanged(true);

    document.SetActivePage(document.IndexOf(list->Id()));
    FHost.FocusActiveList();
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

bool THistory::CanPaste() const
{
    return FCopyCutItems.FMode != TCopyCutMode::None && FCopyCutItems.FCount > 0 && FCopyCutItems.Source();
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
        TColorItem item = FHost.MakeNewItem(from.Name, from.Color);
        item.Source = from.Source;
        item.Selected = true;
        items.push_back(std::move(item));
    }
    const int first = target.Count();
    target.AppendMany(std::move(items));
    if (FCopyCutItems.FCount > 0) FDocument.SetChanged(true);

    if (mode == TCopyCutMode::Cut) {
        source->RemoveIndexes(FCopyCutItems.FIndexes);
        FHost.ShowColorCount(source->Count());
        FCopyCutItems.Clear();
    }
    // A copy stays recorded: the same items can be pasted again, anywhere.

    if (target.Count() > first) FHost.ScrollToItem(first);
    FHost.FocusActiveList();
}

void THistory::Forget(TPalettePage::TId list)
{
    if (FDeleteItems.FListView == list) FDeleteItems.Clear();
    if (FCopyCutItems.FListView == list) FCopyCutItems.Clear();
}

}  // namespace varnel
