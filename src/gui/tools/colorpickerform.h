#pragma once

#include <array>

#include <QDockWidget>

#include "tools/colorpickerlogic.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace varnel {
class TColorSink;
class TPlatform;
}  // namespace varnel

namespace varnel::gui {

class TColorField;
class TSaturationSlider;
class TSwatch;

// The colour picker panel, docked at the left of the main window: a colour field with its
// saturation slider, red, green and blue boxes, a hex box, the preview and three rows of
// derived shades, each addable to the active palette. Closing it only hides it.
class TColorPickerForm : public QDockWidget, public TColorPickerView {
    Q_OBJECT

public:
    TColorPickerForm(TColorSink& colors, TPlatform& platform, QWidget* parent = nullptr);
    ~TColorPickerForm() override;

    // A palette item was selected: its colour goes into the field.
    void LoadColor(TColor color);
    const TColorPickerLogic& Logic() const { return FLogic; }

    // TColorPickerView
    void ShowFieldValue(THsv value) override;
    void SetPreview(TColor color) override;
    void SetSpinValue(int box, int value) override;
    void SetHexText(const std::string& text) override;
    void SetShade(TShadeId id, TColor color, const std::string& hint) override;
    void SetDerivedRow(int row, const std::vector<TColor>& colors) override;
    void SetSpaceLine(int line, const std::string& text) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The sections of the panel, top to bottom; each returns its layout.
    QLayout* BuildField(QWidget* client);
    QLayout* BuildShadeRows(QWidget* client);
    QLayout* BuildChannels(QWidget* client);
    // Below the designed panel, scrolling when the dock is short: the colour in every
    // space, its harmonies and its lightness ramp.
    QWidget* BuildExtras(QWidget* client);
    QWidget* BuildSpaceLines(QWidget* parent);
    QWidget* BuildDerivedRow(QWidget* parent, int row);

    TSwatch* ShadeSwatch(TShadeId id) const;

    TColorPickerLogic FLogic;
    TColorField* FColorField = nullptr;
    TSaturationSlider* FSaturationSlider = nullptr;
    std::array<QGroupBox*, kShadeRows> FGroups{};
    std::array<std::array<TSwatch*, kShadesPerRow>, kShadeRows> FShades{};
    std::array<QPushButton*, kShadeRows> FRowButtons{};
    std::array<QLabel*, 3> FChannelLabels{};
    std::array<QSpinBox*, 3> FSpins{};
    QLabel* FHexLabel = nullptr;
    QLineEdit* FHexEdit = nullptr;
    TSwatch* FPreview = nullptr;
    QPushButton* FAddButton = nullptr;
    std::array<QLineEdit*, kSpaceLines> FSpaceLines{};
    std::array<QWidget*, kDerivedRows> FDerivedSwatchRows{};
    std::array<std::vector<TSwatch*>, kDerivedRows> FDerivedSwatches{};
    QSpinBox* FRampSteps = nullptr;
};

}  // namespace varnel::gui
