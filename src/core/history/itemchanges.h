#pragma once

#include <vector>

#include "history/editchange.h"
#include "history/positions.h"

namespace varnel {

// Items put into a page at positions, or taken out of it: one class, as each is the other
// taken back. While the items are in the page only their positions are kept.
class TItemsInOut : public TEditChange {
public:
    // Items that are in the page now, at `positions` (an add or paste made).
    static std::unique_ptr<TItemsInOut> Added(TPalettePage::TId page, TPositions positions);
    // Items that were taken out of the page from `positions` (a deletion made).
    static std::unique_ptr<TItemsInOut> Removed(TPalettePage::TId page, TPositions positions,
                                                std::vector<TColorItem> items);

    bool Flip(TPaletteDocument& document) override;
    std::size_t Bytes() const override;
    TEditFocus Focus(std::vector<int>& scratch) const override;

private:
    TItemsInOut(TPalettePage::TId page, TPositions positions) : FPage(page), FPositions(std::move(positions)) {}

    TPalettePage::TId FPage;
    TPositions FPositions;
    bool FOut = false;               // the items are held here, not in the page
    std::vector<TColorItem> FItems;  // while out
};

// New name, colour and frame of items at positions (rename, recolour, web colours): the
// change keeps the other version of exactly those items.
class TItemsExchange : public TEditChange {
public:
    // `former` holds what the items at `positions` were before they became what they are now.
    TItemsExchange(TPalettePage::TId page, TPositions positions, std::vector<TColorItem> former);

    bool Flip(TPaletteDocument& document) override;
    std::size_t Bytes() const override;
    TEditFocus Focus(std::vector<int>& scratch) const override;

private:
    TPalettePage::TId FPage;
    TPositions FPositions;
    std::vector<TColorItem> FOther;
};

// A page's items put in another order. The change keeps the permutation that leads back.
class TItemsOrder : public TEditChange {
public:
    // `undo` puts the items back: new i-th item = current undo[i]-th item.
    TItemsOrder(TPalettePage::TId page, std::vector<int> undo);

    bool Flip(TPaletteDocument& document) override;
    std::size_t Bytes() const override;
    TEditFocus Focus(std::vector<int>& scratch) const override;

private:
    TPalettePage::TId FPage;
    std::vector<int> FOrder;  // what the next flip applies
};

}  // namespace varnel
