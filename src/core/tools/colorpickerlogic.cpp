#include "tools/colorpickerlogic.h"

#include <algorithm>
#include <cctype>

#include "tools/colorsink.h"
#include "color/colortext.h"
#include "platform/platform.h"

namespace varnel {

namespace {

constexpr int kRotateBits = 4;
constexpr int kColorBits = 24;
constexpr TColor kColorMask = 0xFFFFFF;

// The number in a spin box's text as the box reads it: not a whole number counts as 0, and
// the result is brought into 0..255.
int SpinTextValue(const std::string& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return 0;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1000);  // saturate: only <= 255 matters
    }
    return negative ? 0 : static_cast<int>(std::min<long long>(value, 255));
}

// Marks a handler busy for its whole run, so the change events its own updates raise return.
class TBusyScope {
public:
    explicit TBusyScope(bool& busy) : FBusy(busy) { FBusy = true; }
    ~TBusyScope() { FBusy = false; }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    bool& FBusy;
};

}  // namespace

TShadeRows ComputeShades(TColor color)
{
    const int R = GetRValue(color), G = GetGValue(color), B = GetBValue(color);
    TShadeRows rows{};

    // Towards white: the steps are fixed from the start colour.
    {
        const int dR = (255 - R) / 7, dG = (255 - G) / 7, dB = (255 - B) / 7;
        int r = R, g = G, b = B;
        for (int i = 0; i < kShadesPerRow; ++i) {
            rows[0][i] = RGB(r, g, b);
            r = r + dR > 255 ? 255 : r + dR;
            g = g + dG > 255 ? 255 : g + dG;
            b = b + dB > 255 ? 255 : b + dB;
        }
    }
    // Towards black in tenths of the start colour.
    {
        const int dR = R / 10, dG = G / 10, dB = B / 10;
        int r = R, g = G, b = B;
        for (int i = 0; i < kShadesPerRow; ++i) {
            rows[1][i] = RGB(r, g, b);
            r = r - dR < 1 ? 0 : r - dR;
            g = g - dG < 1 ? 0 : g - dG;
            b = b - dB < 1 ? 0 : b - dB;
        }
    }
    // Rotations of the 24-bit value by one hex digit; six of them come back to the start.
    {
        std::uint32_t v = static_cast<std::uint32_t>(color & kColorMask);
        for (int i = 0; i < kShadesPerRow; ++i) {
            rows[2][i] = static_cast<TColor>(v);
            v = ((v << kRotateBits) | (v >> (kColorBits - kRotateBits))) & kColorMask;
        }
    }
    return rows;
}

std::string ShadeHint(TColor color)
{
    return ColorToHtmlRGB(color);
}

TColorPickerLogic::TColorPickerLogic(TColorSink& colors, TPlatform& platform, TColorPickerView& view)
    : FColors(colors), FPlatform(platform), FView(view)
{
    FShades = ComputeShades(FPreview);
    for (int row = 0; row < kHarmonyRows; ++row) FDerived[row] = HarmonyColors(FPreview, kHarmonies[row]);
    FDerived[kRampRow] = LightnessRamp(FPreview, FRampSteps);
    for (int line = 0; line < kSpaceLines; ++line) FSpaceLines[line] = ColorFormText(kColorForms[line], FPreview);
}

void TColorPickerLogic::SetFieldValue(THsv value)
{
    value.Hue = std::clamp(value.Hue, 0, kHueSteps);
    value.Saturation = std::clamp(value.Saturation, 0, kMaxSaturation);
    value.Value = std::clamp(value.Value, 0, kMaxValue);
    if (value == FField) return;
    FField = value;
    FView.ShowFieldValue(value);
    JvFullColorPanel1ColorChange();
}

void TColorPickerLogic::LoadColor(TColor color)
{
    color &= kColorMask;
    if (FBusy || color == FPreview) return;
    TBusyScope busy(FBusy);
    // The colour itself, not its field value: the field's whole-number HSV lands up to a few
    // levels beside it, and the names, harmonies and Add would take that neighbour.
    FPreview = color;
    FView.SetPreview(FPreview);
    SetFieldValue(ColorToHsv(FPreview));
    UpdateShades();
    ShowRGB();
    FView.SetHexText(ColorToPhotoshopRGB(FPreview));
}

void TColorPickerLogic::UpdateShades()
{
    FShades = ComputeShades(FPreview);
    for (int row = 0; row < kShadeRows; ++row)
        for (int i = 0; i < kShadesPerRow; ++i)
            FView.SetShade({row + 1, i + 1}, FShades[row][i], ShadeHint(FShades[row][i]));
    // Whatever shows the shades of the colour shows its harmonies and spaces too.
    UpdateDerived();
}

void TColorPickerLogic::UpdateDerived()
{
    for (int row = 0; row < kHarmonyRows; ++row) {
        FDerived[row] = HarmonyColors(FPreview, kHarmonies[row]);
        FView.SetDerivedRow(row, FDerived[row]);
    }
    FDerived[kRampRow] = LightnessRamp(FPreview, FRampSteps);
    FView.SetDerivedRow(kRampRow, FDerived[kRampRow]);
    for (int line = 0; line < kSpaceLines; ++line) {
        FSpaceLines[line] = ColorFormText(kColorForms[line], FPreview);
        FView.SetSpaceLine(line, FSpaceLines[line]);
    }
}

