/*
 * Takes a snapshot of a page's colours, runs it through each simulated deficiency and flattens the
 * confused pairs into one list of rows plus a count of those cut off. The constructor and
 * SetThreshold both end in Check, so the rows match the current threshold. SelectRow goes the
 * other way and turns a row back into a selection on the page.
 */
#include "app/pagecheck.h"

#include <algorithm>
#include <cmath>

#include "app/mainform.h"
#include "app/mainformview.h"

namespace varnel {

TPageCheckLogic::TPageCheckLogic(TMainForm& form, const TPalettePage& page) : FForm(form), FPage(page)
{
    FColors.reserve(static_cast<std::size_t>(page.Count()));
    for (const TColorItem& item : page.Items()) FColors.push_back(item.Color & 0xFFFFFF);
    Check();
}

void TPageCheckLogic::SetThreshold(double threshold)
{
    // NaN would pass through std::clamp unchanged, so a value that is not finite gives the default
    // instead; 0.5 becomes 0.2.
    FThreshold =
        std::isfinite(threshold) ? std::clamp(threshold, kMinThreshold, kMaxThreshold) : kDefaultConfusionThreshold;
    Check();
}

int TPageCheckLogic::Unlisted(TVisionDeficiency deficiency) const
{
    return FUnlisted[static_cast<int>(deficiency)];
}

std::string TPageCheckLogic::Label(int itemIndex) const
{
    const TColorItem& item = FPage.Item(itemIndex);
    const std::string hex = ColorToHtmlRGB(item.Color);
    return item.Name.empty() || item.Name == hex ? hex : item.Name + " " + hex;
}

// Rebuilds all rows from FColors, so references into Rows() taken before a call no longer hold.
void TPageCheckLogic::Check()
{
    FRows.clear();
    std::fill(std::begin(FUnlisted), std::end(FUnlisted), 0);
    for (const TVisionDeficiency deficiency : kVisionDeficiencies) {
        const TVisionSimulation simulation(deficiency, 1.0);
        const std::vector<TConfusedPair> pairs = FindConfusedPairs(FColors, simulation, FThreshold);
        // The cut keeps the front of the list, the nearest pairs: of 620 pairs 500 become rows and
        // 120 are counted in FUnlisted.
        const std::size_t listed = std::min<std::size_t>(pairs.size(), kMaxRowsPerDeficiency);
        FUnlisted[static_cast<int>(deficiency)] = static_cast<int>(pairs.size() - listed);
        for (std::size_t i = 0; i < listed; ++i) {
            const TConfusedPair& pair = pairs[i];
            TPageCheckRow row;
            row.Deficiency = deficiency;
            row.First = pair.First;
            row.Second = pair.Second;
            row.FirstColor = FColors[static_cast<std::size_t>(pair.First)];
            row.SecondColor = FColors[static_cast<std::size_t>(pair.Second)];
            row.FirstSeen = simulation.Apply(row.FirstColor);
            row.SecondSeen = simulation.Apply(row.SecondColor);
            row.DeltaE = pair.DeltaE;
            row.OriginalDeltaE = pair.OriginalDeltaE;
            FRows.push_back(row);
        }
    }
}

void TPageCheckLogic::SelectRow(int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= static_cast<int>(FRows.size())) return;
    TPalettePage* page = FForm.ActivePage();
    // The dialog is modal over the page it checked; should that page no longer be the active
    // one, its indexes name nothing there.
    if (page != &FPage) return;
    const TPageCheckRow& row = FRows[static_cast<std::size_t>(rowIndex)];
    // First is below Second, so this one test covers both indexes if the page has shrunk since the
    // snapshot.
    if (row.Second >= page->Count()) return;
    page->ClearSelection();
    page->SetFocusedIndex(row.First);
    page->SetSelected(row.First, true);
    page->SetSelected(row.Second, true);
    FForm.View().ScrollToItem(row.First);
    FForm.ListViewSelectItem(*page, row.First);
}

}  // namespace varnel
