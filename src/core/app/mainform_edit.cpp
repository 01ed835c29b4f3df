// Delete and undo, copy, cut and paste, the drag move between palettes, and the
// whole-palette edits.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/busycursor.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "app/sourcetext.h"
#include "history/history.h"
#include "palette/websafe.h"
#include "platform/platform.h"

namespace varnel {

namespace {

constexpr std::size_t kPlainColorCount = std::size_t{1} << 24;

// Marks every item whose colour occurs at a lower index: what remains is the first
// occurrence of each colour, in order. Plain colours index a bit set of all 2^24 values,
// which beats hashing a million colours; anything else falls back to a hash set.
std::vector<bool> LaterDuplicates(std::span<const TColorItem> items, int& duplicates)
{
    std::vector<bool> remove(items.size(), false);
    std::vector<bool> seen(kPlainColorCount, false);
    std::unordered_set<TColor> seenOther;
    duplicates = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TColor color = items[i].Color;
        bool repeated;
        if (static_cast<std::uint32_t>(color) < kPlainColorCount) {
            const auto bit = static_cast<std::size_t>(color);
            repeated = seen[bit];
            seen[bit] = true;
        } else {
            repeated = !seenOther.insert(color).second;
        }
        if (repeated) {
            remove[i] = true;
            ++duplicates;
        }
    }
    return remove;
}

}  // namespace

void TMainForm::acEditDeleteExecute()
{
    TPalettePage* page = ActivePage();
    if (!page || page->SelectedCount() == 0 || !FHistory) return;
    const std::string question = std::to_string(page->SelectedCount()) + FMessages.msgDeleteColors;
    if (FPlatform.MessageBox(question, TMsgIcon::Question, TMsgButtons::YesNo) != TMsgResult::Yes) return;
    TBusyCursor busy(FPlatform);
    FHistory->DeleteSelected(*page);
}

void TMainForm::acEditUndoExecute()
{
    if (!FHistory) return;
    TBusyCursor busy(FPlatform);
    FHistory->Undo();
    if (TPalettePage* page = ActivePage()) ShowColorCount(page->Count());
}

void TMainForm::acEditCutExecute()
{
    TPalettePage* page = ActivePage();
    if (!page || !FHistory) return;
    TBusyCursor busy(FPlatform);
    FHistory->CopySelected(*page, TCopyCutMode::Cut);
}

void TMainForm::acEditCopyExecute()
{
    TPalettePage* page = ActivePage();
    if (!page || !FHistory) return;
    TBusyCursor busy(FPlatform);
    FHistory->CopySelected(*page, TCopyCutMode::Copy);
}

void TMainForm::acEditPasteExecute()
{
    TPalettePage* page = ActivePage();
    if (!page || !FHistory) return;
    TBusyCursor busy(FPlatform);
    FHistory->Paste(*page);
    ShowColorCount(page->Count());
}

void TMainForm::PageControl1DragDrop(int tabIndex)
{
    // A drop beside the tabs names no palette to move the colours to.
    if (tabIndex < 0 || tabIndex >= FDocument.PageCount()) return;
    Execute(TCommandId::acEditCut);
    // As a click on the tab would: the status bar follows the page even when nothing pastes.
    PageControl1Change(tabIndex);
    Execute(TCommandId::acEditPaste);
}

void TMainForm::acEditSelectAllExecute()
{
    if (TPalettePage* page = ActivePage()) page->SelectAll();
}

void TMainForm::acEditCopySourceExecute()
{
    const TPalettePage* page = ActivePage();
    if (!page) return;
    const std::string text = SelectedSourceText(*page);
    if (!text.empty()) FPlatform.SetClipboardText(text);
}

void TMainForm::acEditDeleteDuplicateExecute()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    TBusyCursor busy(FPlatform);
    int duplicates = 0;
    const std::vector<bool> remove = LaterDuplicates(page->Items(), duplicates);
    // A palette without duplicates is left exactly as it was, changed flag included.
    if (duplicates == 0) return;
    page->RemoveWhere(remove);
    ShowColorCount(page->Count());
    MarkChanged();
}

void TMainForm::acToolWebColorExecute()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    if (FPlatform.MessageBox(FMessages.msgWebColor, TMsgIcon::Question, TMsgButtons::YesNo) != TMsgResult::Yes)
        return;
    TBusyCursor busy(FPlatform);
    // Every item is recoloured and renamed, also one that was web-safe already.
    page->BeginUpdate();
    for (int i = 0; i < page->Count(); ++i) SetItemColor(*page, i, ToWebSafeColor(page->Item(i).Color));
    page->EndUpdate();
}

}  // namespace varnel
