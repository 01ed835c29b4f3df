// The options dialog and the About box.
#include "app/mainform.h"

#include "app/colorscheme.h"
#include "app/mainformview.h"
#include "platform/platform.h"
#include "app/aboutbox.h"
#include "app/optiondialogstate.h"

namespace varnel {

void TMainForm::acToolOptionExecute()
{
    TOptionDialogState state = FillOptionDialog(FSettings);
    state.QuickPickOffered = FPlatform.CanQuickPick();
    // Cancel and the close button leave every option as it was.
    if (!FView.RunOptionDialog(state)) return;
    const int scheme = FSettings.OptionColorScheme;
    WriteOptionDialog(state, FSettings);
    // Only a change: a scheme forced for this run stays until the user picks another.
    if (FSettings.OptionColorScheme != scheme)
        FView.ColorSchemeChosen(SchemeChoiceFromStored(FSettings.OptionColorScheme), false);
    // Saved at once, so confirmed options survive even if the program is killed later.
    SaveSettings();
    // At once too, and told now if it failed, while the user still has the dialog in mind.
    RegisterHotKey(true);
}

void TMainForm::acAboutExecute()
{
    FView.RunAboutBox(AboutBoxContent(FSettings.Language));
}

}  // namespace varnel
