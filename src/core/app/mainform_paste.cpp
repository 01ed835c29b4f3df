// Colours that come from other programs: pasted from the system clipboard or dropped.
#include "app/busycursor.h"
#include "app/colortransfer.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "platform/platform.h"

namespace varnel {

void TMainForm::acEditPasteColorsExecute()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    const TColorTransfer held = FPlatform.ClipboardColors();
    const std::vector<TFoundColor> colors = ColorsOfTransfer(held);
    // A picture with no colours beside it (a screenshot, an image copied in a browser) is
    // what a palette can be made from; colours given as text win, as they say more.
    if (colors.empty() && held.HasPicture) {
        ImportClipboardImage();
        return;
    }
    if (colors.empty()) {
        FPlatform.MessageBox(FMessages.msgNoColorsFound, TMsgIcon::Information, TMsgButtons::OK);
        return;
    }
    AppendOutsideColors(*page, colors, TStepKind::PasteColors);
}

bool TMainForm::DropColors(const TColorTransfer& data)
{
    TPalettePage* page = ActivePage();
    if (!page || FReading) return false;
    const std::vector<TFoundColor> colors = ColorsOfTransfer(data);
    if (colors.empty()) return false;
    AppendOutsideColors(*page, colors, TStepKind::AddColors);
    return true;
}

void TMainForm::AppendOutsideColors(TPalettePage& page, const std::vector<TFoundColor>& colors, TStepKind step)
{
    TBusyCursor busy(FPlatform);
    std::vector<TColorItem> items;
    items.reserve(colors.size());
    for (const TFoundColor& found : colors) {
        // " " is the placeholder that makes MakeNewItem give the default name.
        TColorItem item = MakeNewItem(found.Name.empty() ? std::string(" ") : found.Name, found.Color);
        item.Selected = true;
        items.push_back(std::move(item));
    }
    page.ClearSelection();
    const int first = page.Count();
    // The focus first, as Add Colour sets it: views learn of it with the append, and the
    // keyboard goes on from the first new colour. The clipboard is left as it is, so the
    // same colours can be pasted into another palette too.
    page.SetFocusedIndex(first);
    const int count = static_cast<int>(items.size());
    FHistory->AppendItems({step, count}, page, std::move(items));
    FView.ScrollToItem(first);
    if (FView.IsVisible()) FView.FocusActiveList();
    FView.LoadPickerColor(page.Item(first).Color);
    ShowColorCount(page.Count());
}

}  // namespace varnel
