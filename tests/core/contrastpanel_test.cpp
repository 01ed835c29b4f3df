// The contrast panel's logic: where its two colours come from, what it reports for them, and
// the fixes it offers and adds.
#include <gtest/gtest.h>

#include <variant>

#include "access/contrast.h"
#include "app/contrastpanel.h"
#include "color/colortext.h"
#include "support/appfixture.h"
#include "support/recordingaccessview.h"
#include "tools/dropperlogic.h"

namespace varnel {
namespace {

using test::TAppFixture;

// std::get throws std::bad_variant_access when the text is not a colour, so a mistyped literal
// ends the test instead of comparing some wrong colour.
TColor C(std::string_view text)
{
    return std::get<TColor>(ParseColorText(text));
}

class TPanelRecorder : public TContrastPanelView {
public:
    int Shown = 0;
    // Indexed by the slot's integer value, and the tests below rely on Foreground being 0 and
    // Background 1. An empty string means the slot carries no error mark.
    std::string Errors[2];
    void ShowContrast(const TContrastPanelState&) override { ++Shown; }
    void ShowColorTextError(TContrastSlot slot, const std::string& message) override
    {
        Errors[static_cast<int>(slot)] = message;
    }
};

class ContrastPanelTest : public TAppFixture {
protected:
    TPanelRecorder Panel;
    test::TRecordingAccessView Access;
    TContrastPanelLogic& Logic() { return Form->Contrast(); }
    void SetUp() override
    {
        // Goes first, because the two lines after it already work through the base fixture's Form.
        TAppFixture::SetUp();
        Form->SetAccessView(&Access);
        Logic().SetView(&Panel);
    }
    void SetPair(const char* foreground, const char* background)
    {
        Logic().SetColor(TContrastSlot::Foreground, C(foreground));
        Logic().SetColor(TContrastSlot::Background, C(background));
    }
};

TEST_F(ContrastPanelTest, TwoSelectedColoursBecomeThePairOneSelectedLeavesIt)
{
    AddColors({C("#111111"), C("#222222"), C("#333333"), C("#444444")});
    // Neither red nor blue is on the page, so a pair wrongly taken from the selection would show.
    SetPair("red", "blue");
    // One colour selected is an ordinary click: the pair stays.
    Select({2});
    Form->ListViewSelectItem(Active(), 2);
    EXPECT_EQ(Logic().Color(TContrastSlot::Foreground), C("red"));
    // Two or more: the first two in the page's order, whichever was clicked last.
    Select({3, 1, 2});
    // Item 3 is passed as the one clicked last, yet items 1 and 2 must be taken: #222222 becomes
    // the text colour, #333333 the background, and #444444 stays out.
    Form->ListViewSelectItem(Active(), 3);
    EXPECT_EQ(Logic().Color(TContrastSlot::Foreground), C("#222222"));
    EXPECT_EQ(Logic().Color(TContrastSlot::Background), C("#333333"));
    Logic().Swap();
    EXPECT_EQ(Logic().Color(TContrastSlot::Foreground), C("#333333"));
    EXPECT_EQ(Logic().Color(TContrastSlot::Background), C("#222222"));
    // The button takes a single colour as the text colour.
    Select({0});
    // The result is 1 for the one colour taken. Only the text slot changes, so the background is
    // still the #222222 that Swap put there.
    EXPECT_EQ(Logic().TakeSelection(), 1);
    EXPECT_EQ(Logic().Color(TContrastSlot::Foreground), C("#111111"));
    EXPECT_EQ(Logic().Color(TContrastSlot::Background), C("#222222"));
    Select({});
    // With nothing selected there is nothing to take, which the caller learns from the 0.
    EXPECT_EQ(Logic().TakeSelection(), 0);
}

TEST_F(ContrastPanelTest, TypedTextIsReadByTheColourParserAndRefusedWithItsReason)
{
    SetPair("black", "white");
    // The blanks around the text must be ignored, and the rounded oklch figures must still land
    // exactly on #ff0000.
    EXPECT_TRUE(Logic().SetColorText(TContrastSlot::Background, " oklch(62.8% 0.2577 29.23) "));
    EXPECT_EQ(Logic().Color(TContrastSlot::Background), C("#ff0000"));
    EXPECT_TRUE(Panel.Errors[1].empty());
    // Hex colours have 3, 4, 6 or 8 digits, so five must be refused. The slot keeps its colour and
    // only the error mark changes.
    EXPECT_FALSE(Logic().SetColorText(TContrastSlot::Foreground, "#12345"));
    EXPECT_FALSE(Panel.Errors[0].empty());
    EXPECT_EQ(Logic().Color(TContrastSlot::Foreground), C("black"));  // unchanged
    // A colour set any other way clears the mark.
    Logic().SetColor(TContrastSlot::Foreground, C("navy"));
    EXPECT_TRUE(Panel.Errors[0].empty());
}

TEST_F(ContrastPanelTest, TranslucentTextIsMeasuredOverTheBackground)
{
    SetPair("black", "white");
    ASSERT_TRUE(Logic().SetColorText(TContrastSlot::Foreground, "#00000077"));
    const TContrastPanelState& s = Logic().State();
    // #888888 on white: WCAG 3.54 and APCA's published 63.06.
    EXPECT_EQ(s.Foreground, C("#888888"));
    EXPECT_EQ(s.ForegroundText, "#00000077");
    EXPECT_EQ(s.RatioText, "3.54:1");
    EXPECT_EQ(s.LcText, "Lc 63.06");
    EXPECT_NE(s.BlendNote.find("#888888"), std::string::npos) << s.BlendNote;
    // The alpha stays with the text through a swap, and a colour set otherwise is opaque.
    Logic().Swap();
    EXPECT_EQ(Logic().State().Background, C("#888888"));
    EXPECT_EQ(Logic().State().Foreground, C("white"));
    Logic().SetColor(TContrastSlot::Background, C("black"));
    EXPECT_EQ(Logic().State().RatioText, "21.00:1");
    EXPECT_TRUE(Logic().State().BlendNote.empty());
}

TEST_F(ContrastPanelTest, ReportsRatioLevelsAndApcaOfThePair)
{
    // One pair with everything the panel should say about it. Ratio and Lc are compared as the
    // finished text, so their rounding and sign are checked too.
    struct TCase {
        const char* Foreground;
        const char* Background;
        const char* Ratio;
        std::array<bool, 5> Passes;  // AA, AA large, AAA, AAA large, UI
        const char* Lc;
        TApcaBand Band;
    };
    // Ratios as WCAG defines them; Lc from APCA 0.0.98G-4g's published test pairs.
    const TCase cases[] = {
        {"#000000", "#ffffff", "21.00:1", {true, true, true, true, true}, "Lc 106.04", TApcaBand::BodyText},
        {"#ffffff", "#888888", "3.54:1", {false, true, false, false, true}, "Lc -68.54", TApcaBand::Text},
        {"#888888", "#ffffff", "3.54:1", {false, true, false, false, true}, "Lc 63.06", TApcaBand::Text},
        {"#aaaaaa", "#000000", "9.04:1", {true, true, true, true, true}, "Lc -56.24", TApcaBand::LargeText},
    };
    // A ratio of 3.54 clears the 3:1 asked for large AA text and UI parts, but not the 4.5:1 of AA
    // and large AAA or the 7:1 of AAA. Swapping #888888 and #ffffff leaves the ratio alone, while
    // Lc goes from -68.54 to 63.06 because APCA depends on which colour is the text.
    for (const TCase& c : cases) {
        SetPair(c.Foreground, c.Background);
        const TContrastPanelState& s = Logic().State();
        EXPECT_EQ(s.RatioText, c.Ratio) << c.Foreground;
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(s.Passes[i], c.Passes[i]) << c.Foreground << " level " << i;
        EXPECT_EQ(s.LcText, c.Lc) << c.Foreground;
        EXPECT_EQ(s.Band, c.Band) << c.Foreground;
        EXPECT_FALSE(s.BandText.empty());
    }
}

TEST_F(ContrastPanelTest, FixesPassTheLevelPickedAndAreAddedOrUsed)
{
    SetPair("#888888", "#ffffff");
    Logic().SetFixLevel(TContrastLevel::AAA);
    const auto fixes = Logic().State().Fixes;
    ASSERT_FALSE(fixes.empty());
    for (const TContrastFixLine& line : fixes) {
        const TColor other = line.Fix.ChangesForeground ? C("#ffffff") : C("#888888");
        EXPECT_GE(WcagContrastRatio(line.Fix.Color, other), 7.0) << line.Caption;
        EXPECT_NE(line.Caption.find(ColorToHtmlRGB(line.Fix.Color)), std::string::npos);
    }

    const int before = Active().Count();
    Logic().AddFix(0);
    ASSERT_EQ(Active().Count(), before + 1);
    EXPECT_EQ(Active().Item(before).Color, fixes[0].Fix.Color);
    EXPECT_TRUE(Form->Document().Changed());
    Logic().AddFix(99);  // no such fix: nothing
    EXPECT_EQ(Active().Count(), before + 1);

    Logic().UseFix(0);
    EXPECT_EQ(Logic().Color(fixes[0].Fix.ChangesForeground ? TContrastSlot::Foreground : TContrastSlot::Background),
              fixes[0].Fix.Color);
    EXPECT_TRUE(Passes(Logic().State().Ratio, TContrastLevel::AAA));
    EXPECT_TRUE(Logic().State().Fixes.empty());
    EXPECT_EQ(Logic().State().FixNote, Form->Messages().msgFixNone);

    // Mid grey on mid grey: black gives 5.32:1 and white 3.95:1, so no lightness reaches 7:1.
    SetPair("#808080", "#808080");
    EXPECT_TRUE(Logic().State().Fixes.empty());
    EXPECT_EQ(Logic().State().FixNote, Form->Messages().msgFixImpossible);
}

class DropperContrastTest : public ContrastPanelTest {
protected:
    // A pointer that never moves: CursorPos keeps giving (1, 0) and SetCursorPos is ignored. After
    // the Left key the dropper must therefore read the place it moved to itself, not the one this
    // view reports.
    class TStillView : public TDropperView {
    public:
        int Closes = 0;
        TPoint CursorPos() override { return {1, 0}; }
        void SetCursorPos(TPoint) override {}
        void MoveWindow(TPoint) override {}
        void ViewChanged() override {}
        void CloseWindow() override { ++Closes; }
    } DropperView;
};

TEST_F(DropperContrastTest, ItsKeysSetTheTextAndTheBackgroundAndKeepItOpen)
{
    TScreenImage screen;
    screen.Width = 2;
    screen.Height = 1;
    screen.Pixels = {C("#123456"), C("#fedcba")};
    TDropperLogic dropper(Form->ColorSink(), DropperView);
    dropper.FormCreate(screen);
    dropper.FormActivate();
    dropper.Timer1Timer();  // the pointer is over the second pixel
    dropper.FormKeyDown(TDropperKey::Background);
    EXPECT_EQ(Logic().Color(TContrastSlot::Background), C("#fedcba"));
    dropper.FormKeyDown(TDropperKey::Left, true);  // one pixel left
    dropper.FormKeyDown(TDropperKey::Foreground);
    EXPECT_EQ(Logic().Color(TContrastSlot::Foreground), C("#123456"));
    EXPECT_EQ(DropperView.Closes, 0);
    EXPECT_EQ(Active().Count(), 0);   // nothing was added to the palette
    EXPECT_GE(Access.PanelShown, 1);  // the panel shows where the colours went
}

}  // namespace
}  // namespace varnel
