// The screen dropper command.
#include "app/mainform.h"

#include "app/mainformview.h"
#include "platform/platform.h"
#include "tools/dropperlogic.h"

namespace varnel {

// Long enough for the compositor to take the hidden main window off the screen before the
// snapshot, which would otherwise still show it.
constexpr int kHideMainformPause = 500;

void TMainForm::acToolDropperExecute()
{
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
    if (ActiveListView()) FView.FocusActiveList();
}

}  // namespace varnel
