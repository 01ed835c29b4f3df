#include "app/importexport.h"

#include <string_view>
#include <vector>

#include "app/exchangeformats.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "formats/aco.h"
#include "history/history.h"
#include "formats/act.h"
#include "formats/gimppalette.h"
#include "formats/htmltable.h"
#include "formats/swatchexchange.h"
#include "io/fileio.h"
#include "language/messages.h"
#include "palette/palettexml.h"
#include "platform/platform.h"
#include "text/xmltext.h"

namespace varnel {

namespace {

bool DocumentHasColors(const TPaletteDocument& document)
{
    for (int i = 0; i < document.PageCount(); ++i)
        if (!document.Page(i).Empty()) return true;
    return false;
}

// The questions every export asks before it writes; false when nothing is to be written.
bool MayExport(TMainForm& form, const TExchangeFormat& format, const TPalettePage& page)
{
    TPlatform& platform = form.Platform();
    // A format that holds every palette is refused only when all pages are empty; an empty active
    // page does not stop it.
    const bool empty = format.Holds == TFormatHolds::EveryPalette ? !DocumentHasColors(form.Document()) : page.Empty();
    if (empty) {
        platform.MessageBox(form.Messages().msgNothingToSave, TMsgIcon::Information, TMsgButtons::OK);
        return false;
    }
    // The limit itself still fits: with a limit of 256, 256 colours pass unasked and 257 bring up
    // the question. A format without a LimitQuestion is written without asking, and any answer but
    // OK stops the export.
    if (format.Holds == TFormatHolds::OnePalette && static_cast<std::size_t>(page.Count()) > format.ColorLimit &&
        format.LimitQuestion &&
        platform.MessageBox(form.Messages().*format.LimitQuestion, TMsgIcon::Information, TMsgButtons::OKCancel) !=
            TMsgResult::OK)
        return false;
    return true;
}

TImportResult ReadIntoNewPage(TMainForm& form, const std::string& fileName, const std::string& pageName,
                              std::string& error,
                              TImportResult (*import)(TMainForm&, const std::string&, TPalettePage&, std::string&))
{
    form.AddPalettePage(pageName, clNone);
    // AddPalettePage has made the new page the active one, so this is the page the colours go to.
    return import(form, fileName, *form.ActivePage(), error);
}

// Nothing in the file to read: not a page of colours nobody put there.
TImportResult EmptyFile(TMainForm& form, const std::string& fileName, std::string& error)
{
    error = fileName + ": " + form.Messages().msgEmptyFile;
    return TImportResult::Failed;
}

// Callers add the colours first and pass their number, so that the message can say how many were
// kept.
TImportResult Damaged(TMainForm& form, const std::string& fileName, std::size_t colors, std::string& error)
{
    error = fileName + ": " + DamagedFileText(form.Messages(), colors);
    return TImportResult::Damaged;
}

}  // namespace

// The bulk form of AddImportedColor: one append and one notification for the whole file.
// The items hold a name and a colour; they are settled in place, as every add path settles them.
void AddImportedColors(TMainForm& form, TPalettePage& page, std::vector<TColorItem>&& items)
{
    // A file without colours records no Import step.
    if (items.empty()) return;
    for (TColorItem& item : items) {
        // One blank is the placeholder of a name not given, as in the palette file.
        if (item.Name.empty() || item.Name == " ") {
            // MakeNewItem builds a fresh item that knows nothing of the source read from the file,
            // so the source is taken out before the overwrite and put back after it.
            TColorSourceRef source = std::move(item.Source);
            item = form.MakeNewItem(" ", item.Color);
            item.Source = std::move(source);
            continue;
        }
        // A named colour keeps the name where it was read; only its swatch frame is settled.
        // Moving every name through the item factory would cost more than reading the file.
        MakeXmlText(item.Name);
        // Only the frame is kept from this temporary item. Its name is empty rather than " ",
        // because SettleNewItem would work out a default name for the blank.
        item.Frame = form.MakeNewItem(std::string(), item.Color).Frame;
    }
    // Counted before the items are moved away.
    const int count = static_cast<int>(items.size());
    form.History()->AppendItems({TStepKind::Import, count}, page, std::move(items));
}

void AddImportedColor(TMainForm& form, int red, int green, int blue, TPalettePage& page, const std::string& name)
{
    // Each call is an AddColors step of its own in the history, where AddImportedColors records
    // one Import step for a whole list.
    form.AppendNewItem(page, name.empty() ? std::string(" ") : name, RGB(red, green, blue));
}

TImportResult ImportACOFile(TMainForm& form, const std::string& fileName, TPalettePage& page, std::string& error)
{
    const std::optional<std::string> bytes = ReadWholeFile(fileName, error);
    if (!bytes) return TImportResult::Failed;
    if (bytes->empty()) return EmptyFile(form, fileName, error);
    TAcoReadResult result = ReadACO({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    // The message for a damaged file needs this number after the colours have been moved out of
    // the result.
    const std::size_t colors = result.Colors.size();
    // A short file keeps what was read; the user is told that more was meant to be there.
    AddImportedColors(form, page, std::move(result.Colors));
    form.View().FocusActiveList();
    return result.Stop == TAcoStop::Complete ? TImportResult::Read : Damaged(form, fileName, colors, error);
}

TImportResult ImportACTFile(TMainForm& form, const std::string& fileName, TPalettePage& page, std::string& error)
{
    const std::optional<std::string> bytes = ReadWholeFile(fileName, error);
    if (!bytes) return TImportResult::Failed;
    if (bytes->empty()) return EmptyFile(form, fileName, error);
    const TActReadResult result = ReadACT({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    // The white that fills the rest of a short table is not in the file.
    const std::size_t count = result.Short ? result.BytesUsed / 3 : kActColors;
    // With 100 bytes used, 100 / 3 gives 33 whole colours and the odd byte is dropped. The items
    // get no name here, so AddImportedColors gives them the default one.
    std::vector<TColorItem> colors(count);
    for (std::size_t i = 0; i < count; ++i) colors[i].Color = result.Colors[i];
    AddImportedColors(form, page, std::move(colors));
    form.View().FocusActiveList();
    return result.Short ? Damaged(form, fileName, count, error) : TImportResult::Read;
}

TImportResult ImportACOPage(TMainForm& form, const std::string& fileName, const std::string& pageName,
                            std::string& error)
{
    return ReadIntoNewPage(form, fileName, pageName, error, &ImportACOFile);
}

TImportResult ImportACTPage(TMainForm& form, const std::string& fileName, const std::string& pageName,
                            std::string& error)
{
    return ReadIntoNewPage(form, fileName, pageName, error, &ImportACTFile);
}

TImportResult ImportGPLFile(TMainForm& form, const std::string& fileName, const std::string& pageName,
                            std::string& error)
{
    const std::optional<std::string> bytes = ReadWholeFile(fileName, error);
    if (!bytes) return TImportResult::Failed;
    TGimpReadResult result = ReadGimpPalette(*bytes);
    if (result.Status == TGimpReadResult::TStatus::NoHeader) {
        error = fileName + ": " + form.Messages().msgNotGimpPalette;
        return TImportResult::Refused;
    }
    // The palette's own name, as GIMP shows it; the file's name where it gives none.
    std::string name = std::move(result.Palette.Name);
    MakeXmlText(name);
    form.AddPalettePage(name.empty() ? pageName : name, clNone);
    AddImportedColors(form, *form.ActivePage(), std::move(result.Palette.Colors));
    form.View().FocusActiveList();
    return TImportResult::Read;
}

TImportResult ImportASEFile(TMainForm& form, const std::string& fileName, const std::string& pageName,
                            std::string& error)
{
    const std::optional<std::string> bytes = ReadWholeFile(fileName, error);
    if (!bytes) return TImportResult::Failed;
    TSwatchExchangeResult result = ReadSwatchExchange(*bytes);
    using TStatus = TSwatchExchangeResult::TStatus;
    // Both refusals come before any page is added; a truncated file goes on, and its colours are
    // kept.
    if (result.Status == TStatus::NotSwatchExchange || result.Status == TStatus::UnsupportedVersion) {
        const TMessages& messages = form.Messages();
        error = fileName + ": " +
                (result.Status == TStatus::NotSwatchExchange ? messages.msgNotSwatchExchange
                                                             : messages.msgSwatchExchangeVersion);
        return TImportResult::Refused;
    }
    // A file without any colour or group still gives its page, as the other imports do.
    if (result.Groups.empty()) result.Groups.push_back({std::string(), false, {}});
    TPaletteDocument& document = form.Document();
    // New pages are appended at the end, so the present count is the index of the first one this
    // import adds.
    const int first = document.PageCount();
    for (TSwatchGroup& group : result.Groups) {
        // A group with an empty name gets an automatic page name from AppendPalettePage.
        form.AddPalettePage(group.Grouped ? group.Name : pageName, clNone);
        AddImportedColors(form, *form.ActivePage(), std::move(group.Colors));
    }
    // The first page read is the one shown, as after any other import.
    document.SetActivePage(first);
    form.View().FocusActiveList();
    if (result.Status != TStatus::Truncated) return TImportResult::Read;
    std::size_t colors = 0;
    // Counts only the pages added here: with two pages before, `first` is 2, and new pages of 5
    // and 7 colours give 12.
    for (int i = first; i < document.PageCount(); ++i) colors += static_cast<std::size_t>(document.Page(i).Count());
    return Damaged(form, fileName, colors, error);
}

TImportResult ImportPaletteFile(TMainForm& form, const std::string& fileName, const std::string&, std::string& error)
{
    const TPaletteReadResult result = form.ReadPaletteFile(fileName);
    // Every status but Ok leaves the switch with `error` set and ends as Failed. The file name is
    // not put in front here, unlike in the other imports.
    switch (result.Status) {
    case TPaletteReadStatus::Ok: return TImportResult::Read;
    case TPaletteReadStatus::NoFile: error = "No such file or directory"; break;
    case TPaletteReadStatus::CannotRead: error = result.Message; break;
    case TPaletteReadStatus::Malformed:
    case TPaletteReadStatus::BadColor:
        error =
            "line " + std::to_string(result.Line) + ", column " + std::to_string(result.Column) + ": " + result.Message;
        break;
    }
    return TImportResult::Failed;
}

std::string WriteACOBytes(TMainForm&, const TPalettePage* page)
{
    return WriteACO(page->Items());
}

std::string WriteACTBytes(TMainForm&, const TPalettePage* page)
{
    return WriteACT(page->Items());
}

std::string WriteHTMLBytes(TMainForm& form, const TPalettePage* page)
{
    // The page background may be a system colour, which has to be resolved to plain RGB through
    // the platform before it is written.
    return WriteHTMLTable(page->Caption(), ColorToRGB(form.Platform(), page->Background()), page->Items());
}

std::string WriteGPLBytes(TMainForm&, const TPalettePage* page)
{
    return WriteGimpPalette({page->Caption(), 0, NamedColors(*page)});
}

std::string WriteASEBytes(TMainForm& form, const TPalettePage*)
{
    std::vector<TSwatchGroup> groups;
    const TPaletteDocument& document = form.Document();
    // Each page is marked as grouped, empty ones too, so ImportASEFile gives each a page of its
    // own under its caption again.
    for (int i = 0; i < document.PageCount(); ++i)
        groups.push_back({document.Page(i).Caption(), true, NamedColors(document.Page(i))});
    return WriteSwatchExchange(groups);
}

std::string WritePaletteFileBytes(TMainForm& form, const TPalettePage*)
{
    TPlatform& platform = form.Platform();
    // The writer gets a function for resolving colours, so it needs no platform of its own.
    return WritePaletteXml(form.Document(), [&platform](TColor c) { return ColorToRGB(platform, c); });
}

TExportResult ExportFile(TMainForm& form, const TExchangeFormat& format, const std::string& fileName,
                         const TPalettePage& page, std::string& error)
{
    // The questions come before the writer runs, so a declined export neither builds bytes nor
    // touches the file.
    if (!MayExport(form, format, page)) return TExportResult::NotWritten;
    TFileError fault;
    // The bytes are complete in memory before the file is opened for writing. `page` is passed for
    // every format, though the writers of whole documents ignore it.
    if (WriteFileAtomically(fileName, format.Write(form, &page), fault)) return TExportResult::Written;
    error = form.FileErrorText(fault);
    return TExportResult::Failed;
}

std::vector<TColorItem> NamedColors(const TPalettePage& page)
{
    std::vector<TColorItem> colors;
    colors.reserve(static_cast<std::size_t>(page.Count()));
    // The selection is left behind and the frame set to clNoFrame, since both belong to the list
    // on screen; the source goes along with name and colour.
    for (const TColorItem& item : page.Items()) colors.push_back({item.Name, item.Color, clNoFrame, item.Source});
    return colors;
}

}  // namespace varnel
