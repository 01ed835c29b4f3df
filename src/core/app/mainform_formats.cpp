// Import and export commands and the sample palettes.
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/busycursor.h"
#include "app/exchangeformats.h"
#include "app/importexport.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "history/history.h"
#include "io/pathname.h"
#include "platform/platform.h"
#include "platform/programfolders.h"
#include "text/ascii.h"

namespace varnel {

namespace {

// Imports palette files, pictures and samples into pages and exports the active page. Menu
// commands choose a path and pass it to ImportFormatFile; the picture commands fill the shared
// FImageDialog and meet in RunImageImport. Imports run inside ImportStep, so that what one of them
// adds forms one history step, except palette files, which go to AddPaletteFilePages.
// BuildSampleMenu has to fill FSampleEntries before SampleMenuClick can find an entry.
constexpr std::string_view kSampleExtension = ".aco";
// A sample's caption is its file name without the extension's four characters.
constexpr std::size_t kSampleExtensionLength = kSampleExtension.size();

// What an import tells the user once the colours read are on their page.
void ReportImport(TPlatform& platform, TImportResult result, const std::string& error)
{
    // Read stays silent; the other results show the text left in error and differ in how serious
    // it looks.
    switch (result) {
    case TImportResult::Read: return;
    case TImportResult::Damaged: platform.MessageBox(error, TMsgIcon::Warning, TMsgButtons::OK); return;
    case TImportResult::Refused: platform.MessageBox(error, TMsgIcon::Information, TMsgButtons::OK); return;
    case TImportResult::Failed: platform.ShowError(error); return;
    }
}

}  // namespace

void TMainForm::ImportFormat(const TExchangeFormat& format)
{
    const std::optional<std::string> path = FPlatform.OpenFileDialog(FormatDialog(format, ""));
    if (!path) return;
    ImportFormatFile(format, *path);
}

void TMainForm::ImportFormatFile(const TExchangeFormat& format, const std::string& path)
{
    if (&format == &PaletteFileFormat()) {
        AddPaletteFilePages(path);
        return;
    }
    TBusyCursor busy(FPlatform);
    FPlatform.SetStatusText("Reading " + std::string(format.Name) + " file...");
    std::string error;
    TImportResult result = TImportResult::Failed;
    ImportStep([&] { result = format.Import(*this, path, FileNameOf(path), error); }, TPlaceholder::GiveWay);
    if (TPalettePage* page = ActivePage()) ShowColorCount(page->Count());
    ReportImport(FPlatform, result, error);
}

void TMainForm::ExportFormat(const TExchangeFormat& format)
{
    TPalettePage* page = ActivePage();
    if (!page) return;
    const std::optional<std::string> path =
        FPlatform.SaveFileDialog(FormatDialog(format, ProposedFileName(page->Caption(), format.Name)));
    if (!path) return;
    TBusyCursor busy(FPlatform);
    FPlatform.SetStatusText("Saving " + std::string(format.Name) + " file...");
    std::string error;
    const TExportResult result = ExportFile(*this, format, *path, *page, error);
    // The file is offered for viewing only once it is complete.
    if (format.OfferToOpen && result == TExportResult::Written &&
        FPlatform.MessageBox(FMessages.msgSaveAndView, TMsgIcon::Question, TMsgButtons::YesNo) == TMsgResult::Yes)
        FPlatform.OpenDocument(*path);
    ShowColorCount(page->Count());
    if (result == TExportResult::Failed) FPlatform.ShowError(error);
}

void TMainForm::acImportImageExecute()
{
    ImportImage(std::string());
}

void TMainForm::ImportImage(const std::string& fileName)
{
    FImageDialog.FileName = fileName;
    FImageDialog.FromClipboard = false;
    FImageDialog.PictureName.clear();
    RunImageImport();
}

void TMainForm::ImportClipboardImage()
{
    FImageDialog.FileName.clear();
    FImageDialog.FromClipboard = true;
    FImageDialog.PictureName = FMessages.msgClipboardImage;
    RunImageImport();
}

void TMainForm::RunImageImport()
{
    // FImageDialog outlives each run, so the last palette and page name are cleared here; the
    // callers set the picture's source beforehand.
    FImageDialog.Palette = {};
    FImageDialog.PageName.clear();
    if (!FView.RunImagePaletteDialog(FImageDialog)) return;
    // A page name from the dialog wins; without one, a clipboard picture takes PictureName and a
    // file its own file name.
    const std::string& name = !FImageDialog.PageName.empty() ? FImageDialog.PageName
                              : FImageDialog.FromClipboard   ? FImageDialog.PictureName
                                                             : FileNameOf(FImageDialog.FileName);
    ImportStep([&] { AddImagePalettePage(*this, name, FImageDialog.Palette); });
    ShowColorCount(static_cast<int>(FImageDialog.Palette.Colors.size()));
    FView.FocusActiveList();
}

void TMainForm::ImportStep(const std::function<void()>& import, TPlaceholder placeholderRule)
{
    // New pages are appended, so those at and after this index are the import's.
    const int first = FDocument.PageCount();
    const bool placeholder = placeholderRule == TPlaceholder::GiveWay && PlaceholderUntouched();
    THistory::TStep step(*FHistory, {TStepKind::Import, 0});
    import();
    std::vector<TPalettePage::TId> pages;
    for (int i = first; i < FDocument.PageCount(); ++i) pages.push_back(FDocument.Page(i).Id());
    FHistory->PagesAddedInStep(pages);
    // The placeholder goes only for colours read; in the same step, so Undo brings it back.
    const bool read = std::any_of(pages.begin(), pages.end(), [&](TPalettePage::TId id) {
        const int index = FDocument.IndexOf(id);
        return index >= 0 && FDocument.Page(index).Count() > 0;
    });
    if (placeholder && read) FHistory->RemovePage({TStepKind::Import, 0}, 0);
}

void TMainForm::BuildSampleMenu()
{
    namespace fs = std::filesystem;
    FSampleEntries.clear();
    const fs::path folder = DataFolder(FPlatform.ProgramFolder(), kSamplesFolderName);
    std::error_code ec;
    std::vector<std::string> names;
    // A folder that cannot be opened sets ec, so the loop never starts and the menu ends up empty;
    // an error midway keeps the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A separate code, so that an entry whose type cannot be told does not end the walk;
        // is_directory then returns false and the name is kept.
        std::error_code typeEc;
        if (!EndsWithIgnoringAsciiCase(name, kSampleExtension) || it->is_directory(typeEc)) continue;
        names.push_back(name);
    }
    // Directory order means nothing on this system; a menu is read by name.
    std::sort(names.begin(), names.end(), LessIgnoringAsciiCase);
    // "Warm.ACO" has 8 characters, so its caption is the first 4, "Warm".
    for (const std::string& name : names)
        FSampleEntries.push_back({name.substr(0, name.size() - kSampleExtensionLength), (folder / name).string()});
    FView.SampleMenuChanged();
}

void TMainForm::SampleMenuClick(int entryIndex)
{
    if (entryIndex < 0 || entryIndex >= static_cast<int>(FSampleEntries.size())) return;
    const TSampleEntry entry = FSampleEntries[static_cast<std::size_t>(entryIndex)];
    TBusyCursor busy(FPlatform);
    std::string error;
    TImportResult result = TImportResult::Failed;
    ImportStep([&] {
        // ImportACOFile fills an existing page, so one is added first and reached through
        // ActivePage(); both happen inside the same step.
        AddPalettePage(entry.Caption, clNone);
        FPlatform.SetStatusText(FMessages.msgReadSample);
        result = ImportACOFile(*this, entry.Path, *ActivePage(), error);
    });
    ShowColorCount(ActivePage()->Count());
    ReportImport(FPlatform, result, error);
}

}  // namespace varnel
