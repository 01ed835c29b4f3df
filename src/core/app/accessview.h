#pragma once

namespace varnel {

class TTranslatableForm;
class TContrastTableLogic;
class TPageCheckLogic;

// What the contrast and colour-vision tools ask of the main window, beside TMainFormView.
// Nothing here decides anything.
class TAccessView {
public:
    virtual ~TAccessView() = default;

    // The docked contrast panel: shown (and raised) on demand, translated like every window.
    virtual void ShowContrastPanel() = 0;
    virtual TTranslatableForm* ContrastPanelTarget() = 0;
    // The simulation or its status text changed: every swatch is drawn again, and the status
    // bar shows TMainForm::SimulationStatus().
    virtual void SimulationChanged() = 0;
    // The contrast table of some colours, until the user closes it.
    virtual void RunContrastTable(TContrastTableLogic& table) = 0;
    // The page check, until the user closes it.
    virtual void RunPageCheck(TPageCheckLogic& check) = 0;
};

}  // namespace varnel
