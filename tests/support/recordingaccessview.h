#pragma once

#include <functional>

#include "app/accessview.h"

namespace varnel::test {

// The contrast and colour-vision side of the main window, recording what it was asked.
class TRecordingAccessView : public TAccessView {
public:
    int PanelShown = 0;
    int SimulationRedraws = 0;
    int TablesShown = 0;
    int ChecksShown = 0;
    // What the user does in the dialogs while they are open.
    std::function<void(TContrastTableLogic&)> TableEdit;
    std::function<void(TPageCheckLogic&)> CheckEdit;

    void ShowContrastPanel() override { ++PanelShown; }
    TTranslatableForm* ContrastPanelTarget() override { return nullptr; }
    void SimulationChanged() override { ++SimulationRedraws; }
    void RunContrastTable(TContrastTableLogic& table) override
    {
        ++TablesShown;
        if (TableEdit) TableEdit(table);
    }
    void RunPageCheck(TPageCheckLogic& check) override
    {
        ++ChecksShown;
        if (CheckEdit) CheckEdit(check);
    }
};

}  // namespace varnel::test
