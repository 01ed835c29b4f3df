// Sorting a page, moving its colours by hand, and the filter over the active page.
#include "app/busycursor.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "history/history.h"
#include "platform/platform.h"

namespace varnel {

// Sorting, reversing and dragging each compute a TItemOrder for the whole page and hand it to
// FHistory here, which reorders the items as one step. The filter methods change FFilter, apply it
// to the active page and then tell the view.
bool TMainForm::ApplyPageOrder(TPalettePage& page, const TItemOrder& order, TStepKind step)
{
    return FHistory->ReorderItems({step, page.Count()}, page, order);
}

void TMainForm::SortPage(TPalettePage& page, TSortKey key, bool reverse)
{
    TItemOrder order = SortOrder(page.Items(), key);
    // Sort and reversal are merged into one order, so they make one history step, not two.
    if (reverse) order = ComposeOrders(order, ReversedOrder(page.Count()));
    ApplyPageOrder(page, order, TStepKind::Sort);
}

void TMainForm::acEditSortExecute(TSortKey key)
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    TBusyCursor busy(FPlatform);
    SortPage(*page, key);
}

void TMainForm::acEditSortReverseExecute()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    TBusyCursor busy(FPlatform);
    ApplyPageOrder(*page, ReversedOrder(page->Count()), TStepKind::Sort);
}

void TMainForm::ListViewDragReorder(TPalettePage& page, int dropIndex)
{
    if (page.SelectedCount() == 0) return;
    ApplyPageOrder(page, MoveSelectedOrder(page.Items(), dropIndex), TStepKind::Reorder);
}

bool TMainForm::CanReorderByDrag(const TPalettePage& page) const
{
    // Under a filter, dragging needs the shown colours to be in page order.
    return !FReading && (!FFilter.Shows(page) || FFilter.InPageOrder());
}

void TMainForm::acEditFilterExecute()
{
    if (TPalettePage* page = ActivePage()) {
        TBusyCursor busy(FPlatform);
        FFilter.Prepare(*page);
    }
    FView.ShowFilter();
}

void TMainForm::SetFilter(const std::string& text, double distance)
{
    FFilter.Set(text, distance);
    // Applied before the view is told, so that it finds the new result.
    FilterFollowPage();
    FView.FilterChanged();
}

void TMainForm::ClearFilter()
{
    // Only the text is emptied; the distance is kept for the next filter.
    SetFilter("", FFilter.Distance());
    FFilter.Release();
}

void TMainForm::FilterFollowPage()
{
    FFilter.Apply(ActivePage());
}

}  // namespace varnel
