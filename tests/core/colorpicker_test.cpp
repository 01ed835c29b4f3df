#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "support/appfixture.h"
#include "tools/colorpickerlogic.h"
#include "tools/hsvcolor.h"

namespace varnel {
namespace {

using test::TAppFixture;

std::string Rgb(TColor c)
{
    return "(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
}

std::string Row(const std::array<TColor, kShadesPerRow>& row)
{
    std::string s;
    for (TColor c : row) s += (s.empty() ? "" : " ") + Rgb(c);
    return s;
}

TEST(ColorPickerShades, RowsOfTheWorkedExamples)
{
    struct TCase {
        TColor Color;
        const char* Rows[3];
    };
    const TCase cases[] = {
        {RGB(200, 100, 0),
         {"(200,100,0) (207,122,36) (214,144,72) (221,166,108) (228,188,144) (235,210,180) (242,232,216)",
          "(200,100,0) (180,90,0) (160,80,0) (140,70,0) (120,60,0) (100,50,0) (80,40,0)",
          "(200,100,0) (128,76,6) (0,200,100) (6,128,76) (100,0,200) (76,6,128) (200,100,0)"}},
        {RGB(0, 0, 255),
         {"(0,0,255) (36,36,255) (72,72,255) (108,108,255) (144,144,255) (180,180,255) (216,216,255)",
          "(0,0,255) (0,0,230) (0,0,205) (0,0,180) (0,0,155) (0,0,130) (0,0,105)",
          "(0,0,255) (15,0,240) (255,0,0) (240,15,0) (0,255,0) (0,240,15) (0,0,255)"}},
        {clWhite,
         {"(255,255,255) (255,255,255) (255,255,255) (255,255,255) (255,255,255) (255,255,255) (255,255,255)",
          "(255,255,255) (230,230,230) (205,205,205) (180,180,180) (155,155,155) (130,130,130) (105,105,105)",
          "(255,255,255) (255,255,255) (255,255,255) (255,255,255) (255,255,255) (255,255,255) (255,255,255)"}},
        {clBlack,
         {"(0,0,0) (36,36,36) (72,72,72) (108,108,108) (144,144,144) (180,180,180) (216,216,216)",
          "(0,0,0) (0,0,0) (0,0,0) (0,0,0) (0,0,0) (0,0,0) (0,0,0)",
          "(0,0,0) (0,0,0) (0,0,0) (0,0,0) (0,0,0) (0,0,0) (0,0,0)"}},
        // Small channels: a tenth of 9 is 0, so the row towards black stands still; 5 - 0 is
        // never below 1.
        {RGB(9, 15, 5),
         {"(9,15,5) (44,49,40) (79,83,75) (114,117,110) (149,151,145) (184,185,180) (219,219,215)",
          "(9,15,5) (9,14,5) (9,13,5) (9,12,5) (9,11,5) (9,10,5) (9,9,5)",
          "(9,15,5) (144,240,80) (5,9,15) (80,144,240) (15,5,9) (240,80,144) (9,15,5)"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Rgb(c.Color));
        const TShadeRows rows = ComputeShades(c.Color);
        for (int r = 0; r < kShadeRows; ++r) EXPECT_EQ(Row(rows[r]), c.Rows[r]) << "row " << r + 1;
    }
}

TEST(ColorPickerShades, HintIsHtmlForm)
{
    EXPECT_EQ(ShadeHint(RGB(128, 76, 6)), "#804C06");
}

int ChannelError(TColor a, TColor b)
{
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

TEST(HsvColor, KnownValues)
{
    struct TCase {
        TColor Color;
        THsv Hsv;
    };
    const TCase cases[] = {
        {RGB(255, 0, 0), {0, 255, 255}},
        {RGB(0, 255, 0), {80, 255, 255}},
        {RGB(0, 0, 255), {160, 255, 255}},
        {RGB(255, 255, 0), {40, 255, 255}},
        {RGB(0, 255, 255), {120, 255, 255}},
        {RGB(255, 0, 255), {200, 255, 255}},
        {clBlack, {0, 0, 0}},
        {clWhite, {0, 0, 255}},
        {RGB(128, 128, 128), {0, 0, 128}},
        {RGB(255, 0, 1), {0, 255, 255}},  // just short of the full circle rounds to 0, not 240
        {RGB(200, 100, 0), {20, 255, 200}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Rgb(c.Color));
        const THsv hsv = ColorToHsv(c.Color);
        EXPECT_EQ(hsv.Hue, c.Hsv.Hue);
        EXPECT_EQ(hsv.Saturation, c.Hsv.Saturation);
        EXPECT_EQ(hsv.Value, c.Hsv.Value);
    }
    // Hue 240 is the full circle, the same colour as 0; out-of-range parts are clamped.
    EXPECT_EQ(HsvToColor({240, 255, 255}), RGB(255, 0, 0));
    EXPECT_EQ(HsvToColor({-5, 300, 999}), RGB(255, 0, 0));
    EXPECT_EQ(HsvToColor({100, 0, 77}), RGB(77, 77, 77));
}

TEST(HsvColor, RoundTripStaysWithinTheFieldResolution)
{
    // Every third level of each channel plus the last one: 87^3 colours, every sextant and
    // every size of (max - min), the places where the rounding errors are largest.
    int worst = 0;
    TColor worstColor = 0;
    auto check = [&](TColor c) {
        const THsv hsv = ColorToHsv(c);
        ASSERT_GE(hsv.Hue, 0);
        ASSERT_LT(hsv.Hue, kHueSteps);
        const TColor back = HsvToColor(hsv);
        const int error = ChannelError(c, back);
        if (error > worst) {
            worst = error;
            worstColor = c;
        }
        // The largest channel is the value itself.
        ASSERT_EQ(std::max({GetRValue(back), GetGValue(back), GetBValue(back)}),
                  std::max({GetRValue(c), GetGValue(c), GetBValue(c)}))
            << Rgb(c);
        // A colour that came out of the field goes back to the same field value, so loading
        // the preview again leaves everything as it is.
        ASSERT_EQ(HsvToColor(ColorToHsv(back)), back) << Rgb(c);
    };
    for (int r = 0; r <= 255; r = r == 255 ? 256 : std::min(r + 3, 255))
        for (int g = 0; g <= 255; g = g == 255 ? 256 : std::min(g + 3, 255))
            for (int b = 0; b <= 255; b = b == 255 ? 256 : std::min(b + 3, 255)) check(RGB(r, g, b));
    // The worst case of the middle channel: full range, halfway between two hue steps.
    for (int m = 0; m <= 255; ++m) check(RGB(255, m, 0));
    EXPECT_LE(worst, kHsvRoundTripError) << "worst " << Rgb(worstColor);
    EXPECT_GE(worst, 2) << "suspiciously exact: is the field really whole-number HSV?";
}

TEST(HsvColor, FieldPointsMapToHueAcrossAndValueDown)
{
    constexpr int kW = 193, kH = 113;
    EXPECT_EQ(FieldValueAt(0, 0, kW, kH, 200), (THsv{0, 200, 255}));
    EXPECT_EQ(FieldValueAt(kW - 1, kH - 1, kW, kH, 200), (THsv{240, 200, 0}));
    EXPECT_EQ(FieldValueAt(96, 56, kW, kH, 10), (THsv{120, 10, 127}));
    EXPECT_EQ(FieldValueAt(-7, 500, kW, kH, 999), (THsv{0, 255, 0}));  // dragged outside
    for (const THsv hsv : {THsv{0, 0, 255}, THsv{160, 255, 255}, THsv{120, 9, 128}, THsv{240, 1, 0}}) {
        int x = 0, y = 0;
        FieldPointOf(hsv, kW, kH, x, y);
        const THsv back = FieldValueAt(x, y, kW, kH, hsv.Saturation);
        EXPECT_LE(std::abs(back.Hue - hsv.Hue), 1) << hsv.Hue;
        EXPECT_LE(std::abs(back.Value - hsv.Value), 2) << hsv.Value;
    }
}

// The picker's window as the widgets behave: setting a box, the hex text or the field
// raises that control's change event at once.
class TFakePickerView : public TColorPickerView {
public:
    TColorPickerLogic* Logic = nullptr;
    THsv Field{160, 255, 255};
    TColor Preview = clBlue;
    std::string Spin[3] = {"255", "0", "0"};
    std::string Hex = "FF0000";
    std::map<std::string, std::pair<TColor, std::string>> Shades;

    void ShowFieldValue(THsv value) override { Field = value; }
    void SetPreview(TColor color) override { Preview = color; }
    void SetSpinValue(int box, int value) override
    {
        Spin[box] = std::to_string(value);
        Type(box, Spin[box]);
    }
    void SetHexText(const std::string& text) override
    {
        Hex = text;
        Logic->Edit1Change(text);
    }
    void SetShade(TShadeId id, TColor color, const std::string& hint) override
    {
        Shades["Shape" + std::to_string(id.Row) + std::to_string(id.Index)] = {color, hint};
    }
    std::array<std::vector<TColor>, kDerivedRows> Derived;
    std::array<std::string, kSpaceLines> Lines;
    void SetDerivedRow(int row, const std::vector<TColor>& colors) override { Derived[row] = colors; }
    void SetSpaceLine(int line, const std::string& text) override { Lines[line] = text; }
    // The user typing into a box.
    void Type(int box, const std::string& text)
    {
        Spin[box] = text;
        if (box == 0) Logic->SpinEdit1Change(text);
        if (box == 1) Logic->SpinEdit2Change(text);
        if (box == 2) Logic->SpinEdit3Change(text);
    }
    void TypeHex(const std::string& text)
    {
        Hex = text;
        Logic->Edit1Change(text);
    }
};

class ColorPickerTest : public TAppFixture {
protected:
    TFakePickerView PickerView;
    std::unique_ptr<TColorPickerLogic> Picker;

    void SetUp() override
    {
        TAppFixture::SetUp();
        Picker = std::make_unique<TColorPickerLogic>(Form->ColorSink(), Form->Platform(), PickerView);
        PickerView.Logic = Picker.get();
        Picker->FormActivate();
    }
    std::string Boxes() const { return PickerView.Spin[0] + "," + PickerView.Spin[1] + "," + PickerView.Spin[2]; }
};

TEST_F(ColorPickerTest, StartsWithEveryDisplayOnBlue)
{
    EXPECT_EQ(PickerView.Preview, clBlue);
    EXPECT_EQ(Boxes(), "0,0,255");
    EXPECT_EQ(PickerView.Hex, "0000FF");
    EXPECT_EQ(PickerView.Shades.size(), 21u);
    EXPECT_EQ(PickerView.Shades["Shape12"].second, "#2424FF");
    EXPECT_EQ(PickerView.Shades["Shape33"].first, RGB(255, 0, 0));
    EXPECT_FALSE(Picker->Busy());
}

TEST_F(ColorPickerTest, ABoxChangesPreviewFieldHexAndRowsButNotTheOtherBoxes)
{
    PickerView.Type(0, "200");
    PickerView.Type(1, "100");
    PickerView.Type(2, "0");
    EXPECT_EQ(PickerView.Preview, RGB(200, 100, 0));
    EXPECT_EQ(PickerView.Hex, "C86400");
    EXPECT_EQ(PickerView.Field, ColorToHsv(RGB(200, 100, 0)));
    EXPECT_EQ(PickerView.Shades["Shape32"].first, RGB(128, 76, 6));
    EXPECT_EQ(Boxes(), "200,100,0");
    EXPECT_FALSE(Picker->Busy());

    // What a box holds is its own business: the field's rounding does not come back into it.
    PickerView.Type(1, "101");
    EXPECT_EQ(Boxes(), "200,101,0");
    EXPECT_EQ(PickerView.Preview, RGB(200, 101, 0));
}

TEST_F(ColorPickerTest, BoxTextIsReadAsTheBoxReadsIt)
{
    struct TCase {
        const char* Text;
        int Red;  // -1: nothing changes
    };
    const TCase cases[] = {{"", -1}, {"7", 7}, {"300", 255}, {"99999999999999", 255}, {"-4", 0}, {"1x", 0}, {"+", 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        PickerView.Type(0, "33");
        PickerView.Type(0, c.Text);
        EXPECT_EQ(GetRValue(PickerView.Preview), c.Red < 0 ? 33 : c.Red);
    }
}

TEST_F(ColorPickerTest, HexTextSetsEverythingAndBadTextIsIgnored)
{
    PickerView.TypeHex("12");
    EXPECT_EQ(PickerView.Preview, RGB(0, 0, 18));
    EXPECT_EQ(Boxes(), "0,0,18");
    EXPECT_EQ(PickerView.Hex, "12");  // the typed text stays as typed

    PickerView.TypeHex("c86400");
    EXPECT_EQ(PickerView.Preview, RGB(200, 100, 0));
    EXPECT_EQ(Boxes(), "200,100,0");
    EXPECT_EQ(PickerView.Shades["Shape27"].first, RGB(80, 40, 0));

    for (const char* bad : {"GG", "", "12 4", "#12"}) {
        SCOPED_TRACE(bad);
        PickerView.TypeHex(bad);
        EXPECT_EQ(PickerView.Preview, RGB(200, 100, 0));
        EXPECT_EQ(Boxes(), "200,100,0");
        EXPECT_EQ(PickerView.Hex, bad);
    }
}

TEST_F(ColorPickerTest, HexBoxTakesAnyColourText)
{
    struct TCase {
        const char* Text;
        const char* Boxes;
    };
    const TCase cases[] = {
        {"#F80", "255,136,0"},           {"rgb(10 20 30)", "10,20,30"},
        {" 1, 2, 3 ", "1,2,3"},          {"hsl(120 100% 25%)", "0,128,0"},
        {"RebeccaPurple", "102,51,153"}, {"oklch(0.5 0.2 0)", "180,6,95"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        PickerView.TypeHex(c.Text);
        EXPECT_EQ(Boxes(), c.Boxes);
        EXPECT_EQ(PickerView.Hex, c.Text);
    }
    // Half-typed function text changes nothing until it is whole.
    PickerView.TypeHex("rgb(1 2");
    EXPECT_EQ(Boxes(), "180,6,95");
}

int SpaceLineOf(TColorForm form)
{
    for (int i = 0; i < kSpaceLines; ++i)
        if (kColorForms[i] == form) return i;
    return -1;
}

int RowOf(THarmony harmony)
{
    for (int i = 0; i < kHarmonyRows; ++i)
        if (kHarmonies[i] == harmony) return i;
    return -1;
}

// Colours whose whole-number field value is another colour (Tango's Butter 300, Chocolate 300,
// Orange 100 and a teal): a loaded colour must not become its field's neighbour.
constexpr TColor kOffFieldColors[] = {0x00A0C4, 0x02598F, 0x3EAFFC, 0x9AA626};

TEST_F(ColorPickerTest, SelectedItemStaysTheExactColourEverywhere)
{
    for (TColor color : kOffFieldColors) {
        SCOPED_TRACE(ColorToHtmlRGB(color));
        ASSERT_NE(HsvToColor(ColorToHsv(color)), color);  // the fixture needs the drift
        Picker->LoadColor(color);
        EXPECT_EQ(PickerView.Preview, color);
        EXPECT_EQ(Picker->Preview(), color);
        EXPECT_EQ(PickerView.Hex, ColorToPhotoshopRGB(color));
        EXPECT_EQ(Boxes(), std::to_string(GetRValue(color)) + "," + std::to_string(GetGValue(color)) + "," +
                               std::to_string(GetBValue(color)));
        // The field shows where the colour sits, at its own resolution.
        EXPECT_EQ(PickerView.Field, ColorToHsv(color));
        EXPECT_EQ(PickerView.Lines[SpaceLineOf(TColorForm::Oklch)], ColorFormText(TColorForm::Oklch, color));
        EXPECT_EQ(PickerView.Lines[SpaceLineOf(TColorForm::NearestName)],
                  ColorFormText(TColorForm::NearestName, color));
        EXPECT_EQ(PickerView.Derived[RowOf(THarmony::Complementary)], HarmonyColors(color, THarmony::Complementary));
        EXPECT_EQ(PickerView.Shades["Shape11"].first, color);
        Picker->btnAddClick();
        EXPECT_EQ(Active().Item(Active().Count() - 1).Color, color);
    }
}

TEST_F(ColorPickerTest, OnlyMovingTheFieldOrSliderTakesTheFieldsColour)
{
    const TColor color = kOffFieldColors[0];
    Picker->LoadColor(color);
    // Loading the colour again, or a colour of the same field value, leaves the exact one.
    Picker->LoadColor(color);
    EXPECT_EQ(PickerView.Preview, color);

    THsv moved = ColorToHsv(color);
    moved.Hue += 1;
    Picker->SetFieldValue(moved);
    EXPECT_EQ(PickerView.Preview, HsvToColor(moved));
    EXPECT_EQ(PickerView.Hex, ColorToPhotoshopRGB(HsvToColor(moved)));

    THsv paler = moved;
    paler.Saturation -= 10;
    Picker->SetFieldValue(paler);
    EXPECT_EQ(PickerView.Preview, HsvToColor(paler));

    // Typed boxes and hex text keep what was typed, whatever the field's value of it.
    PickerView.TypeHex("8F5902");
    EXPECT_EQ(PickerView.Preview, RGB(0x8F, 0x59, 0x02));
    PickerView.Type(2, "3");
    EXPECT_EQ(PickerView.Preview, RGB(0x8F, 0x59, 0x03));
    EXPECT_EQ(PickerView.Spin[2], "3");
}

TEST_F(ColorPickerTest, AddButtonsAndSwatchesAppendUnselected)
{
    PickerView.TypeHex("C86400");
    const int scrollsBefore = static_cast<int>(View.Scrolled.size());

    Picker->btnAdd1Click(3);
    ASSERT_EQ(Active().Count(), 7);  // the two equal ends are both added
    EXPECT_EQ(Active().Item(0).Color, RGB(200, 100, 0));
    EXPECT_EQ(Active().Item(1).Color, RGB(128, 76, 6));
    EXPECT_EQ(Active().Item(6).Color, RGB(200, 100, 0));
    EXPECT_EQ(Active().Item(1).Name, "#804C06");
    EXPECT_EQ(Active().SelectedCount(), 0);

    Picker->btnAddClick();
    EXPECT_EQ(Active().Item(7).Color, RGB(200, 100, 0));

    // Press and release on a swatch adds it; the release goes to the pressed swatch even
    // when the pointer left it. A release without a press adds nothing.
    Picker->Shape11MouseUp({1, 2});
    EXPECT_EQ(Active().Count(), 8);
    Picker->Shape11MouseDown({2, 7});
    Picker->Shape11MouseUp({2, 7});
    ASSERT_EQ(Active().Count(), 9);
    EXPECT_EQ(Active().Item(8).Color, RGB(80, 40, 0));

    EXPECT_EQ(static_cast<int>(View.Scrolled.size()) - scrollsBefore, 3);  // once per action
    EXPECT_EQ(View.Scrolled.back(), 8);
}

TEST_F(ColorPickerTest, SpacesAndHarmoniesFollowTheColourAndCanBeCopiedOrAdded)
{
    PickerView.TypeHex("red");
    EXPECT_EQ(PickerView.Lines[SpaceLineOf(TColorForm::Oklch)], "oklch(62.8% 0.25768 29.23)");
    EXPECT_EQ(PickerView.Lines[SpaceLineOf(TColorForm::Hsl)], "hsl(0 100% 50%)");
    EXPECT_EQ(PickerView.Lines[SpaceLineOf(TColorForm::NearestName)], "red");
    const std::size_t sizes[kDerivedRows] = {2, 3, 3, 3, 4, kDefaultRampSteps};
    for (int row = 0; row < kDerivedRows; ++row) EXPECT_EQ(PickerView.Derived[row].size(), sizes[row]) << row;
    EXPECT_EQ(PickerView.Derived[RowOf(THarmony::Triadic)].front(), clRed);

    // Moving the field changes them too.
    Picker->SetFieldValue(ColorToHsv(RGB(0, 0, 255)));
    EXPECT_EQ(PickerView.Lines[SpaceLineOf(TColorForm::NearestName)], "blue");

    Platform.Clipboard.clear();
    Picker->CopySpaceLine(SpaceLineOf(TColorForm::Hsl));
    Picker->CopySpaceLine(kSpaceLines);  // no such line
    EXPECT_EQ(Platform.Clipboard, (std::vector<std::string>{"hsl(240 100% 50%)"}));

    // A row's Add appends its colours unselected, named as any new colour; a swatch alone.
    const std::vector<TColor> triad = PickerView.Derived[RowOf(THarmony::Triadic)];
    Picker->AddDerivedRow(RowOf(THarmony::Triadic));
    ASSERT_EQ(Active().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Active().Item(i).Color, triad[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Active().Item(i).Name, ColorToHtmlRGB(triad[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(Active().SelectedCount(), 0);
    // The row is one step of the history, as a row of shades is.
    ASSERT_TRUE(Form->Execute(TCommandId::acEditUndo));
    EXPECT_EQ(Active().Count(), 0);
    ASSERT_TRUE(Form->Execute(TCommandId::acEditRedo));
    ASSERT_EQ(Active().Count(), 3);
    Picker->AddDerivedColor(kRampRow, 0);
    Picker->AddDerivedColor(kRampRow, kDefaultRampSteps);  // past the row
    ASSERT_EQ(Active().Count(), 4);
    EXPECT_EQ(Active().Item(3).Color, PickerView.Derived[kRampRow][0]);
}

TEST_F(ColorPickerTest, RampStepsStayWithinTheirRange)
{
    for (auto [asked, kept] : {std::pair{5, 5}, {100, kMaxRampSteps}, {0, kMinRampSteps}}) {
        Picker->SetRampSteps(asked);
        EXPECT_EQ(Picker->RampSteps(), kept);
        EXPECT_EQ(PickerView.Derived[kRampRow].size(), static_cast<std::size_t>(kept));
    }
}

}  // namespace
}  // namespace varnel
