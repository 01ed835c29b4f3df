#pragma once

#include <array>
#include <string>
#include <vector>

#include "access/contrast.h"
#include "palette/color.h"
#include "tools/colorsink.h"

namespace varnel {

class TMainForm;
struct TMessages;

// One offered fix as the panel lists it.
struct TContrastFixLine {
    TContrastFix Fix;
    std::string Caption;  // "Darker text  #595959  7.00:1"
};

// Everything the contrast panel shows, worked out from the pair and the fix level.
struct TContrastPanelState {
    // The colours as seen, a translucent one blended (SeenContrastPair), which both measures
    // judge and the swatches show.
    TColor Foreground = clBlack;
    TColor Background = clWhite;
    std::string ForegroundText;  // "#RRGGBB", or "#RRGGBBAA" for a translucent colour
    std::string BackgroundText;
    std::string BlendNote;  // what a translucent pair is measured as; empty for an opaque pair
    double Ratio = 21;
    std::string RatioText;  // "21.00:1", two decimals
    // Pass or fail per level, in the order of kContrastLevels.
    std::array<bool, std::size(kContrastLevels)> Passes{};
    std::array<std::string, std::size(kContrastLevels)> PassTexts;
    double Lc = 0;
    std::string LcText;  // "Lc 106.04", signed
    TApcaBand Band = TApcaBand::Invisible;
    std::string BandText;
    TContrastLevel FixLevel = TContrastLevel::AA;
    std::vector<TContrastFixLine> Fixes;  // nearest first; empty when the pair passes
    std::string FixNote;                  // why there is no fix, when there is none
};

// What the panel's logic asks of its window.
class TContrastPanelView {
public:
    virtual ~TContrastPanelView() = default;
    virtual void ShowContrast(const TContrastPanelState& state) = 0;
    // A typed colour text could not be read; an empty message clears the mark.
    virtual void ShowColorTextError(TContrastSlot slot, const std::string& message) = 0;
};

// The contrast panel's logic: the foreground and background colours, wherever they come
// from (the selection, the picker, typed text, the dropper's keys), what the pair passes,
// and the fixes that change only the OKLCH lightness of one of them.
class TContrastPanelLogic {
public:
    explicit TContrastPanelLogic(TMainForm& form);

    // The window that shows the panel (none while it does not exist); shown at once.
    void SetView(TContrastPanelView* view);
    const TContrastPanelState& State() const { return FState; }
    TColor Color(TContrastSlot slot) const;

    void SetColor(TContrastSlot slot, TColor color);
    // Typed colour text, its alpha kept; false, with the reason shown, when it is no colour.
    bool SetColorText(TContrastSlot slot, const std::string& text);
    // The colour dialog, opened on the slot's colour.
    void ChooseColor(TContrastSlot slot);
    void Swap();
    // The first two selected colours of the active page become text and background; a
    // single selected colour becomes the text. Returns how many were taken.
    int TakeSelection();
    // The selection notice of the lists: two or more selected colours are taken at once.
    void SelectionChanged();
    void SetFixLevel(TContrastLevel level);
    // Adds a fix's colour to the active page, under its hexadecimal name.
    void AddFix(int index);
    // Puts a fix's colour in place of the one it changes.
    void UseFix(int index);
    // The language changed: the texts are made again.
    void TextsChanged() { Update(); }

private:
    void Update();
    const TMessages& Texts() const;
    TColorAlpha& Slot(TContrastSlot slot);

    TMainForm& FForm;
    TContrastPanelView* FView = nullptr;
    TColorAlpha FForeground{clBlack, 1};
    TColorAlpha FBackground{clWhite, 1};
    TContrastLevel FLevel = TContrastLevel::AA;
    TContrastPanelState FState;
};

}  // namespace varnel
