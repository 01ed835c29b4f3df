// Sorting a page and moving its colours by hand.
#include "app/busycursor.h"
#include "app/mainform.h"
#include "platform/platform.h"

namespace varnel {

bool TMainForm::ApplyPageOrder(TPalettePage& page, const TItemOrder& order)
{
    if (IsIdentityOrder(order) || !page.ApplyOrder(order)) return false;
    MarkChanged();
    return true;
}

void TMainForm::SortPage(TPalettePage& page, TSortKey key, bool reverse)
{
    TItemOrder order = SortOrder(page.Items(), key);
    if (reverse) order = ComposeOrders(order, ReversedOrder(page.Count()));
    ApplyPageOrder(page, order);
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
    ApplyPageOrder(*page, ReversedOrder(page->Count()));
}

void TMainForm::ListViewDragReorder(TPalettePage& page, int dropIndex)
{
    if (page.SelectedCount() == 0) return;
    ApplyPageOrder(page, MoveSelectedOrder(page.Items(), dropIndex));
}

}  // namespace varnel
