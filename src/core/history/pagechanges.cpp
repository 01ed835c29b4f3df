/*
 * Holds the changes made to whole pages: added or removed, given another caption or background, or
 * moved among the tabs. Each Flip trades the present state of the document for the one kept here,
 * so calling it again goes back. Pages are found by id, since their index can change between
 * flips, and a page taken out is owned by its change until it returns.
 */
#include "history/pagechanges.h"

#include "palette/palettedocument.h"

namespace varnel {

// --- TPageInOut -------------------------------------------------------------------------

std::unique_ptr<TPageInOut> TPageInOut::Added(TPalettePage::TId page)
{
    return std::unique_ptr<TPageInOut>(new TPageInOut(page));
}

std::unique_ptr<TPageInOut> TPageInOut::Removed(int index, std::unique_ptr<TPalettePage> page)
{
    // The id is read before the page is moved into the change; it is what finds the page once it
    // is back in the document.
    std::unique_ptr<TPageInOut> change(new TPageInOut(page->Id()));
    change->FIndex = index;
    change->FPage = std::move(page);
    return change;
}

bool TPageInOut::Flip(TPaletteDocument& document)
{
    if (FPage) {
        // An index equal to the page count is allowed and puts the page at the end: with 3 pages,
        // 3 is valid and 4 is not.
        if (FIndex < 0 || FIndex > document.PageCount()) return false;
        // The move leaves FPage null, which is how the next flip knows that the page is in the
        // document and must be taken out.
        document.InsertPage(FIndex, std::move(FPage));
        return true;
    }
    const int index = document.IndexOf(FId);
    if (index < 0) return false;
    // Noted afresh each time, so the page returns to where it stood when it was taken.
    FIndex = index;
    FPage = document.TakePage(index);
    return true;
}

std::size_t TPageInOut::Bytes() const
{
    // While the page is in the document its items are not this change's memory.
    if (!FPage) return sizeof(*this);
    std::size_t bytes = sizeof(*this) + sizeof(TPalettePage) + FPage->Caption().capacity() +
                        static_cast<std::size_t>(FPage->Count()) * sizeof(TColorItem);
    for (const TColorItem& item : FPage->Items()) bytes += ItemHeapBytes(item);
    return bytes;
}

TEditFocus TPageInOut::Focus(std::vector<int>&) const
{
    // A page taken out leaves the document to choose the page shown.
    return {FPage ? kNoPage : FId, false, {}};
}

// --- TPageLook --------------------------------------------------------------------------

TPageLook::TPageLook(TPalettePage::TId page, std::string formerCaption)
    : FPage(page), FCaption(true), FOtherCaption(std::move(formerCaption))
{
}

TPageLook::TPageLook(TPalettePage::TId page, TColor formerBackground)
    : FPage(page), FCaption(false), FOtherBackground(formerBackground)
{
}

bool TPageLook::Flip(TPaletteDocument& document)
{
    TPalettePage* page = document.FindPage(FPage);
    if (!page) return false;
    if (FCaption) {
        std::string caption = page->Caption();
        // The present caption was copied first, as this call overwrites it; the copy then becomes
        // the other one.
        page->SetCaption(std::move(FOtherCaption));
        FOtherCaption = std::move(caption);
    } else {
        const TColor background = page->Background();
        page->SetBackground(FOtherBackground);
        FOtherBackground = background;
    }
    return true;
}

std::size_t TPageLook::Bytes() const
{
    // Counts the text only when it is too long to lie inside the string object, as ItemHeapBytes
    // does for item names.
    return sizeof(*this) + (FOtherCaption.capacity() > 15 ? FOtherCaption.capacity() + 1 : 0);
}

TEditFocus TPageLook::Focus(std::vector<int>&) const
{
    return {FPage, false, {}};
}

// --- TPageMove --------------------------------------------------------------------------

bool TPageMove::Flip(TPaletteDocument& document)
{
    // The page must still stand where this change last left it, or the move back would start from
    // the wrong place.
    if (document.IndexOf(FPage) != FTo || FFrom < 0 || FFrom >= document.PageCount()) return false;
    document.MovePage(FTo, FFrom);
    // For a move from 1 to 4, the flip above moves 4 to 1; swapped, the next one moves 1 to 4.
    std::swap(FFrom, FTo);
    return true;
}

TEditFocus TPageMove::Focus(std::vector<int>&) const
{
    return {FPage, false, {}};
}

}  // namespace varnel
