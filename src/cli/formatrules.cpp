#include "formatrules.h"

#include "app/exchangeformats.h"
#include "app/mainform.h"
#include "io/pathname.h"

namespace varnel::cli {

namespace {

// A format that holds one palette gets the document's only page. Nobody can be asked here,
// so a document it cannot hold whole is refused rather than written in part.
const TPalettePage* SinglePage(TMainForm& form, const TExchangeFormat& format, std::string& error)
{
    const std::string what(format.Noun);
    const TPaletteDocument& document = form.Document();
    if (document.PageCount() != 1) {
        error = "a " + what + " holds one palette; this file has " + std::to_string(document.PageCount());
        return nullptr;
    }
    const TPalettePage& page = document.Page(0);
    if (page.Empty()) {
        error = "the palette holds no colours";
        return nullptr;
    }
    if (static_cast<std::size_t>(page.Count()) > format.ColorLimit) {
        error = "a " + what + " holds at most " + std::to_string(format.ColorLimit) + " colours; the palette has " +
                std::to_string(page.Count());
        return nullptr;
    }
    return &page;
}

}  // namespace

std::string_view FormatDescription(const TExchangeFormat& format)
{
    return format.Caption.substr(0, format.Caption.rfind(" ("));
}

bool ReadFormat(const TExchangeFormat& format, TMainForm& form, const std::string& path, std::string& error)
{
    // Swatch files and colour tables are read as the import commands read them: into a new
    // page named after the file, its extension included. A file of another format is damaged.
    return format.Import(form, path, FileNameOf(path), error) == TImportResult::Read;
}

bool WriteFormat(const TExchangeFormat& format, TMainForm& form, std::string& bytes, std::string& error)
{
    const TPalettePage* page = nullptr;
    if (format.Holds == TFormatHolds::OnePalette) {
        page = SinglePage(form, format, error);
        if (!page) return false;
    }
    bytes = format.Write(form, page);
    return true;
}

}  // namespace varnel::cli
