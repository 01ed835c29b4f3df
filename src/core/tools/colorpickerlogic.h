#pragma once

#include <array>
#include <string>
#include <vector>

#include "color/colorforms.h"
#include "color/colormix.h"
#include "palette/color.h"
#include "tools/hsvcolor.h"

namespace varnel {

class TColorSink;
class TPlatform;

constexpr int kShadeRows = 3;
constexpr int kShadesPerRow = 7;

// The 21 derived swatches: row 0 towards white, row 1 towards black, row 2 the 4-bit digit
// rotations of the 24-bit value.
using TShadeRows = std::array<std::array<TColor, kShadesPerRow>, kShadeRows>;
TShadeRows ComputeShades(TColor color);
// A swatch's hint: its colour as "#RRGGBB".
std::string ShadeHint(TColor color);

// The rows below the shades: the five harmonies in the order of kHarmonies, then the OKLCH
// lightness ramp of a chosen number of steps.
constexpr int kHarmonyRows = static_cast<int>(std::size(kHarmonies));
constexpr int kRampRow = kHarmonyRows;
constexpr int kDerivedRows = kHarmonyRows + 1;
constexpr int kMinRampSteps = 3;
constexpr int kMaxRampSteps = 9;
constexpr int kDefaultRampSteps = 7;
// The colour written in each space of kColorForms, one line each.
constexpr int kSpaceLines = static_cast<int>(kColorForms.size());

// A swatch by its component name "Shape" + row (1..3) + index (1..7).
struct TShadeId {
    int Row = 1;
    int Index = 1;
    friend bool operator==(const TShadeId&, const TShadeId&) = default;
};

// What the picker's logic asks of its window. Every setter may raise the control's change
// event synchronously, as the widgets do; the busy flag of the logic absorbs it.
class TColorPickerView {
public:
    virtual ~TColorPickerView() = default;
    virtual void ShowFieldValue(THsv value) = 0;
    virtual void SetPreview(TColor color) = 0;
    // box 0..2: red, green, blue.
    virtual void SetSpinValue(int box, int value) = 0;
    virtual void SetHexText(const std::string& text) = 0;
    virtual void SetShade(TShadeId id, TColor color, const std::string& hint) = 0;
    // A harmony or ramp row (0..kDerivedRows-1) and the current colour in one space.
    virtual void SetDerivedRow(int row, const std::vector<TColor>& colors) = 0;
    virtual void SetSpaceLine(int line, const std::string& text) = 0;
};

// The colour picker panel's logic: the preview colour as the one source of truth, the
// colour field's value, the busy flag that keeps change events from feeding back, and the
// add buttons and swatches.
class TColorPickerLogic {
public:
    TColorPickerLogic(TColorSink& colors, TPlatform& platform, TColorPickerView& view);

    // The colour field's value changes, by the user or by the program; an equal value
    // changes nothing and raises nothing.
    void SetFieldValue(THsv value);
    // A palette item was selected: its colour, exactly, goes into the preview, the boxes and
    // the rows; the field shows where it sits.
    void LoadColor(TColor color);

    void UpdateShades();
    // Change events of the red, green and blue boxes with the box's text.
    void SpinEdit1Change(const std::string& text);
    void SpinEdit2Change(const std::string& text);
    void SpinEdit3Change(const std::string& text);
    void Edit1Change(const std::string& text);
    void JvFullColorPanel1ColorChange();
    // row 1..3 for btnAdd1..btnAdd3.
    void btnAdd1Click(int row);
    void btnAddClick();
    void Shape11MouseDown(TShadeId id);
    void Shape11MouseUp(TShadeId id);
    void FormActivate();

    TColor Preview() const { return FPreview; }
    THsv FieldValue() const { return FField; }
    bool Busy() const { return FBusy; }
    TColor ShadeColor(TShadeId id) const;
    const TShadeRows& Shades() const { return FShades; }

    // The harmony and ramp rows and the space lines of the current colour.
    const std::vector<TColor>& DerivedRow(int row) const;
    const std::string& SpaceLine(int line) const;
    // The Add button of a harmony or ramp row: its colours go to the active palette.
    void AddDerivedRow(int row);
    // One swatch of such a row clicked: that colour alone.
    void AddDerivedColor(int row, int index);
    // The ramp's step count, kept within kMinRampSteps..kMaxRampSteps.
    void SetRampSteps(int steps);
    int RampSteps() const { return FRampSteps; }
    // A space line's copy button: the line onto the clipboard.
    void CopySpaceLine(int line);

private:
    void SpinChange(int channel, const std::string& text);
    void ShowRGB();
    void UpdateDerived();

    TColorSink& FColors;
    TPlatform& FPlatform;
    TColorPickerView& FView;
    TColor FPreview = clBlue;
    THsv FField{160, 255, 255};
    bool FBusy = false;
    bool FActivated = false;
    bool FHasPressed = false;
    TShadeId FPressed;
    TShadeRows FShades{};
    std::array<std::vector<TColor>, kDerivedRows> FDerived;
    std::array<std::string, kSpaceLines> FSpaceLines;
    int FRampSteps = kDefaultRampSteps;
};

}  // namespace varnel
