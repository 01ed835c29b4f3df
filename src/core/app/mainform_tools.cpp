// The screen dropper command.
#include "app/mainform.h"

#include "app/mainformview.h"
#include "history/history.h"
#include "options/shortcut.h"
#include "platform/platform.h"
#include "language/portalfailuretext.h"
#include "tools/dropperlogic.h"

namespace varnel {

// Long enough for the compositor to take the hidden main window off the screen before the
// snapshot, which would otherwise still show it.
constexpr int kHideMainformPause = 500;

void TMainForm::acToolDropperExecute()
{
    // The hot key can come while the dropper is open (a portal delivers it even then).
    if (FDropperRunning) return;
    FDropperRunning = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FDropperRunning};
    // The desktop's own picker needs neither a snapshot nor the window out of the way.
    if (FSettings.OptionQuickPick && FPlatform.CanQuickPick()) {
        const TQuickPick pick = FPlatform.QuickPickColor();
        if (pick.Color) {
            AddColorItem("", *pick.Color, true);
            return;
        }
        const std::string why = PortalFailureText(FMessages, TPortalRequestKind::PickColor, pick.Failure, pick.Detail);
        if (!why.empty()) FPlatform.ShowError(why);
        if (ActivePage()) FView.FocusActiveList();
        return;
    }
    // Whatever hid the window shows it again, so it can never be left hidden.
    const bool hide = FSettings.OptionHideMainform;
    if (hide) {
        FView.SetVisible(false);
        FPlatform.ProcessMessages();
        FPlatform.Sleep(kHideMainformPause);
    }
    const int opened = DropperZoomForOption(FSettings.OptionZoomSize);
    const int left = FView.RunDropper(opened);
    // A zoom changed while picking is kept as if it had been chosen in the options.
    if (left != opened) {
        FSettings.OptionZoomSize = DropperOptionForZoom(left);
        SaveSettings();
    }
    if (hide) {
        FView.SetVisible(true);
        FPlatform.ProcessMessages();
    }
    if (ActivePage()) FView.FocusActiveList();
}

void TMainForm::acToolBlendExecute()
{
    TPalettePage* page = ActivePage();
    if (!page || page->SelectedCount() != 2) return;
    const std::vector<int> selected = page->SelectedIndexes();
    FBlendDialog.From = page->Item(selected[0]).Color;
    FBlendDialog.To = page->Item(selected[1]).Color;
    if (!FView.RunBlendDialog(FBlendDialog)) return;
    // The page may have changed under a dialog that lets events through; the two colours
    // the user saw are what is blended.
    page = ActivePage();
    if (!page) return;
    std::vector<TColorItem> items;
    for (TColor c : BlendDialogColors(FBlendDialog)) items.push_back(MakeNewItem(" ", c));
    const int count = static_cast<int>(items.size());
    FHistory->AppendItems({TStepKind::AddColors, count}, *page, std::move(items));
    ScrollToLastItem();
    ShowColorCount(page->Count());
}

void TMainForm::HotKeyPressed()
{
    // Reading() stops it as it stops every command; the enable rule decides the rest.
    Execute(TCommandId::acToolDropper);
}

void TMainForm::RegisterHotKey(bool report)
{
    if (!FHotKeyRegistered && FSettings.OptionHotkey == 0) return;  // nothing to release either
    const int shortCut = FSettings.OptionHotkey;
    const THotKeyStatus status = FPlatform.RegisterHotKey(shortCut, [this] { HotKeyPressed(); });
    FHotKeyRegistered = status == THotKeyStatus::Registered;
    if (!report) return;
    const std::string key = ShortCutToText(shortCut) + ": ";
    if (status == THotKeyStatus::InUse)
        FPlatform.MessageBox(key + FMessages.msgHotKeyInUse, TMsgIcon::Warning, TMsgButtons::OK);
    else if (status == THotKeyStatus::Unsupported)
        FPlatform.MessageBox(key + FMessages.msgHotKeyUnsupported, TMsgIcon::Warning, TMsgButtons::OK);
}

}  // namespace varnel
