// The command dispatcher, the enable and check rules, and the commands that have no
// other home: view styles, the bars, Exit and the web pages.
#include "app/exchangeformats.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "app/programlinks.h"
#include "app/reportcolumns.h"
#include "app/sourcetext.h"
#include "history/history.h"
#include "platform/platform.h"
#include "platform/programfolders.h"

namespace varnel {

// Routes a command id to its handler and answers whether a command is enabled or checked. Execute
// asks IsEnabled first, then tries the report columns, then the exchange formats, and last the
// switch of single commands. IsEnabled and IsChecked work out their answers anew at each call from
// the document, the history and the form's fields. A new single command needs a case in Execute,
// and one in IsEnabled if it depends on the document, because the default there is true.
bool TMainForm::IsEnabled(TCommandId id) const
{
    using C = TCommandId;
    // While a palette file is read the window lets events through for its progress
    // display; no command may change the document under the reader.
    if (FReading) return false;
    const TPalettePage* page = ActivePage();
    switch (id) {
    case C::acEditCut:
    case C::acEditCopy:
    case C::acEditDelete: return page && page->SelectedCount() > 0;
    case C::acEditCopySource: return page && SelectionHasSource(*page);
    case C::acEditDeleteDuplicate: return page && page->Count() >= 2;
    case C::acEditSelectAll: return page && page->Count() >= 1;
    case C::acEditSortName:
    case C::acEditSortHue:
    case C::acEditSortLightness:
    case C::acEditSortChroma:
    case C::acEditSortLuminance:
    case C::acEditSortReverse: return page && page->Count() >= 2;
    case C::acEditFilter: return page != nullptr;
    case C::acToolContrastTable:
    case C::acToolCheckPage: return page && page->Count() >= 2;
    // Without a history these three are off. Paste does not ask for a page here;
    // acEditPasteExecute returns early when there is none.
    case C::acEditUndo: return FHistory && FHistory->CanUndo();
    case C::acEditRedo: return FHistory && FHistory->CanRedo();
    case C::acEditPaste: return FHistory && FHistory->CanPaste();
    case C::acEditPasteColors: return page != nullptr;
    case C::acPaletteMoveLeft: return page && FDocument.ActivePageIndex() != 0;
    // With three pages the right move is open at index 0 and 1 and closed at 2, the last.
    case C::acPaletteMoveRight: return page && FDocument.ActivePageIndex() < FDocument.PageCount() - 1;
    case C::acFileSave: return FDocument.Changed();
    // Exactly two: with one or three colours selected the command is off.
    case C::acToolBlend: return page && page->SelectedCount() == 2;
    // Ids without a rule stay available when no page is open, so a handler such as SetViewStyle
    // tests for the page itself.
    default: return true;
    }
}

bool TMainForm::IsChecked(TCommandId id) const
{
    using C = TCommandId;
    // The view-style group follows the active page; with none it keeps the last one's.
    const TViewStyle style = FDocument.ActiveViewStyle();
    switch (id) {
    case C::acViewToolbar: return FToolbarVisible;
    case C::acViewStatusbar: return FStatusbarVisible;
    case C::acViewIcon: return style == TViewStyle::Icon;
    case C::acViewSmallIcon: return style == TViewStyle::SmallIcon;
    case C::acViewList: return style == TViewStyle::List;
    case C::acViewReport: return style == TViewStyle::Report;
    case C::acViewSimulateOff: return FSimulation.Deficiency() == TVisionDeficiency::None;
    case C::acViewSimulateProtan: return FSimulation.Deficiency() == TVisionDeficiency::Protan;
    case C::acViewSimulateDeutan: return FSimulation.Deficiency() == TVisionDeficiency::Deutan;
    case C::acViewSimulateTritan: return FSimulation.Deficiency() == TVisionDeficiency::Tritan;
    case C::acViewSimulateAchroma: return FSimulation.Deficiency() == TVisionDeficiency::Achroma;
    default: break;
    }
    // The columns are found by lookup instead of by cases. An id that belongs to no column counts
    // as unchecked.
    if (const TReportColumn* column = ReportColumnOfCommand(id)) return ReportColumnShown(*column);
    return false;
}

bool TMainForm::ReportColumnShown(const TReportColumn& column) const
{
    // The qualified name reaches the free function. Unqualified, the lookup would stop at this
    // member, which takes one argument, and the call would not compile; the caption method below
    // does the same.
    return varnel::ReportColumnShown(FSettings.ReportColumns, column);
}

std::string TMainForm::ReportColumnCaption(const TReportColumn& column) const
{
    return varnel::ReportColumnCaption(column, FMessages);
}

void TMainForm::ToggleReportColumn(const TReportColumn& column)
{
    // The new set is computed from the old one with this column flipped, and stored before the
    // view is told, so a view that asks ReportColumnShown in answer gets the new state.
    FSettings.ReportColumns = WithReportColumn(FSettings.ReportColumns, column, !ReportColumnShown(column));
    FView.ReportColumnsChanged();
}

// The result tells whether the command was let through, not whether it changed anything: a handler
// whose dialog is cancelled still gives true. False means a disabled command or the id Count.
bool TMainForm::Execute(TCommandId id)
{
    using C = TCommandId;
    // Tested here too, so callers may call without asking first. PageControl1DragDrop relies on
    // it: with nothing selected the cut is refused here and the paste still gets its turn.
    if (!IsEnabled(id)) return false;
    // Columns and formats have to be handled before the switch, whose default does nothing and yet
    // ends in true.
    if (const TReportColumn* column = ReportColumnOfCommand(id)) {
        ToggleReportColumn(*column);
        return true;
    }
    if (const TExchangeFormat* format = FormatOfCommand(id)) {
        // ImportCommand can be null, so it is tested before its Id is read. An id that matched the
        // format but is not its import command is taken as the export.
        if (format->ImportCommand && format->ImportCommand->Id == id)
            ImportFormat(*format);
        else
            ExportFormat(*format);
        return true;
    }
    switch (id) {
    case C::acFileNew: acFileNewExecute(); break;
    case C::acFileOpen: acFileOpenExecute(); break;
    case C::acFileSave: acFileSaveExecute(); break;
    case C::acFileSaveAs: acFileSaveAsExecute(); break;
    case C::acExit: acExitExecute(); break;
    case C::acEditUndo: acEditUndoExecute(); break;
    case C::acEditRedo: acEditRedoExecute(); break;
    case C::acEditCut: acEditCutExecute(); break;
    case C::acEditCopy: acEditCopyExecute(); break;
    case C::acEditPaste: acEditPasteExecute(); break;
    case C::acEditDelete: acEditDeleteExecute(); break;
    case C::acEditDeleteDuplicate: acEditDeleteDuplicateExecute(); break;
    case C::acEditSelectAll: acEditSelectAllExecute(); break;
    case C::acPaletteAdd: acPaletteAddExecute(); break;
    case C::acPaletteDel: acPaletteDelExecute(); break;
    case C::acPaletteRename: acPaletteRenameExecute(); break;
    case C::acPaletteBackground: acPaletteBackgroundExecute(); break;
    case C::acPaletteMoveLeft: acPaletteMoveLeftExecute(); break;
    case C::acPaletteMoveRight: acPaletteMoveRightExecute(); break;
    case C::acViewToolbar: acViewToolbarExecute(); break;
    case C::acViewStatusbar: acViewStatusbarExecute(); break;
    case C::acViewColorPicker: acViewColorPickerExecute(); break;
    case C::acViewIcon: SetViewStyle(TViewStyle::Icon); break;
    case C::acViewSmallIcon: SetViewStyle(TViewStyle::SmallIcon); break;
    case C::acViewList: SetViewStyle(TViewStyle::List); break;
    case C::acViewReport: SetViewStyle(TViewStyle::Report); break;
    case C::acToolDropper: acToolDropperExecute(); break;
    case C::acToolAddColor: acToolAddColorExecute(); break;
    case C::acToolWebColor: acToolWebColorExecute(); break;
    case C::acHelp: acHelpExecute(); break;
    case C::acQnA: acQnAExecute(); break;
    case C::acDonate: acDonateExecute(); break;
    case C::acAbout: acAboutExecute(); break;
    case C::acToolKorea:
    // One handler serves both languages, so the id goes along to tell them apart.
    case C::acToolEnglish: acToolLanguageExecute(id); break;
    case C::acToolOption: acToolOptionExecute(); break;
    case C::acImportImage: acImportImageExecute(); break;
    case C::acViewContrast: acViewContrastExecute(); break;
    case C::acEditPasteColors: acEditPasteColorsExecute(); break;
    case C::acEditSortName: acEditSortExecute(TSortKey::Name); break;
    case C::acEditSortHue: acEditSortExecute(TSortKey::Hue); break;
    case C::acEditSortLightness: acEditSortExecute(TSortKey::Lightness); break;
    case C::acEditSortChroma: acEditSortExecute(TSortKey::Chroma); break;
    case C::acEditSortLuminance: acEditSortExecute(TSortKey::Luminance); break;
    case C::acEditSortReverse: acEditSortReverseExecute(); break;
    case C::acEditFilter: acEditFilterExecute(); break;
    case C::acToolBlend: acToolBlendExecute(); break;
    case C::acToolContrastTable: acToolContrastTableExecute(); break;
    case C::acViewSimulateOff: SetSimulation(TVisionDeficiency::None); break;
    case C::acViewSimulateProtan: SetSimulation(TVisionDeficiency::Protan); break;
    case C::acViewSimulateDeutan: SetSimulation(TVisionDeficiency::Deutan); break;
    case C::acViewSimulateTritan: SetSimulation(TVisionDeficiency::Tritan); break;
    case C::acViewSimulateAchroma: SetSimulation(TVisionDeficiency::Achroma); break;
    case C::acViewSimulateSeverity: acViewSimulateSeverityExecute(); break;
    case C::acToolCheckPage: acToolCheckPageExecute(); break;
    case C::acEditCopySource: acEditCopySourceExecute(); break;
    // Count stands for no command; left to the default it would be reported as run.
    case C::Count: return false;
    default: break;  // the format and column commands, run above
    }
    return true;
}

// Only the active page changes its style; IsChecked reads the style back through the document.
void TMainForm::SetViewStyle(TViewStyle style)
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    page->SetViewStyle(style);
}

