// The palette file: reading, writing, closing the document and the four file commands.
#include <sys/mman.h>
#include <sys/stat.h>

#include "app/busycursor.h"
#include "app/exchangeformats.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "app/programlinks.h"
#include "history/history.h"
#include "io/fileio.h"
#include "io/filesource.h"
#include "io/wholecopy.h"
#include "language/messages.h"
#include "language/palettefaults.h"
#include "palette/palettexmlparallel.h"
#include "platform/platform.h"

namespace varnel {

namespace {

std::string TitleWithPath(const std::string& path)
{
    return std::string(kApplicationTitle) + " [" + path + "]";
}

std::string ProgressText(int position, int maximum, const std::string& word)
{
    return std::to_string(position) + "/" + std::to_string(maximum) + " " + word;
}

bool PathExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Asks for huge pages under a large block: filling a million colours otherwise costs some
// twelve thousand page faults, a good part of the whole load. Only a hint; where the system
// does not take it, nothing changes.
void AdviseHugePages(void* data, std::size_t bytes)
{
    constexpr std::uintptr_t kHuge = 2u << 20;
    if (bytes < 2 * kHuge) return;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHuge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// Clears a flag when the scope ends, also on the way out of an error.
class TFlagGuard {
public:
    explicit TFlagGuard(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TFlagGuard() { FFlag = false; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    bool& FFlag;
};

// Builds the pages of a file as the reader finds them. A palette's colours are gathered
// into one vector sized up front and handed to the page at its end in one append, so a
// million colours cost no per-colour allocation and views hear one change per palette.
// Read on several threads, every palette is planned first and its vector's items set in
// place; the pages are made once all are set, so a voided plan leaves the document as it was.
class TPageBuilder : public TPaletteXmlParallelSink {
public:
    explicit TPageBuilder(TMainForm& form) : FForm(form) {}

    void BeginDocument(int) override { FForm.View().ShowReadProgress(true); }

    void RootChildProgress(int position, int count) override
    {
        FForm.View().SetPageProgress(position, count, ProgressText(position, count, FForm.Messages().msgPalette));
        FForm.Platform().ProcessMessages();
    }

    void BeginPalette(std::optional<std::string_view> name, TColor color, int colorCount) override
    {
        // A missing name reads as the bare word; an empty (or undecodable) one gets an
        // automatic name. The pages stay inactive until the whole file is read: switching
        // the shown page once per palette made a file of thousands of palettes take minutes.
        FPage = &FForm.AppendPalettePage(name ? std::string(*name) : FForm.Messages().msgPalette, color);
        FItems.clear();
        Reserve(FItems, colorCount);
        FForm.View().SetColorProgress(0, colorCount, ProgressText(0, colorCount, FForm.Messages().msgColor));
    }

    void AddColor(std::string_view name, TColor color, const TColorSource* source) override
    {
        Settle(FItems.emplace_back(), name, color, source);
    }

    void ColorProgress(int done, int count) override
    {
        FForm.View().SetColorProgress(done, count, ProgressText(done, count, FForm.Messages().msgColor));
        FForm.Platform().ProcessMessages();
    }

    void EndPalette() override
    {
        if (FPage) HandOver(*FPage, std::move(FItems));
        FItems = {};
        FPage = nullptr;
    }

    void PlanPalette(std::optional<std::string_view> name, TColor color, int colorCount) override
    {
        TPlanned& planned = FPlanned.emplace_back();
        planned.Name = name ? std::string(*name) : FForm.Messages().msgPalette;
        planned.Color = color;
        Reserve(planned.Items, colorCount);
        planned.Items.resize(static_cast<std::size_t>(colorCount));
    }

    void SetColor(int palette, int index, std::string_view name, TColor color, const TColorSource* source) override
    {
        Settle(FPlanned[static_cast<std::size_t>(palette)].Items[static_cast<std::size_t>(index)], name, color, source);
    }

    void EndPlan(bool complete) override
    {
        if (complete) {
            for (TPlanned& planned : FPlanned)
                HandOver(FForm.AppendPalettePage(planned.Name, planned.Color), std::move(planned.Items));
        }
        FPlanned.clear();
    }

private:
    // Room for a palette's colours in one block, with the huge-page hint.
    static void Reserve(std::vector<TColorItem>& items, int count)
    {
        items.reserve(static_cast<std::size_t>(count));
        AdviseHugePages(items.data(), items.capacity() * sizeof(TColorItem));
    }

    // A colour read, as every add path makes it; " " is the placeholder that gets the
    // default name. Reads the options only, so threads may settle different items at once.
    void Settle(TColorItem& item, std::string_view name, TColor color, const TColorSource* source) const
    {
        FForm.SettleItemInPlace(item, name.empty() ? std::string_view(" ") : name, color);
        if (source) item.Source = TColorSourceRef(*source);
    }

    // A palette's colours to its page in one append, so views hear one change.
    void HandOver(TPalettePage& page, std::vector<TColorItem>&& items)
    {
        if (items.empty()) return;
        page.AppendMany(std::move(items));
        FForm.Document().SetChanged(true);  // as every added colour does
    }

    struct TPlanned {
        std::string Name;
        TColor Color = clWhite;
        std::vector<TColorItem> Items;
    };

    TMainForm& FForm;
    TPalettePage* FPage = nullptr;
    std::vector<TColorItem> FItems;
    std::vector<TPlanned> FPlanned;
};

}  // namespace

TPaletteReadResult TMainForm::ReadPaletteFile(const std::string& typed)
{
    const std::string path = WholePath(typed);
    TPaletteReadResult result;
    if (!PathExists(path)) {
        result.Status = TPaletteReadStatus::NoFile;
        return result;
    }
    // A save killed while it wrote the file in place leaves the file torn and a whole copy
    // of what it was saving beside it: the user chooses which to open. The copy is opened
    // for the file, so that saving makes the file whole again.
    std::string source = path;
    FReadFromWholeCopy = false;
    if (const std::optional<std::string> copy = FindKeptWholeCopy(path)) {
        if (FPlatform.MessageBox(path + "\r\n" + FillIn(FMessages.msgTornFile, "%s", *copy), TMsgIcon::Warning,
                                 TMsgButtons::YesNo) == TMsgResult::Yes)
            source = *copy;
    }
    TBusyCursor busy(FPlatform);
    FView.SetCaption(TitleWithPath(path));

    // Another program writing the file in place while it is read can leave part of one version
    // and part of the other in what was read, whichever reader read it: the file's state after
    // the reading tells, and what was read is then dropped and the file read again as it is.
    constexpr int kReadAttempts = 3;
    const int pagesBefore = FDocument.PageCount();
    TFileStamp stamp;
    for (int attempt = 1;; ++attempt) {
        result = ReadPaletteFileOnce(source, stamp);
        if (result.Status == TPaletteReadStatus::CannotRead || FileStampOf(source) == stamp) break;
        while (FDocument.PageCount() > pagesBefore) FDocument.RemovePage(FDocument.PageCount() - 1);
        if (attempt == kReadAttempts) {
            result = {};
            result.Status = TPaletteReadStatus::CannotRead;
            result.Message = source + ": " + FMessages.msgFileChangedWhileRead;
            break;
        }
    }
    if (result.Status != TPaletteReadStatus::Malformed) FView.ShowReadProgress(false);
    if (FDocument.PageCount() > 0) FDocument.SetActivePage(0);
    ShowActiveColorCount();
    if (result.Ok()) {
        FSettings.LastFile = path;
        FStampedFile = path;
        FFileStamp = stamp;
        FReadFromWholeCopy = source != path;
        // The file on disk is not what the window holds: it is to be saved over.
        if (FReadFromWholeCopy) FFileStamp = FileStampOf(path).value_or(TFileStamp{});
    }
    return result;
}

TPaletteReadResult TMainForm::ReadPaletteFileOnce(const std::string& path, TFileStamp& stamp)
{
    TPaletteReadResult result;
    TFileError error;
    // Read a window at a time: a large file never stands whole in memory beside its colours.
    const std::unique_ptr<TFileSource> source = TFileSource::Open(path, error, &stamp);
    if (!source) {
        result.Status = TPaletteReadStatus::CannotRead;
        result.Message = error.Message;
        return result;
    }
    {
        // The reader lets pending events through for its panel; no command may touch the
        // document meanwhile.
        TFlagGuard reading(FReading);
        TPageBuilder builder(*this);
        result = ReadPaletteXmlInParallel(*source, *source, builder);
    }
    if (result.Status == TPaletteReadStatus::CannotRead) result.Message = source->Error().Message;
    return result;
}

void TMainForm::ShowActiveColorCount()
{
    // Also with no page left: the count of a document closed before must not stay.
    const TPalettePage* page = ActivePage();
    ShowColorCount(page ? page->Count() : 0);
}

bool TMainForm::LoadPaletteFile(const std::string& path)
{
    const TPaletteReadResult result = ReadPaletteFile(path);
    switch (result.Status) {
    case TPaletteReadStatus::Ok:
    case TPaletteReadStatus::NoFile: return true;
    case TPaletteReadStatus::CannotRead: FPlatform.ShowError(result.Message); return false;
    case TPaletteReadStatus::Malformed:
        FPlatform.ShowError(path + ": " + PaletteFaultText(FMessages, result.Line, result.Column, result.Message));
        return false;
    case TPaletteReadStatus::BadColor: FPlatform.ShowError(PaletteFaultText(FMessages, result.Message)); return false;
    }
    return false;
}

bool TMainForm::MayOverwrite(const std::string& path)
{
    if (path != FSettings.LastFile || path != FStampedFile) return true;
    // A file deleted meanwhile loses nothing by being written again.
    const std::optional<TFileStamp> now = FileStampOf(path);
    if (!now || *now == FFileStamp) return true;
    return FPlatform.MessageBox(path + "\r\n" + FMessages.msgFileChanged, TMsgIcon::Warning,
                                TMsgButtons::YesNoDefaultNo) == TMsgResult::Yes;
}

std::string TMainForm::FileErrorText(const TFileError& error) const
{
    // The system's words, and for a read-only file what it means for the user.
    if (error.Fault == TFileFault::ReadOnly || error.Fault == TFileFault::WriteProtected)
        return error.Message + "\r\n" + FMessages.msgReadOnly;
    if (error.Fault == TFileFault::TooLarge) return error.Message + "\r\n" + FMessages.msgTooLargeToSave;
    return error.Message;
}

bool TMainForm::SavePaletteFile(const std::string& typed)
{
    const std::string path = WholePath(typed);
    if (!MayOverwrite(path)) return false;
    TBusyCursor busy(FPlatform);
    // Made as they are written: a million colours never stand whole in memory as text.
    const auto produce = [this](const TByteSink& write) {
        return WritePaletteXml(
            FDocument, [this](TColor c) { return ColorToRGB(FPlatform, c); }, write);
    };
    TFileError error;
    TFileStamp stamp;
    bool written = WriteFileAtomically(path, produce, error, &stamp);
    // Root may write any file; one whose permissions say no is written only when the user,
    // asked, says so.
    if (!written && error.Fault == TFileFault::WriteProtected) {
        if (FPlatform.MessageBox(path + "\r\n" + FMessages.msgWriteProtected, TMsgIcon::Warning,
                                 TMsgButtons::YesNoDefaultNo) != TMsgResult::Yes)
            return false;
        written = WriteFileAtomically(path, produce, error, &stamp, TProtectedFiles::WriteAnyway);
    }
    if (!written) {
        // The old file is whole; the document stays bound and marked as it was.
        FPlatform.ShowError(FileErrorText(error));
        return false;
    }
    FView.SetCaption(TitleWithPath(path));
    FSettings.LastFile = path;
    FStampedFile = path;
    FFileStamp = stamp;
    FHistory->MarkSaved();
    FDocument.SetChanged(false);
    return true;
}

TMainForm::TSaveResult TMainForm::SaveDocument()
{
    if (FSettings.LastFile.empty()) return SaveDocumentAs();
    return SavePaletteFile(FSettings.LastFile) ? TSaveResult::Saved : TSaveResult::Failed;
}

TMainForm::TSaveResult TMainForm::SaveDocumentAs()
{
    const std::optional<std::string> path =
        FPlatform.SaveFileDialog(FormatDialog(PaletteFileFormat(), FSaveDialogName));
    if (!path) return TSaveResult::Cancelled;
    FSaveDialogName = *path;
    return SavePaletteFile(*path) ? TSaveResult::Saved : TSaveResult::Failed;
}

void TMainForm::ClosePalettes()
{
    if (FDocument.Changed()) {
        switch (FPlatform.MessageBox(FMessages.msgSaveSure, TMsgIcon::Question, TMsgButtons::YesNoCancel)) {
        case TMsgResult::Yes:
            // A failed save or a cancelled Save As keeps the palettes, which would
            // otherwise be lost with no copy anywhere.
            if (SaveDocument() != TSaveResult::Saved) return;
            break;
        case TMsgResult::No: break;
        default: return;
        }
    }
    while (FDocument.PageCount() > 0) {
        const int last = FDocument.PageCount() - 1;
        FHistory->Forget(FDocument.Page(last).Id());
        FDocument.RemovePage(last);
    }
    // The steps were edits of palettes that are gone.
    FHistory->Clear();
}

void TMainForm::acFileNewExecute()
{
    ClosePalettes();
    if (FDocument.PageCount() > 0) return;
    acPaletteAddExecute();
    MarkPlaceholderPage();
    FView.SetCaption(std::string(kApplicationTitle));
    FSettings.LastFile.clear();
    FHistory->Clear();
    FDocument.SetChanged(false);
    if (TPalettePage* page = ActivePage()) ShowColorCount(page->Count());
}

void TMainForm::acFileOpenExecute()
{
    const std::optional<std::string> path = FPlatform.OpenFileDialog(FormatDialog(PaletteFileFormat(), ""));
    if (!path) return;
    OpenPaletteFile(*path);
}

bool TMainForm::OpenPaletteFile(const std::string& path)
{
    // A file that is not there would leave no palettes at all once the old ones are closed;
    // the dialog never offers one, a command line or a drop may.
    if (!PathExists(path)) {
        std::string error;
        ReadWholeFile(path, error);
        FPlatform.ShowError(error);
        return false;
    }
    ClosePalettes();
    if (FDocument.PageCount() > 0) return false;
    // The old file's palettes are gone. Until the new file is read whole the document is
    // bound to no file, so a save can neither write a part of the new file over the old
    // one nor overwrite the damaged file with what little was read of it.
    FSettings.LastFile.clear();
    LoadPaletteFile(path);
    if (FSettings.LastFile.empty()) FView.SetCaption(std::string(kApplicationTitle));
    FHistory->Clear();
    FDocument.SetChanged(FReadFromWholeCopy && !FSettings.LastFile.empty());
    return true;
}

void TMainForm::AddPaletteFilePages(const std::string& path)
{
    const std::string boundFile = FSettings.LastFile;
    const std::string stampedFile = FStampedFile;
    const TFileStamp stamp = FFileStamp;
    const bool changed = FDocument.Changed();
    const bool placeholder = PlaceholderUntouched();
    int first = FDocument.PageCount();
    LoadPaletteFile(path);
    // The reader binds the document to what it read; here the pages join a document that
    // keeps its own file, and they are not in that file yet.
    FSettings.LastFile = boundFile;
    FStampedFile = stampedFile;
    FFileStamp = stamp;
    FView.SetCaption(boundFile.empty() ? std::string(kApplicationTitle) : TitleWithPath(boundFile));
    {
        // The pages read are one step, as any import's are.
        THistory::TStep step(*FHistory, {TStepKind::Import, 0});
        for (int i = first; i < FDocument.PageCount(); ++i)
            FHistory->PageAdded({TStepKind::Import, 0}, FDocument.Page(i).Id());
        // In the same step, so Undo brings the placeholder back rather than leave no page.
        if (placeholder && FDocument.PageCount() > first) {
            FHistory->RemovePage({TStepKind::Import, 0}, 0);
            --first;
        }
    }
    FDocument.SetChanged(changed || FDocument.PageCount() > first);
    if (FDocument.PageCount() > first) {
        FDocument.SetActivePage(first);
        ShowColorCount(FDocument.Page(first).Count());
    }
}

void TMainForm::acFileSaveExecute()
{
    SaveDocument();
}

void TMainForm::acFileSaveAsExecute()
{
    SaveDocumentAs();
}

}  // namespace varnel
