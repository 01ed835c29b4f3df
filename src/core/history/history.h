#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "palette/palettepage.h"

namespace varnel {

class TPaletteDocument;

// Page identities start at 1, so 0 can stand for "no page".
constexpr TPalettePage::TId kNoPage = 0;

// The undo record of the last deletion. Entries stand in recording order: the item with the
// highest former index first.
class TDeleteItems {
public:
    // Binds the record to a page and sizes it for `count` entries; the active state stays.
    void Prepare(TPalettePage::TId list, int count);
    // Empties the record: inactive, no page, no entries.
    void Clear();

    bool Active() const { return FActive; }
    TPalettePage::TId ListView() const { return FListView; }
    int Count() const { return FCount; }
    const std::vector<TColor>& Colors() const { return FColors; }
    const std::vector<std::string>& Names() const { return FNames; }
    const std::vector<TColorSourceRef>& Sources() const { return FSources; }

private:
    friend class THistory;

    bool FActive = false;
    TPalettePage::TId FListView = kNoPage;
    int FCount = 0;
    std::vector<TColor> FColors;
    std::vector<std::string> FNames;
    std::vector<TColorSourceRef> FSources;  // the forms the colours came in, or none
};

enum class TCopyCutMode : std::uint8_t { None = 0, Copy = 1, Cut = 2 };

// The record of the last copy or cut: positions in the source page, ascending. Colours and
// names are read from the source when pasting, so the record is only good while the source
// keeps its items at those positions; it goes stale as soon as the source loses any item.
class TCopyCutItems {
public:
    explicit TCopyCutItems(TPaletteDocument& document) : FDocument(document) {}

    // Binds the record to a page, a mode and `count` positions (filled by the caller).
    void Prepare(TPalettePage::TId list, TCopyCutMode mode, int count);
    // Empties the record: no mode, no page, no positions.
    void Clear();
    // The source page while it exists and has lost no item since recording; else null.
    TPalettePage* Source() const;
    // The colour the i-th recorded item has now; black when the record is stale.
    TColor ItemColor(int i) const;
    // The name the i-th recorded item has now; empty when the record is stale.
    std::string ItemName(int i) const;

    TPalettePage::TId ListView() const { return FListView; }
    TCopyCutMode Mode() const { return FMode; }
    int Count() const { return FCount; }
    const std::vector<int>& Indexes() const { return FIndexes; }

private:
    friend class THistory;

    TPaletteDocument& FDocument;
    TPalettePage::TId FListView = kNoPage;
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

// The edit history of the main window: one level of undo for deletions, and the last copy
// or cut. Records name pages by identity, so a record can never reach a page that is gone.
class THistory {
public:
    THistory(TPaletteDocument& document, THistoryHost& host);

    // Records and deletes the selected items of the page; unselected items lose their cut mark.
    void DeleteSelected(TPalettePage& list);
    // Whether the last deletion can be undone: recorded, and its page still there.
    bool CanUndo() const;
    // Appends the recorded items to their page, selected, and makes that page active.
    void Undo();

    // Records the selected items of the page for copy or cut and sets the cut marks.
    void CopySelected(TPalettePage& list, TCopyCutMode mode);
    // Whether there is something to paste: recorded, and its source has lost no item. A stale
    // record stays until the next copy, cut, paste or the source's removal replaces or empties it.
    bool CanPaste() const;
    // Appends copies of the recorded items to the target; a cut moves them there.
    void Paste(TPalettePage& target);

    // Empties every record that names this page; called before the page is removed.
    void Forget(TPalettePage::TId list);

    const TDeleteItems& DeleteItems() const { return FDeleteItems; }
    const TCopyCutItems& CopyCutItems() const { return FCopyCutItems; }

private:
    TPaletteDocument& FDocument;
    THistoryHost& FHost;
    // Declared in this order so that the copy/cut record is destroyed first.
    TDeleteItems FDeleteItems;
    TCopyCutItems FCopyCutItems;
};

}  // namespace varnel
