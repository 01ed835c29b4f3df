// The contrast and colour-vision commands.
#include "app/accessview.h"
#include "app/mainform.h"

namespace varnel {

void TMainForm::acViewContrastExecute()
{
    if (FAccessView) FAccessView->ShowContrastPanel();
}

void TMainForm::PickContrastColor(TContrastSlot slot, TColor color)
{
    FContrast->SetColor(slot, color);
    if (FAccessView) FAccessView->ShowContrastPanel();
}

}  // namespace varnel
