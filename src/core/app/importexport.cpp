#include "app/importexport.h"

#include <string_view>
#include <vector>

#include "app/mainform.h"
#include "app/mainformview.h"
#include "formats/aco.h"
#include "formats/act.h"
#include "formats/cssexport.h"
#include "formats/gimppalette.h"
#include "formats/htmltable.h"
#include "formats/swatchexchange.h"
#include "io/fileio.h"
#include "platform/platform.h"

namespace varnel {

namespace {

constexpr std::string_view kNothingToSave = "저장 할 색상 값이 하나도 없습니다!";
constexpr std::string_view kActLimitQuestion =
    "ACT 포멧은 최대 256개의 색을 저장 할 수 있습니다.\r\n"
    "보다 많은 칼라를 저장 하시려면 ACO 포멧이나 일반 저장을 사용하세요\r\n"
    "처음 256개 까지만 저장됩니다. 저장 하시겠습니까?";
constexpr std::string_view kAcoLimitQuestion =
    "ACO 포멧은 최대 65535개의 색을 저장 할 수 있습니다.\r\n"
    "보다 많은 칼라를 저장 하시려면 일반 저장을 사용하세요\r\n"
    "처음 65535개 까지만 저장됩니다. 저장 하시겠습니까?";

// The bulk form of AddImportedColor: one append and one notification for the whole file.
// The items hold a name and a colour; they are settled in place, as every add path settles them.
void AddImportedColors(TMainForm& form, TPalettePage& page, std::vector<TColorItem>&& items)
{
    if (items.empty()) return;
    for (TColorItem& item : items) {
        if (item.Name.empty()) {
            item = form.MakeNewItem(" ", item.Color);
            continue;
        }
        // A named colour keeps the name where it was read; only its swatch frame is settled.
        // Moving every name through the item factory would cost more than reading the file.
        item.Frame = form.MakeNewItem(std::string(), item.Color).Frame;
    }
    page.AppendMany(std::move(items));
    form.Document().SetChanged(true);
}

// The questions every export asks before it writes; false when nothing is to be written.
bool MayExport(TMainForm& form, const TPalettePage& page, std::size_t limit, std::string_view limitQuestion)
{
    TPlatform& platform = form.Platform();
    if (page.Empty()) {
        platform.MessageBox(std::string(kNothingToSave), TMsgIcon::Information, TMsgButtons::OK);
        return false;
    }
    if (static_cast<std::size_t>(page.Count()) > limit &&
        platform.MessageBox(std::string(limitQuestion), TMsgIcon::Information, TMsgButtons::OKCancel) != TMsgResult::OK)
        return false;
    return true;
}

TExportResult Write(const TMainForm& form, const std::string& fileName, const std::string& bytes, std::string& error)
{
    TFileError fault;
    if (WriteFileAtomically(fileName, bytes, fault)) return TExportResult::Written;
    error = form.FileErrorText(fault);
    return TExportResult::Failed;
}

}  // namespace

void AddImportedColor(TMainForm& form, int red, int green, int blue, TPalettePage& page, const std::string& name)
{
    form.AppendNewItem(page, name.empty() ? std::string(" ") : name, RGB(red, green, blue));
}

bool ImportACOFile(TMainForm& form, const std::string& fileName, TPalettePage& page, std::string& error)
{
    std::optional<TAcoReadResult> result = ReadACOFile(fileName, error);
    if (!result) return false;
    // A short file keeps what was read, without a message: the reader knows why it
    // stopped, and the user sees the colours that were there.
    AddImportedColors(form, page, std::move(result->Colors));
    form.View().FocusActiveList();
    return true;
}

bool ImportACTFile(TMainForm& form, const std::string& fileName, TPalettePage& page, std::string& error)
{
    const std::optional<TActReadResult> result = ReadACTFile(fileName, error);
    if (!result) return false;
    std::vector<TColorItem> colors(kActColors);
    for (std::size_t i = 0; i < kActColors; ++i) colors[i].Color = result->Colors[i];
    AddImportedColors(form, page, std::move(colors));
    form.View().FocusActiveList();
    return true;
}

TExportResult ExportACOFile(TMainForm& form, const std::string& fileName, const TPalettePage& page, std::string& error)
{
    if (!MayExport(form, page, kAcoMaxColors, kAcoLimitQuestion)) return TExportResult::NotWritten;
    return Write(form, fileName, WriteACO(page.Items()), error);
}

TExportResult ExportACTFile(TMainForm& form, const std::string& fileName, const TPalettePage& page, std::string& error)
{
    if (!MayExport(form, page, kActColors, kActLimitQuestion)) return TExportResult::NotWritten;
    return Write(form, fileName, WriteACT(page.Items()), error);
}

TExportResult ExportHTMLFile(TMainForm& form, const std::string& fileName, const TPalettePage& page, std::string& error)
{
    if (!MayExport(form, page, static_cast<std::size_t>(page.Count()), {})) return TExportResult::NotWritten;
    const TColor background = ColorToRGB(form.Platform(), page.Background());
    return Write(form, fileName, WriteHTMLTable(page.Caption(), background, page.Items()), error);
}

std::vector<TColorItem> NamedColors(const TPalettePage& page)
{
    std::vector<TColorItem> colors;
    colors.reserve(static_cast<std::size_t>(page.Count()));
    for (const TColorItem& item : page.Items()) colors.push_back({item.Name, item.Color});
    return colors;
}

TImportResult ImportGPLFile(TMainForm& form, const std::string& fileName, const std::string& pageName, std::string& error)
{
    const std::optional<std::string> bytes = ReadWholeFile(fileName, error);
    if (!bytes) return TImportResult::Failed;
    TGimpReadResult result = ReadGimpPalette(*bytes);
    if (result.Status == TGimpReadResult::TStatus::NoHeader) {
        error = fileName + ": not a GIMP palette (its first line must read \"GIMP Palette\")";
        return TImportResult::Refused;
    }
    form.AddPalettePage(pageName, clNone);
    AddImportedColors(form, *form.ActiveListView(), std::move(result.Palette.Colors));
    form.View().FocusActiveList();
    return TImportResult::Read;
}

TImportResult ImportASEFile(TMainForm& form, const std::string& fileName, const std::string& pageName, std::string& error)
{
    const std::optional<std::string> bytes = ReadWholeFile(fileName, error);
    if (!bytes) return TImportResult::Failed;
    TSwatchExchangeResult result = ReadSwatchExchange(*bytes);
    using TStatus = TSwatchExchangeResult::TStatus;
    if (result.Status == TStatus::NotSwatchExchange || result.Status == TStatus::UnsupportedVersion) {
        error = fileName + (result.Status == TStatus::NotSwatchExchange
                                ? ": not an Adobe Swatch Exchange file"
                                : ": an Adobe Swatch Exchange version this program cannot read");
        return TImportResult::Refused;
    }
    // A file without any colour or group still gives its page, as the other imports do.
    if (result.Groups.empty()) result.Groups.push_back({std::string(), false, {}});
    TPaletteDocument& document = form.Document();
    const int first = document.PageCount();
    for (TSwatchGroup& group : result.Groups) {
        form.AddPalettePage(group.Grouped ? group.Name : pageName, clNone);
        AddImportedColors(form, *form.ActiveListView(), std::move(group.Colors));
    }
    // The first page read is the one shown, as after any other import.
    document.SetActivePage(first);
    form.View().FocusActiveList();
    return TImportResult::Read;
}

TExportResult ExportGPLFile(TMainForm& form, const std::string& fileName, const TPalettePage& page, std::string& error)
{
    if (!MayExport(form, page, static_cast<std::size_t>(page.Count()), {})) return TExportResult::NotWritten;
    TGimpPalette palette;
    palette.Name = page.Caption();
    palette.Colors = NamedColors(page);
    return Write(form, fileName, WriteGimpPalette(palette), error);
}

TExportResult ExportASEFile(TMainForm& form, const std::string& fileName, const TPaletteDocument& document, std::string& error)
{
    std::vector<TSwatchGroup> groups;
    std::size_t colors = 0;
    for (int i = 0; i < document.PageCount(); ++i) {
        const TPalettePage& page = document.Page(i);
        groups.push_back({page.Caption(), true, NamedColors(page)});
        colors += groups.back().Colors.size();
    }
    if (colors == 0) {
        form.Platform().MessageBox(std::string(kNothingToSave), TMsgIcon::Information, TMsgButtons::OK);
        return TExportResult::NotWritten;
    }
    return Write(form, fileName, WriteSwatchExchange(groups), error);
}

TExportResult ExportCSSFile(TMainForm& form, const std::string& fileName, const TPalettePage& page, std::string& error)
{
    if (!MayExport(form, page, static_cast<std::size_t>(page.Count()), {})) return TExportResult::NotWritten;
    return Write(form, fileName, WriteCssStylesheet(page.Caption(), NamedColors(page)), error);
}

}  // namespace varnel
