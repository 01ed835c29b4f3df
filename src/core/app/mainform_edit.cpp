// Delete, undo and redo, copy, cut and paste, the drag move between palettes, and the
// whole-palette edits.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/busycursor.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "app/stepcaption.h"
#include "app/sourcetext.h"
#include "history/history.h"
#include "language/messages.h"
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

void TMainForm::acEditRedoExecute()
{
    if (!FHistory) return;
    TBusyCursor busy(FPlatform);
    FHistory->Redo();
    if (TPalettePage* page = ActivePage()) ShowColorCount(page->Count());
}

std::optional<std::string> TMainForm::CommandCaption(TCommandId id) const
{
    if (id != TCommandId::acEditUndo && id != TCommandId::acEditRedo) return std::nullopt;
    const bool undo = id == TCommandId::acEditUndo;
    const std::optional<TStepLabel> label = !FHistory ? std::nullopt
                                            : undo    ? FHistory->UndoLabel()
                                                      : FHistory->RedoLabel();
    if (!label) return undo ? FMessages.msgUndo : FMessages.msgRedo;
    return FillIn(undo ? FMessages.msgUndoStep : FMessages.msgRedoStep, "%s", StepCaption(FMessages, *label));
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
    CopySelectionToClipboard(*page);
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
    // With nothing selected the cut does not run, and the paste pastes what was recorded.
    const TPalettePage* source = ActivePage();
    const int selected = source ? source->SelectedCount() : 0;
    const TStepLabel label = selected > 0 ? TStepLabel{TStepKind::MoveColors, selected}
                                          : TStepLabel{TStepKind::PasteColors, FHistory->CopyCutItems().Count()};
    THistory::TStep step(*FHistory, label);
    Execute(TCommandId::acEditCut);
    // As a click on the tab would: the status bar follows the page even when nothing pastes.
    PageControl1Change(tabIndex);
    Execute(TCommandId::acEditPaste);
}

void TMainForm::acEditSelectAllExecute()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    if (!FFilter.Shows(*page)) {
        page->SelectAll();
        return;
    }
    // What the filter shows, and only that: the commands then act on what the user sees.
    page->BeginUpdate();
    for (int index : FFilter.Rows()) page->SetSelected(index, true);
    page->EndUpdate();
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
    std::vector<int> positions;
    positions.reserve(static_cast<std::size_t>(duplicates));
    for (std::size_t i = 0; i < remove.size(); ++i)
        if (remove[i]) positions.push_back(static_cast<int>(i));
    FHistory->RemoveItems({TStepKind::DeleteDuplicates, duplicates}, *page, std::move(positions));
    ShowColorCount(page->Count());
}

void TMainForm::acToolWebColorExecute()
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    if (FPlatform.MessageBox(FMessages.msgWebColor, TMsgIcon::Question, TMsgButtons::YesNo) != TMsgResult::Yes) return;
    TBusyCursor busy(FPlatform);
    // Every item is recoloured and renamed, also one that was web-safe already; the step
    // keeps only the items that came out different.
    std::vector<int> positions;
    std::vector<TColorItem> items;
    for (int i = 0; i < page->Count(); ++i) {
        const TColorItem& item = page->Item(i);
        TColorItem snapped = RecoloredItem(item, ToWebSafeColor(item.Color));
        if (snapped.Color == item.Color && snapped.Frame == item.Frame && snapped.Name == item.Name) continue;
        positions.push_back(i);
        items.push_back(std::move(snapped));
    }
    const int changed = static_cast<int>(positions.size());
    FHistory->ChangeItems({TStepKind::WebColors, changed}, *page, std::move(positions), std::move(items));
}

}  // namespace varnel
