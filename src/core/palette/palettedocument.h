#pragma once

#include <memory>
#include <string>
#include <vector>

#include "palette/palettepage.h"

namespace varnel {

// What views need to hear about the row of pages and the changed flag.
class TDocumentObserver {
public:
    virtual ~TDocumentObserver() = default;
    virtual void PageAdded(int index) = 0;
    virtual void PageRemoved(int index) = 0;
    virtual void PageMoved(int from, int to) = 0;
    virtual void ActivePageChanged(int index) = 0;  // -1 when no page is left
    virtual void ChangedFlagChanged(bool changed) = 0;
};

// All palettes open at one time: an ordered row of pages, the active page and the
// changed flag (the enabled state of the Save command).
class TPaletteDocument {
public:
    int PageCount() const { return static_cast<int>(FPages.size()); }
    TPalettePage& Page(int index) { return *FPages[static_cast<std::size_t>(index)]; }
    const TPalettePage& Page(int index) const { return *FPages[static_cast<std::size_t>(index)]; }
    int IndexOf(TPalettePage::TId id) const;
    // The page with this identity, or null when it is gone. Identities are never reused.
    TPalettePage* FindPage(TPalettePage::TId id);

    int ActivePageIndex() const { return FActive; }
    TPalettePage* ActivePage() { return FActive >= 0 ? FPages[static_cast<std::size_t>(FActive)].get() : nullptr; }
    const TPalettePage* ActivePage() const
    {
        return FActive >= 0 ? FPages[static_cast<std::size_t>(FActive)].get() : nullptr;
    }
    // The active page's view style; with no page left, that of the last page that was active.
    TViewStyle ActiveViewStyle() const;
    void SetActivePage(int index);

    // Appends a page and makes it the active one.
    TPalettePage& AddPage(std::string caption, TColor background);
    // Appends a page and leaves the active page as it is: a reader of many pages activates
    // one at the end instead of switching views once per page.
    TPalettePage& AppendPage(std::string caption, TColor background);
    // Removes a page; the page to its right becomes active, or the first when it was the last.
    void RemovePage(int index);
    // RemovePage that hands the page over, identity, items and all, so it can come back.
    std::unique_ptr<TPalettePage> TakePage(int index);
    // Puts a page taken out before back at `index` and makes it active.
    void InsertPage(int index, std::unique_ptr<TPalettePage> page);
    void MovePage(int from, int to);

    bool Changed() const { return FChanged; }
    void SetChanged(bool changed);

    void SetObserver(TDocumentObserver* observer) { FObserver = observer; }
    // Given to every page, present and future, so that views hear about items.
    void SetPageObserver(TPageObserver* observer);

private:
    std::vector<std::unique_ptr<TPalettePage>> FPages;
    int FActive = -1;
    TViewStyle FLastViewStyle = TViewStyle::Icon;
    bool FChanged = false;
    TPalettePage::TId FNextId = 1;
    TDocumentObserver* FObserver = nullptr;
    TPageObserver* FPageObserver = nullptr;
};

}  // namespace varnel
