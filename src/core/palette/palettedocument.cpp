/*
 * Keeps the row of pages, the active index and the changed flag, and tells the document observer
 * of each change after making it. Pages are owned here and move in and out as unique pointers,
 * while the active page is known by position, so the methods that insert, take or move pages must
 * correct FActive themselves. The page observer is handed to pages as they enter and removed as
 * they leave.
 */
#include "palette/palettedocument.h"

namespace varnel {

int TPaletteDocument::IndexOf(TPalettePage::TId id) const
{
    for (int i = 0; i < PageCount(); ++i)
        if (FPages[static_cast<std::size_t>(i)]->Id() == id) return i;
    return -1;
}

TPalettePage* TPaletteDocument::FindPage(TPalettePage::TId id)
{
    const int i = IndexOf(id);
    return i >= 0 ? &Page(i) : nullptr;
}

void TPaletteDocument::SetActivePage(int index)
{
    // -1 is allowed and means no active page; other indexes outside the row are ignored.
    if (index < -1 || index >= PageCount()) return;
    if (index == FActive) return;
    FActive = index;
    if (FObserver) FObserver->ActivePageChanged(FActive);
}

TPalettePage& TPaletteDocument::AddPage(std::string caption, TColor background)
{
    TPalettePage& page = AppendPage(std::move(caption), background);
    // Observers hear PageAdded from AppendPage first, so the index in ActivePageChanged is one
    // they already know.
    SetActivePage(PageCount() - 1);
    return page;
}

TPalettePage& TPaletteDocument::AppendPage(std::string caption, TColor background)
{
    FPages.push_back(std::make_unique<TPalettePage>(FNextId++, std::move(caption), background));
    TPalettePage& page = *FPages.back();
    page.SetObserver(FPageObserver);
    if (FObserver) FObserver->PageAdded(PageCount() - 1);
    return page;
}

TViewStyle TPaletteDocument::ActiveViewStyle() const
{
    const TPalettePage* page = ActivePage();
    return page ? page->ViewStyle() : FLastViewStyle;
}

void TPaletteDocument::RemovePage(int index)
{
    TakePage(index);
}

std::unique_ptr<TPalettePage> TPaletteDocument::TakePage(int index)
{
    if (index < 0 || index >= PageCount()) return nullptr;
    const bool wasActive = index == FActive;
    // Read while the page is still in the row; ActiveViewStyle falls back on it once no page is
    // active.
    if (wasActive) FLastViewStyle = FPages[static_cast<std::size_t>(index)]->ViewStyle();
    std::unique_ptr<TPalettePage> page = std::move(FPages[static_cast<std::size_t>(index)]);
    FPages.erase(FPages.begin() + index);
    // Out of the document no view may hear of it.
    page->SetObserver(nullptr);
    if (FObserver) FObserver->PageRemoved(index);
    if (FPages.empty()) {
        FActive = -1;
        if (FObserver) FObserver->ActivePageChanged(-1);
        return page;
    }
    if (wasActive) {
        // Set directly, because SetActivePage would stay silent when the number is unchanged:
        // taking active page 1 of three leaves index 1, but another page now stands there.
        FActive = index < PageCount() ? index : 0;
        if (FObserver) FObserver->ActivePageChanged(FActive);
    } else if (FActive > index) {
        // The same page stays active one place further left.
        --FActive;
        if (FObserver) FObserver->ActivePageChanged(FActive);
    }
    return page;
}

void TPaletteDocument::InsertPage(int index, std::unique_ptr<TPalettePage> page)
{
    if (!page || index < 0 || index > PageCount()) return;
    page->SetObserver(FPageObserver);
    FPages.insert(FPages.begin() + index, std::move(page));
    if (FActive >= index) ++FActive;  // the same page stays active until the new one is
    if (FObserver) FObserver->PageAdded(index);
    // FActive now differs from `index` in every case, so this call does not return early and
    // observers are told.
    SetActivePage(index);
}

void TPaletteDocument::MovePage(int from, int to)
{
    if (from < 0 || from >= PageCount() || to < 0 || to >= PageCount() || from == to) return;
    auto page = std::move(FPages[static_cast<std::size_t>(from)]);
    FPages.erase(FPages.begin() + from);
    // `to` is the place in the finished row: moving 0 to 2 turns A B C into B C A. If B was
    // active, its index falls from 1 to 0 below.
    FPages.insert(FPages.begin() + to, std::move(page));
    if (FActive == from)
        FActive = to;
    else if (from < FActive && to >= FActive)
        --FActive;
    else if (from > FActive && to <= FActive)
        ++FActive;
    if (FObserver) {
        FObserver->PageMoved(from, to);
        // Sent even when the active index stayed the same.
        FObserver->ActivePageChanged(FActive);
    }
}

void TPaletteDocument::SetChanged(bool changed)
{
    // Setting the same value again tells nobody. The page operations above leave the flag alone,
    // so callers set it.
    if (FChanged == changed) return;
    FChanged = changed;
    if (FObserver) FObserver->ChangedFlagChanged(changed);
}

void TPaletteDocument::SetPageObserver(TPageObserver* observer)
{
    FPageObserver = observer;
    // Pages that come later get the observer in AppendPage or InsertPage.
    for (auto& page : FPages) page->SetObserver(observer);
}

}  // namespace varnel
