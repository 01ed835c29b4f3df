// The command dispatcher over the command table (app/commands.cpp), and the commands that
// have no other home: view styles, the bars, Exit and the web pages.
#include "app/mainform.h"
#include "app/mainformview.h"
#include "app/programlinks.h"
#include "app/reportcolumns.h"
#include "platform/platform.h"
#include "platform/programfolders.h"

namespace varnel {

namespace {

bool Known(TCommandId id)
{
    return static_cast<int>(id) >= 0 && static_cast<int>(id) < kCommandCount;
}

}  // namespace

bool TMainForm::IsEnabled(TCommandId id) const
{
    // While a palette file is read the window lets events through for its progress
    // display; no command may change the document under the reader.
    if (FReading || !Known(id)) return false;
    const TCommandInfo& info = CommandInfo(id);
    return !info.Enabled || info.Enabled(*this, id);
}

bool TMainForm::IsChecked(TCommandId id) const
{
    if (!Known(id)) return false;
    const TCommandInfo& info = CommandInfo(id);
    return info.Checked && info.Checked(*this, id);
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

bool TMainForm::Execute(TCommandId id)
{
    // The rule is asked again here, as the window system asks it before a shortcut or a menu
    // runs a command: a state the window showed may be stale, and while a file is read every
    // command is off, so the events let through for the progress panel cannot reach the document.
    if (!IsEnabled(id)) return false;
    CommandInfo(id).Run(*this, id);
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
