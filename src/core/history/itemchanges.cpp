/*
 * Holds the changes made to the items of a page, each able to run in both directions through one
 * Flip. A flip finds the page by its id, makes sure that the change still fits, and then trades
 * what it holds with the page or applies the stored order, leaving the change ready for the
 * opposite direction. If the page is gone or doesn't fit, it answers false without having altered
 * anything here. Bytes counts the memory a change keeps, and Focus tells the history what to show
 * after a flip.
 */
#include "history/itemchanges.h"
#include "organise/itemorder.h"

#include "palette/palettedocument.h"

namespace varnel {

namespace {

constexpr std::size_t kInlineName = 15;  // the characters a string holds without the heap

std::size_t ItemsBytes(const std::vector<TColorItem>& items)
{
    // Capacity and not size, because reserved room takes memory too.
    std::size_t bytes = items.capacity() * sizeof(TColorItem);
    for (const TColorItem& item : items) bytes += ItemHeapBytes(item);
    return bytes;
}

}  // namespace

std::size_t ItemHeapBytes(const TColorItem& item)
{
    // A capacity of 15 adds nothing, as the name lies inside the item already counted; a capacity
    // of 31 adds 32, with the closing null character.
    return item.Name.capacity() > kInlineName ? item.Name.capacity() + 1 : 0;
}

// --- TItemsInOut ------------------------------------------------------------------------

std::unique_ptr<TItemsInOut> TItemsInOut::Added(TPalettePage::TId page, TPositions positions)
{
    return std::unique_ptr<TItemsInOut>(new TItemsInOut(page, std::move(positions)));
}

std::unique_ptr<TItemsInOut> TItemsInOut::Removed(TPalettePage::TId page, TPositions positions,
                                                  std::vector<TColorItem> items)
{
    std::unique_ptr<TItemsInOut> change(new TItemsInOut(page, std::move(positions)));
    // Marks the items as held here, so the first flip puts them back.
    change->FOut = true;
    change->FItems = std::move(items);
    return change;
}

bool TItemsInOut::Flip(TPaletteDocument& document)
{
    TPalettePage* page = document.FindPage(FPage);
    if (!page || FPositions.Empty()) return false;
    std::vector<int> scratch;
    const std::span<const int> positions = FPositions.Span(scratch);
    if (FOut) {
        // Positions are places in the page after the return, so the limit includes the returning
        // items: with 7 items in the page and 3 to come, 9 is the last valid position.
        if (FPositions.Last() >= page->Count() + FPositions.Count()) return false;
        // They come back as they were, but not cut, and as the selection of their page:
        // selected on the way in, which a million colours would not want to pay twice for.
        page->ClearSelection();
        for (TColorItem& item : FItems) {
            item.Selected = true;
            item.Cut = false;
        }
        page->InsertAt(positions, std::move(FItems));
        std::vector<TColorItem>().swap(FItems);  // the page has the items; let go of their room
    } else {
        // Here the items are still in the page, so its present count is the limit.
        if (FPositions.Last() >= page->Count()) return false;
        FItems = page->TakeAt(positions);
    }
    // Reached only on success, so a refused flip leaves the direction as it was.
    FOut = !FOut;
    return true;
}

std::size_t TItemsInOut::Bytes() const
{
    return sizeof(*this) + FPositions.Bytes() + ItemsBytes(FItems);
}

TEditFocus TItemsInOut::Focus(std::vector<int>& scratch) const
{
    // Asked after the flip: items just put in are named and reported as already selected, while
    // items taken out leave no positions to show.
    TEditFocus focus{FPage, true, {}, !FOut};
    if (!FOut) focus.Items = FPositions.Span(scratch);
    return focus;
}

// --- TItemsExchange ---------------------------------------------------------------------

TItemsExchange::TItemsExchange(TPalettePage::TId page, TPositions positions, std::vector<TColorItem> former)
    : FPage(page), FPositions(std::move(positions)), FOther(std::move(former))
{
}

bool TItemsExchange::Flip(TPaletteDocument& document)
{
    TPalettePage* page = document.FindPage(FPage);
    if (!page || FPositions.Empty() || FPositions.Last() >= page->Count()) return false;
    std::vector<int> scratch;
    // The exchange works both ways: the page gets the other version and FOther receives what the
    // page had, ready for the next flip.
    page->ExchangeItems(FPositions.Span(scratch), FOther);
    return true;
}

std::size_t TItemsExchange::Bytes() const
{
    return sizeof(*this) + FPositions.Bytes() + ItemsBytes(FOther);
}

TEditFocus TItemsExchange::Focus(std::vector<int>& scratch) const
{
    return {FPage, true, FPositions.Span(scratch)};
}

// --- TItemsOrder ------------------------------------------------------------------------

TItemsOrder::TItemsOrder(TPalettePage::TId page, std::vector<int> undo) : FPage(page), FOrder(std::move(undo)) {}

bool TItemsOrder::Flip(TPaletteDocument& document)
{
    TPalettePage* page = document.FindPage(FPage);
    if (!page || !page->ApplyOrder(FOrder)) return false;
    // The inverse of the order just applied leads the other way: after {1, 2, 0} the next flip
    // applies {2, 0, 1}. It is computed only once ApplyOrder has accepted the order.
    FOrder = InverseOrder(FOrder);
    return true;
}

std::size_t TItemsOrder::Bytes() const
{
    return sizeof(*this) + FOrder.capacity() * sizeof(int);
}

TEditFocus TItemsOrder::Focus(std::vector<int>&) const
{
    // The selected flags travel with their items.
    return {FPage, false, {}};
}

}  // namespace varnel
