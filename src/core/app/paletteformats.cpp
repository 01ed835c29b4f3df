#include "app/paletteformats.h"

#include "app/mainform.h"
#include "app/mainformview.h"
#include "io/fileio.h"

namespace varnel {

TImportResult ImportPaletteGroups(TMainForm& form, const std::string& fileName, const std::string& pageName,
                                  TPaletteFileReader read, std::string TMessages::*refusal, std::string& error)
{
    const std::optional<std::string> bytes = ReadWholeFile(fileName, error);
    if (!bytes) return TImportResult::Failed;
    TPaletteFileRead result = read(*bytes);
    using TStatus = TPaletteFileRead::TStatus;
    const TMessages& messages = form.Messages();
    if (result.Status == TStatus::NotThisFormat || result.Status == TStatus::TooLarge) {
        error =
            fileName + ": " + (result.Status == TStatus::TooLarge ? messages.msgArchiveTooLarge : messages.*refusal);
        return TImportResult::Refused;
    }
    // A file without any colour still gives its page, as the other imports do.
    if (result.Groups.empty()) result.Groups.push_back({std::string(), false, {}});
    TPaletteDocument& document = form.Document();
    const int first = document.PageCount();
    std::size_t colors = 0;
    for (TSwatchGroup& group : result.Groups) {
        form.AddPalettePage(group.Grouped ? group.Name : pageName, clNone);
        colors += group.Colors.size();
        AddImportedColors(form, *form.ActivePage(), std::move(group.Colors));
    }
    // The first page read is the one shown, as after any other import.
    document.SetActivePage(first);
    form.View().FocusActiveList();
    if (result.Status == TStatus::Ok) return TImportResult::Read;
    error = fileName + ": " + DamagedFileText(messages, colors);
    return TImportResult::Damaged;
}

std::string WritePaletteGroups(TMainForm& form, const TPalettePage* page, bool everyPage, TPaletteFileWriter write)
{
    std::vector<TSwatchGroup> groups;
    if (!everyPage) {
        groups.push_back({page->Caption(), true, NamedColors(*page)});
        return write(groups);
    }
    const TPaletteDocument& document = form.Document();
    for (int i = 0; i < document.PageCount(); ++i)
        groups.push_back({document.Page(i).Caption(), true, NamedColors(document.Page(i))});
    return write(groups);
}

}  // namespace varnel
