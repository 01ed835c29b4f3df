#include "app/contrastpanel.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "app/accesstexts.h"
#include "app/mainform.h"
#include "color/colorspace.h"
#include "color/colortext.h"
#include "platform/platform.h"

namespace varnel {

namespace {

std::string Fixed2(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

const std::string& FixDirection(const TMessages& texts, const TContrastFix& fix, TColor original)
{
    const bool lighter = ToOklch(fix.Color).L > ToOklch(original).L;
    if (fix.ChangesForeground) return lighter ? texts.msgFixForegroundLighter : texts.msgFixForegroundDarker;
    return lighter ? texts.msgFixBackgroundLighter : texts.msgFixBackgroundDarker;
}

// "#RRGGBB", with the alpha as a fourth pair where the colour is translucent.
std::string ColorText(const TColorAlpha& color)
{
    std::string text = ColorToHtmlRGB(color.Color);
    if (color.Alpha < 1) {
        static const char digits[] = "0123456789ABCDEF";
        const auto alpha = static_cast<int>(std::lround(color.Alpha * 255));
        text += digits[alpha >> 4];
        text += digits[alpha & 0xF];
    }
    return text;
}

}  // namespace

TContrastPanelLogic::TContrastPanelLogic(TMainForm& form) : FForm(form)
{
    // Fills the state before a view exists, so State() is complete from the start; the form must
    // already be able to give its texts here.
    Update();
}

const TMessages& TContrastPanelLogic::Texts() const
{
    return FForm.Messages();
}

void TContrastPanelLogic::SetView(TContrastPanelView* view)
{
    FView = view;
    Update();
}

TColor TContrastPanelLogic::Color(TContrastSlot slot) const
{
    return (slot == TContrastSlot::Foreground ? FForeground : FBackground).Color;
}

TColorAlpha& TContrastPanelLogic::Slot(TContrastSlot slot)
{
    return slot == TContrastSlot::Foreground ? FForeground : FBackground;
}

void TContrastPanelLogic::SetColor(TContrastSlot slot, TColor color)
{
    Slot(slot) = {color & 0xFFFFFF, 1};
    if (FView) FView->ShowColorTextError(slot, {});
    Update();
}

bool TContrastPanelLogic::SetColorText(TContrastSlot slot, const std::string& text)
{
    const auto parsed = ParseColorTextWithAlpha(text);
    if (const TColorAlpha* color = std::get_if<TColorAlpha>(&parsed)) {
        Slot(slot) = {color->Color & 0xFFFFFF, color->Alpha};
        if (FView) FView->ShowColorTextError(slot, {});
        Update();
        return true;
    }
    if (FView) FView->ShowColorTextError(slot, ColorTextErrorMessage(std::get<TColorTextError>(parsed)));
    return false;
}

void TContrastPanelLogic::ChooseColor(TContrastSlot slot)
{
    if (const std::optional<TColor> color = FForm.Platform().ColorDialog(Color(slot)))
        SetColor(slot, ColorToRGB(FForm.Platform(), *color));
}

void TContrastPanelLogic::Swap()
{
    std::swap(FForeground, FBackground);
    Update();
}

int TContrastPanelLogic::TakeSelection()
{
    const TPalettePage* page = FForm.ActivePage();
    if (!page) return 0;
    const std::vector<int> selected = page->SelectedIndexes();
    if (selected.empty()) return 0;
    FForeground = {page->Item(selected[0]).Color & 0xFFFFFF, 1};
    if (selected.size() >= 2) FBackground = {page->Item(selected[1]).Color & 0xFFFFFF, 1};
    Update();
    return selected.size() >= 2 ? 2 : 1;
}

void TContrastPanelLogic::SelectionChanged()
{
    // One colour selected is the ordinary click that loads the picker: taking it would
    // throw away a pair the user set up on purpose.
    if (const TPalettePage* page = FForm.ActivePage(); page && page->SelectedCount() >= 2) TakeSelection();
}

void TContrastPanelLogic::SetFixLevel(TContrastLevel level)
{
    FLevel = level;
    Update();
}

void TContrastPanelLogic::AddFix(int index)
{
    if (index < 0 || index >= static_cast<int>(FState.Fixes.size())) return;
    const TColor color = FState.Fixes[static_cast<std::size_t>(index)].Fix.Color;
    FForm.AddColorItem(ColorToHtmlRGB(color), color, true);
}

void TContrastPanelLogic::UseFix(int index)
{
    if (index < 0 || index >= static_cast<int>(FState.Fixes.size())) return;
    // A copy, not a reference: SetColor runs Update, which replaces FState and the list this fix
    // lives in.
    const TContrastFix fix = FState.Fixes[static_cast<std::size_t>(index)].Fix;
    SetColor(fix.ChangesForeground ? TContrastSlot::Foreground : TContrastSlot::Background, fix.Color);
}

void TContrastPanelLogic::Update()
{
    const TMessages& texts = Texts();
    TContrastPanelState s;
    const TSeenPair seen = SeenContrastPair(FForeground, FBackground);
    s.Foreground = seen.Text;
    s.Background = seen.Background;
    s.ForegroundText = ColorText(FForeground);
    s.BackgroundText = ColorText(FBackground);
    if (FForeground.Alpha < 1 || FBackground.Alpha < 1) s.BlendNote = SeenPairText(texts, seen);
    s.Ratio = WcagContrastRatio(s.Foreground, s.Background);
    s.RatioText = Fixed2(s.Ratio) + ":1";
    for (std::size_t i = 0; i < std::size(kContrastLevels); ++i) {
        s.Passes[i] = Passes(s.Ratio, kContrastLevels[i]);
        s.PassTexts[i] = s.Passes[i] ? texts.msgContrastPass : texts.msgContrastFail;
    }
    s.Lc = ApcaContrast(s.Foreground, s.Background);
    s.LcText = "Lc " + Fixed2(s.Lc);
    s.Band = ApcaBandOf(s.Lc);
    s.BandText = ApcaBandText(texts, s.Band);
    s.FixLevel = FLevel;
    for (const TContrastFix& fix : SuggestContrastFixes(s.Foreground, s.Background, FLevel)) {
        const TColor original = fix.ChangesForeground ? s.Foreground : s.Background;
        s.Fixes.push_back({fix, FixDirection(texts, fix, original) + "  " + ColorToHtmlRGB(fix.Color) + "  " +
                                    Fixed2(fix.Ratio) + ":1"});
    }
    if (s.Fixes.empty()) s.FixNote = Passes(s.Ratio, FLevel) ? texts.msgFixNone : texts.msgFixImpossible;
    FState = std::move(s);
    if (FView) FView->ShowContrast(FState);
}

}  // namespace varnel
