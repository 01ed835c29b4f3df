/*
 * Holds one page's filter as two lists that mirror each other: FRows leads from row to item,
 * FRowOf from item to row. Set only parses the text; the rows stay as they were until Apply
 * rebuilds them.
 */
#include "organise/pagefilter.h"

namespace varnel {

int TPageFilter::RowOf(int itemIndex) const
{
    if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= FRowOf.size()) return -1;
    return FRowOf[static_cast<std::size_t>(itemIndex)];
}

void TPageFilter::Set(std::string_view text, double distance)
{
    FText = text;
    FDistance = distance;
    FQuery = ParseColorFilter(text);
}

void TPageFilter::Apply(TPalettePage* page)
{
    FRows.clear();
    FRowOf.clear();
    FPage = page ? page->Id() : 0;
    // An emptied field keeps what it read: the next letter typed searches at once.
    if (!page) FIndex.Clear();
    // Without an active filter both lists stay empty and RowOf gives -1 for every item, so callers
    // must ask Shows first.
    if (!page || !Active()) return;
    FIndex.Prepare(page->Items(), page->Id(), page->ContentGeneration(), FQuery.Kind == TFilterKind::Text,
                   FQuery.Kind == TFilterKind::Near);
    FRows = FIndex.Rows(page->Items(), FQuery, FDistance);
    // Hidden items keep the -1: with four items and FRows {2, 0}, FRowOf becomes {1, -1, 0, -1}.
    FRowOf.assign(static_cast<std::size_t>(page->Count()), -1);
    for (std::size_t row = 0; row < FRows.size(); ++row)
        FRowOf[static_cast<std::size_t>(FRows[row])] = static_cast<int>(row);
    if (page->SelectedCount() == 0) return;
    page->BeginUpdate();
    for (int index : page->SelectedIndexes())
        if (FRowOf[static_cast<std::size_t>(index)] < 0) page->SetSelected(index, false);
    page->EndUpdate();
}

void TPageFilter::Release()
{
    FIndex.Clear();
}

void TPageFilter::Prepare(const TPalettePage& page)
{
    FIndex.Prepare(page.Items(), page.Id(), page.ContentGeneration(), true, true);
}

}  // namespace varnel
