#pragma once

#include <string>
#include <vector>

#include "access/visionsim.h"
#include "palette/color.h"

namespace varnel {

class TMainForm;
class TPalettePage;

// One pair of a page's colours that a deficiency makes hard to tell apart.
struct TPageCheckRow {
    TVisionDeficiency Deficiency = TVisionDeficiency::None;
    int First = 0, Second = 0;  // item indexes in the page, First < Second
    TColor FirstColor = 0, SecondColor = 0;
    TColor FirstSeen = 0, SecondSeen = 0;  // as the deficiency shows them
    double DeltaE = 0;                     // OKLab distance as seen
    double OriginalDeltaE = 0;             // as the colours are
};

// The page check dialog's logic: for each simulated deficiency, at full severity, the pairs of
// the active page's colours that fall within the threshold once simulated while they were
// apart without it; a pair chosen in the list is selected in the page.
class TPageCheckLogic {
public:
    // Pairs listed per deficiency at most; the rest are counted.
    static constexpr int kMaxRowsPerDeficiency = 500;
    static constexpr double kMinThreshold = 0.005;
    static constexpr double kMaxThreshold = 0.2;

    TPageCheckLogic(TMainForm& form, const TPalettePage& page);

    double Threshold() const { return FThreshold; }
    // Clamped to kMinThreshold..kMaxThreshold; the pairs are found again.
    void SetThreshold(double threshold);
    // Nearest first within each deficiency, the deficiencies in menu order.
    const std::vector<TPageCheckRow>& Rows() const { return FRows; }
    // Pairs of a deficiency beyond those listed.
    int Unlisted(TVisionDeficiency deficiency) const;
    // "Red #FF0000" or "#FF0000": how a colour of a row is named.
    std::string Label(int itemIndex) const;

    // Selects the row's two colours in the page (and nothing else), the first one focused
    // and brought into view; the selection notice runs as after a click.
    void SelectRow(int row);

private:
    void Check();

    TMainForm& FForm;
    const TPalettePage& FPage;
    std::vector<TColor> FColors;
    double FThreshold = kDefaultConfusionThreshold;
    std::vector<TPageCheckRow> FRows;
    int FUnlisted[5] = {};
};

}  // namespace varnel