// Steps from Icon to SmallIcon, List, Report and back to Icon. The else chain is needed because
// Execute changes the style at once: with separate tests, one click from Icon would run through
// all four steps and end at Icon again.
void TMainForm::ToolButton19Click()
{
    using C = TCommandId;
    if (IsChecked(C::acViewIcon))
        Execute(C::acViewSmallIcon);
    else if (IsChecked(C::acViewSmallIcon))
        Execute(C::acViewList);
    else if (IsChecked(C::acViewList))
        Execute(C::acViewReport);
    else if (IsChecked(C::acViewReport))
        Execute(C::acViewIcon);
}

void TMainForm::acViewToolbarExecute()
{
    // Flipped before the view is told, so the bar and the check mark from IsChecked follow the
    // same value.
    FToolbarVisible = !FToolbarVisible;
    FView.SetToolbarVisible(FToolbarVisible);
}

void TMainForm::acViewStatusbarExecute()
{
    FStatusbarVisible = !FStatusbarVisible;
    FView.SetStatusbarVisible(FStatusbarVisible);
}

void TMainForm::acViewColorPickerExecute()
{
    FView.ShowColorPicker();
}
void TMainForm::acExitExecute()
{
    FView.Close();
}
void TMainForm::acHelpExecute()
{
    // The path goes to the browser as a URL of its own, never through a shell, so nothing in
    // a folder's name can change what is opened.
    auto withPath = [](std::string text, const std::string& path) {
        // Only the first %s gives way to the path: "No %s." with /a becomes "No /a.". A text
        // without the mark comes back unchanged, so the message still shows, just without the
        // path.
        if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, path);
        return text;
    };
    const std::string folder = FPlatform.ProgramFolder();
    // Two failures are told apart: when no guide is found the message names the installed guide
    // folder, and when one is found but does not open it names that file.
    const std::optional<std::string> guide = GuideFile(folder, GuideLanguage());
    if (!guide) {
        FPlatform.MessageBox(withPath(FMessages.msgGuideMissing, InstalledGuideFolder(folder)), TMsgIcon::Warning,
                             TMsgButtons::OK);
        return;
    }
    if (!FPlatform.OpenDocument(FileUrl(*guide)))
        FPlatform.MessageBox(withPath(FMessages.msgGuideNotOpened, *guide), TMsgIcon::Warning, TMsgButtons::OK);
}
void TMainForm::acQnAExecute()
{
    FPlatform.OpenDocument(std::string(kQnAUrl));
}
void TMainForm::acDonateExecute()
{
    FPlatform.OpenDocument(std::string(kDonateUrl));
}

}  // namespace varnel
