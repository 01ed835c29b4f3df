#include "options/optiondialogstate.h"

#include "options/shortcut.h"
#include "settings/settingsvalues.h"
#include "text/ascii.h"

namespace varnel {

std::string ZoomCaption(int index)
{
    return "x" + std::to_string(index + 1);
}

std::optional<int> ZoomIndexFromText(std::string_view text)
{
    text = TrimAsciiSpace(text);
    if (!text.empty() && (text.front() == 'x' || text.front() == 'X')) text.remove_prefix(1);
    // At most two characters go on from here, so the factor cannot overflow: " x10 " leaves "10"
    // and gives index 9, while "x0" and "11" fail the range check below.
    if (text.empty() || text.size() > 2) return std::nullopt;
    int factor = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        factor = factor * 10 + (c - '0');
    }
    if (factor < 1 || factor > kZoomChoiceCount) return std::nullopt;
    return factor - 1;
}

namespace {

int RadioIndex(int value, int count) { return value >= 0 && value < count ? value : -1; }

}  // namespace

TOptionDialogState FillOptionDialog(const TSettingsValues& settings)
{
    TOptionDialogState state;
    state.DefaultNaming = RadioIndex(settings.OptionDefaultCaption, kDefaultNamingCount);
    state.ClipboardCopy = RadioIndex(settings.OptionClipboard, kClipboardCopyCount);
    state.HotKey = settings.OptionHotkey & kShortCutMask;
    state.HotKeyChecked = state.HotKey != 0;
    state.HideWindow = settings.OptionHideMainform;
    state.QuickPick = settings.OptionQuickPick;
    if (settings.OptionZoomSize >= 0 && settings.OptionZoomSize < kZoomChoiceCount)
        state.ZoomText = ZoomCaption(settings.OptionZoomSize);

    if (settings.OptionBorderColor == clNoFrame) {
        state.Border = TBorderChoice::None;
    } else if (settings.OptionBorderColor == clNone) {
        state.Border = TBorderChoice::Invert;
    } else {
        state.Border = TBorderChoice::Custom;
        state.BorderColor.SetColor(settings.OptionBorderColor);
    }

    if (settings.OptionPaletteColor == clNone) {
        state.Background = TBackgroundChoice::Default;
    } else {
        state.Background = TBackgroundChoice::Custom;
        state.BackgroundColor.SetColor(settings.OptionPaletteColor);
    }
    return state;
}

void WriteOptionDialog(const TOptionDialogState& state, TSettingsValues& settings)
{
    if (state.DefaultNaming >= 0) settings.OptionDefaultCaption = state.DefaultNaming;
    if (state.ClipboardCopy >= 0) settings.OptionClipboard = state.ClipboardCopy;
    settings.OptionHotkey = state.HotKeyChecked ? state.HotKey : 0;
    settings.OptionHideMainform = state.HideWindow;
    settings.OptionQuickPick = state.QuickPick;
    // The dropper divides by the zoom factor: only one of the ten entries may be stored.
    if (std::optional<int> zoom = ZoomIndexFromText(state.ZoomText)) settings.OptionZoomSize = *zoom;

    switch (state.Border) {
    case TBorderChoice::None: settings.OptionBorderColor = clNoFrame; break;
    case TBorderChoice::Invert: settings.OptionBorderColor = clNone; break;
    case TBorderChoice::Custom: settings.OptionBorderColor = state.BorderColor.Color(); break;
    }
    settings.OptionPaletteColor =
        state.Background == TBackgroundChoice::Default ? clNone : state.BackgroundColor.Color();
}

}  // namespace varnel
