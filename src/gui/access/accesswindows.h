#pragma once

#include <functional>
#include <memory>

#include "app/accessview.h"
#include "controls/translatehook.h"

class QDialog;
class QLabel;

namespace varnel {
class TMainForm;
}

namespace varnel::gui {

class TContrastForm;
class TMainWindow;
class TQtTranslatableForm;

// The main window's contrast and colour-vision side: the docked contrast panel, the status
// bar's simulation notice, and the dialogs of the Tools menu.
class TAccessWindows : public TAccessView {
public:
    explicit TAccessWindows(TMainWindow& window);
    ~TAccessWindows() override;

    TContrastForm* ContrastPanel() const { return FPanel; }
    QLabel* SimulationLabel() const { return FSimulationLabel; }

    // TAccessView
    void ShowContrastPanel() override;
    TTranslatableForm* ContrastPanelTarget() override;
    void SimulationChanged() override;
    void RunContrastTable(TContrastTableLogic& table) override;
    void RunPageCheck(TPageCheckLogic& check) override;

    // Tests: called with each dialog before it runs, to drive it and close it.
    void SetBeforeDialog(std::function<void(QDialog&)> hook) { FBeforeDialog = std::move(hook); }

private:
    TTranslateHook Translator() const;

    TMainWindow& FWindow;
    std::function<void(QDialog&)> FBeforeDialog;
    TContrastForm* FPanel = nullptr;
    QLabel* FSimulationLabel = nullptr;
    std::unique_ptr<TQtTranslatableForm> FPanelTranslatable;
    bool FPanelPlaced = false;
};

}  // namespace varnel::gui