const std::vector<TColor>& TColorPickerLogic::DerivedRow(int row) const
{
    return FDerived[static_cast<std::size_t>(std::clamp(row, 0, kDerivedRows - 1))];
}

const std::string& TColorPickerLogic::SpaceLine(int line) const
{
    return FSpaceLines[static_cast<std::size_t>(std::clamp(line, 0, kSpaceLines - 1))];
}

void TColorPickerLogic::AddDerivedRow(int row)
{
    if (row < 0 || row >= kDerivedRows) return;
    // One step, as a row of shades is: one Undo takes the whole row back.
    FColors.AddPickedColors(FDerived[row], false);
}

void TColorPickerLogic::AddDerivedColor(int row, int index)
{
    if (row < 0 || row >= kDerivedRows || index < 0 || index >= static_cast<int>(FDerived[row].size())) return;
    FColors.AddPickedColors({&FDerived[row][static_cast<std::size_t>(index)], 1}, false);
}

void TColorPickerLogic::SetRampSteps(int steps)
{
    steps = std::clamp(steps, kMinRampSteps, kMaxRampSteps);
    if (steps == FRampSteps) return;
    FRampSteps = steps;
    FDerived[kRampRow] = LightnessRamp(FPreview, FRampSteps);
    FView.SetDerivedRow(kRampRow, FDerived[kRampRow]);
}

void TColorPickerLogic::CopySpaceLine(int line)
{
    if (line < 0 || line >= kSpaceLines || FSpaceLines[line].empty()) return;
    FPlatform.SetClipboardText(FSpaceLines[line]);
}

TColor TColorPickerLogic::ShadeColor(TShadeId id) const
{
    return FShades[std::clamp(id.Row, 1, kShadeRows) - 1][std::clamp(id.Index, 1, kShadesPerRow) - 1];
}

void TColorPickerLogic::ShowRGB()
{
    FView.SetSpinValue(0, GetRValue(FPreview));
    FView.SetSpinValue(1, GetGValue(FPreview));
    FView.SetSpinValue(2, GetBValue(FPreview));
}

void TColorPickerLogic::SpinChange(int channel, const std::string& text)
{
    if (FBusy) return;
    TBusyScope busy(FBusy);
    if (text.empty()) return;
    const int value = SpinTextValue(text);
    int rgb[3] = {GetRValue(FPreview), GetGValue(FPreview), GetBValue(FPreview)};
    rgb[channel] = value;
    FPreview = RGB(rgb[0], rgb[1], rgb[2]);
    FView.SetPreview(FPreview);
    SetFieldValue(ColorToHsv(FPreview));
    UpdateShades();
    FView.SetHexText(ColorToPhotoshopRGB(FPreview));
}

void TColorPickerLogic::SpinEdit1Change(const std::string& text)
{
    SpinChange(0, text);
}
void TColorPickerLogic::SpinEdit2Change(const std::string& text)
{
    SpinChange(1, text);
}
void TColorPickerLogic::SpinEdit3Change(const std::string& text)
{
    SpinChange(2, text);
}

void TColorPickerLogic::Edit1Change(const std::string& text)
{
    if (FBusy) return;
    TBusyScope busy(FBusy);
    TColor color = 0;
    // Any colour text; short runs of hexadecimal digits keep their old meaning (zero-padded
    // RRGGBB). Anything else, or a text still being typed: every display stays as it is.
    const auto parsed = ParseColorText(text);
    if (const TColor* c = std::get_if<TColor>(&parsed))
        color = *c;
    else if (!TryHexToColor(text, color))
        return;
    FPreview = color & kColorMask;
    FView.SetPreview(FPreview);
    SetFieldValue(ColorToHsv(FPreview));
    UpdateShades();
    ShowRGB();
}

void TColorPickerLogic::JvFullColorPanel1ColorChange()
{
    if (FBusy) return;
    TBusyScope busy(FBusy);
    FPreview = HsvToColor(FField);
    FView.SetPreview(FPreview);
    UpdateShades();
    ShowRGB();
    FView.SetHexText(ColorToPhotoshopRGB(FPreview));
}

void TColorPickerLogic::btnAdd1Click(int row)
{
    if (row < 1 || row > kShadeRows) return;
    FColors.AddPickedColors(FShades[row - 1], false);
}

void TColorPickerLogic::btnAddClick()
{
    FColors.AddPickedColors({&FPreview, 1}, false);
}

void TColorPickerLogic::Shape11MouseDown(TShadeId id)
{
    FPressed = id;
    FHasPressed = true;
}

void TColorPickerLogic::Shape11MouseUp(TShadeId id)
{
    if (!FHasPressed || !(id == FPressed)) return;
    const TColor color = ShadeColor(id);
    FColors.AddPickedColors({&color, 1}, false);
}

void TColorPickerLogic::FormActivate()
{
    if (FActivated) return;
    FActivated = true;
    FBusy = false;
    FHasPressed = false;
    UpdateShades();
    // The window is designed with the preview at blue but the boxes and the hex text at red;
    // bring them in line, so the first edit of one box does not mix the two.
    TBusyScope busy(FBusy);
    FView.SetPreview(FPreview);
    FView.ShowFieldValue(FField);
    ShowRGB();
    FView.SetHexText(ColorToPhotoshopRGB(FPreview));
}

}  // namespace varnel
