#pragma once

#include <array>
#include <functional>

#include <QDockWidget>

#include "access/contrast.h"
#include "app/contrastpanel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace varnel {
class TMainForm;
}

namespace varnel::gui {

class TContrastSample;
class TSwatch;

// `ContrastForm`: the docked contrast panel. A text and a background colour (typed, from the
// picker, from the selection, or picked with the dropper's F and B keys), their WCAG ratio
// with the pass marks of each level, the APCA lightness contrast with its use, a text sample,
// and for a failing pair the nearest passing colours by lightness. Closing it only hides it.
class TContrastForm : public QDockWidget, public TContrastPanelView {
    Q_OBJECT

public:
    // `pickerColor` reads the colour picker's current colour.
    TContrastForm(TMainForm& form, std::function<TColor()> pickerColor, QWidget* parent = nullptr);
    ~TContrastForm() override;

    // How many fixes the panel lists at most: one per colour and direction.
    static constexpr int kFixRows = 4;

    // TContrastPanelView
    void ShowContrast(const TContrastPanelState& state) override;
    void ShowColorTextError(TContrastSlot slot, const std::string& message) override;

private:
    struct TColorRow {
        TSwatch* Swatch = nullptr;
        QLineEdit* Edit = nullptr;
        QPushButton* FromPicker = nullptr;
    };
    struct TFixRow {
        TSwatch* Swatch = nullptr;
        QLabel* Caption = nullptr;
        QToolButton* Use = nullptr;
        QToolButton* Add = nullptr;
    };
    QWidget* MakeColorRow(QWidget* parent, TContrastSlot slot, const char* name);
    QWidget* MakeResults(QWidget* parent);
    QWidget* MakeFixes(QWidget* parent);
    TColorRow& Row(TContrastSlot slot) { return FRows[static_cast<std::size_t>(slot)]; }

    TMainForm& FForm;
    TContrastPanelLogic& FLogic;
    std::function<TColor()> FPickerColor;
    std::array<TColorRow, 2> FRows;
    QPushButton* FSelectionButton = nullptr;
    QPushButton* FSwapButton = nullptr;
    QLabel* FDropperKeysLabel = nullptr;
    QLabel* FRatioLabel = nullptr;
    std::array<QLabel*, std::size(kContrastLevels)> FMarks{};
    QLabel* FLcLabel = nullptr;
    QLabel* FBandLabel = nullptr;
    TContrastSample* FSample = nullptr;
    QComboBox* FFixLevelBox = nullptr;
    std::array<TFixRow, kFixRows> FFixes{};
    QLabel* FFixNote = nullptr;
    QLabel* FBlendNote = nullptr;
};

}  // namespace varnel::gui
