// The contrast and colour-vision commands.
#include "app/accesstexts.h"
#include "app/accessview.h"
#include "app/contrasttablelogic.h"
#include "app/pagecheck.h"
#include "app/mainform.h"

#include <cmath>

#include "platform/platform.h"

namespace varnel {

// Runs the contrast and colour-vision commands through FAccessView, which may be null, so calls on
// it are guarded. The contrast table and the page check build a logic object on the stack from the
// active page and lend it to the view for the length of the call. The severity is kept apart in
// FSimulationSeverity, so choosing another deficiency keeps it.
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

void TMainForm::SetSimulation(TVisionDeficiency deficiency)
{
    FSimulation = TVisionSimulation(deficiency, FSimulationSeverity);
    if (FAccessView) FAccessView->SimulationChanged();
}

void TMainForm::acViewSimulateSeverityExecute()
{
    const std::string current = std::to_string(static_cast<int>(std::lround(FSimulationSeverity * 100))) + "%";
    const std::optional<std::string> text =
        FPlatform.InputQuery(FMessages.msgSeverityTitle, FMessages.msgSeverityPrompt, current);
    if (!text) return;
    const std::optional<double> severity = ParseSeverity(*text);
    if (!severity) {
        FPlatform.MessageBox(FMessages.msgBadSeverity, TMsgIcon::Warning, TMsgButtons::OK);
        return;
    }
    FSimulationSeverity = *severity;
    SetSimulation(FSimulation.Deficiency());
}

std::string TMainForm::SimulationStatus() const
{
    return SimulationStatusText(FMessages, FSimulation);
}

void TMainForm::acToolCheckPageExecute()
{
    const TPalettePage* page = ActivePage();
    if (!page || page->Count() < 2 || !FAccessView) return;
    TPageCheckLogic check(*this, *page);
    FAccessView->RunPageCheck(check);
}

void TMainForm::PickContrastColor(TContrastSlot slot, TColor color)
{
    FContrast->SetColor(slot, color);
    if (FAccessView) FAccessView->ShowContrastPanel();
}

}  // namespace varnel
