// The contrast and colour-vision commands.
#include "app/accessview.h"
#include "app/contrasttablelogic.h"
#include "app/mainform.h"

namespace varnel {

void TMainForm::acViewContrastExecute()
{
    if (FAccessView) FAccessView->ShowContrastPanel();
}

void TMainForm::acToolContrastTableExecute()
{
    const TPalettePage* page = ActivePage();
    if (!page || !FAccessView) return;
    std::vector<TColorItem> items = ColorsToCompare(*page);
    if (items.size() < 2) return;
    TContrastTableLogic table(*this, page->Caption(), std::move(items));
    FAccessView->RunContrastTable(table);
}

void TMainForm::PickContrastColor(TContrastSlot slot, TColor color)
{
    FContrast->SetColor(slot, color);
    if (FAccessView) FAccessView->ShowContrastPanel();
}

}  // namespace varnel
