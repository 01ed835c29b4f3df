/*
 * Maps a path's extension to the functions that read such a file into a form and turn the form's
 * document into bytes. FindFileFormat picks an entry of kFormats, whose function pointers lead to
 * the readers and writers above it. Writers only fill `bytes` and leave storing them to the
 * caller. Those for single-palette formats first ask SinglePage for the page and stop with its
 * error if there is none.
 */
#include "formattable.h"

#include <array>
#include <cctype>

#include "app/mainform.h"
#include "formats/aco.h"
#include "formats/act.h"
#include "formats/cssexport.h"
#include "formats/gimppalette.h"
#include "formats/htmltable.h"
#include "formats/swatchexchange.h"
#include "app/importexport.h"
#include "palette/palettexml.h"
#include "platform/platform.h"

namespace varnel::cli {

namespace {

bool ReadPaletteXmlFile(TMainForm& form, const std::string& path, std::string& error)
{
    const TPaletteReadResult result = form.ReadPaletteFile(path);
    switch (result.Status) {
    case TPaletteReadStatus::Ok: return true;
    case TPaletteReadStatus::NoFile: error = "No such file or directory"; return false;
    case TPaletteReadStatus::CannotRead: error = result.Message; return false;
    case TPaletteReadStatus::Malformed:
    case TPaletteReadStatus::BadColor:
        error = "line " + std::to_string(result.Line) + ", column " + std::to_string(result.Column) + ": " +
                result.Message;
        return false;
    }
    // Reached only by a status outside the enumerators above; `error` is then left as it was.
    return false;
}

bool WritePaletteXmlFile(TMainForm& form, std::string& bytes, std::string&)
{
    TPlatform& platform = form.Platform();
    // Each colour goes through ColorToRGB with the form's platform as it is written; the document
    // itself is not changed.
    bytes = WritePaletteXml(form.Document(), [&platform](TColor c) { return ColorToRGB(platform, c); });
    return true;
}

// Swatch files and colour tables are read as the import commands read them: into a new page
// named after the file, its extension included.
bool ReadIntoNewPage(TMainForm& form, const std::string& path, std::string& error,
                     bool (*import)(TMainForm&, const std::string&, TPalettePage&, std::string&))
{
    const std::size_t slash = path.rfind('/');
    // The page has to be added before the import runs, because the import is handed the form's
    // active page as its target. "/tmp/warm.aco" gives a page called "warm.aco".
    form.AddPalettePage(slash == std::string::npos ? path : path.substr(slash + 1), clNone);
    return import(form, path, *form.ActiveListView(), error);
}

bool ReadSwatchFile(TMainForm& form, const std::string& path, std::string& error)
{
    return ReadIntoNewPage(form, path, error, &ImportACOFile);
}

bool ReadColorTable(TMainForm& form, const std::string& path, std::string& error)
{
    return ReadIntoNewPage(form, path, error, &ImportACTFile);
}

// These formats hold one palette. Nobody can be asked here, so a document they cannot hold
// whole is refused rather than written in part.
const TPalettePage* SinglePage(TMainForm& form, std::size_t limit, std::string_view what, std::string& error)
{
    // The returned pointer refers to a page inside the form's document, so it must be used before
    // that document changes. Null means refused, with `error` set.
    const TPaletteDocument& document = form.Document();
    if (document.PageCount() != 1) {
        error = "a " + std::string(what) + " holds one palette; this file has " +
                std::to_string(document.PageCount());
        return nullptr;
    }
    const TPalettePage& page = document.Page(0);
    if (page.Empty()) {
        error = "the palette holds no colours";
        return nullptr;
    }
    // A palette of exactly `limit` colours still passes. Count() is cast because it is signed and
    // the limit is not.
    if (static_cast<std::size_t>(page.Count()) > limit) {
        error = "a " + std::string(what) + " holds at most " + std::to_string(limit) + " colours; the palette has " +
                std::to_string(page.Count());
        return nullptr;
    }
    return &page;
}

bool WriteSwatchFile(TMainForm& form, std::string& bytes, std::string& error)
{
    const TPalettePage* page = SinglePage(form, kAcoMaxColors, "swatch file", error);
    if (!page) return false;
    bytes = WriteACO(page->Items());
    return true;
}

bool WriteColorTable(TMainForm& form, std::string& bytes, std::string& error)
{
    const TPalettePage* page = SinglePage(form, kActColors, "colour table", error);
    if (!page) return false;
    bytes = WriteACT(page->Items());
    return true;
}

bool WriteHtmlTable(TMainForm& form, std::string& bytes, std::string& error)
{
    // Converting -1 gives the largest size_t, so the colour limit never applies here; the checks
    // for one page and for an empty page still do.
    const TPalettePage* page = SinglePage(form, static_cast<std::size_t>(-1), "colour table page", error);
    if (!page) return false;
    bytes = WriteHTMLTable(page->Caption(), ColorToRGB(form.Platform(), page->Background()), page->Items());
    return true;
}

// The import routines report a file of another format as refused; here that is a damaged file.
bool ReadImported(TImportResult result) { return result == TImportResult::Read; }

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ReadGimpPaletteFile(TMainForm& form, const std::string& path, std::string& error)
{
    return ReadImported(ImportGPLFile(form, path, FileNameOf(path), error));
}

bool ReadSwatchExchangeFile(TMainForm& form, const std::string& path, std::string& error)
{
    return ReadImported(ImportASEFile(form, path, FileNameOf(path), error));
}

bool WriteGimpPaletteFile(TMainForm& form, std::string& bytes, std::string& error)
{
    const TPalettePage* page = SinglePage(form, static_cast<std::size_t>(-1), "GIMP palette", error);
    if (!page) return false;
    bytes = WriteGimpPalette({page->Caption(), 0, NamedColors(*page)});
    return true;
}

bool WriteSwatchExchangeFile(TMainForm& form, std::string& bytes, std::string&)
{
    // One group per palette: every page of the document travels.
    std::vector<TSwatchGroup> groups;
    // Pages keep their document order. There is no SinglePage check, so an empty page becomes a
    // group without colours and a document without pages gives an empty list.
    const TPaletteDocument& document = form.Document();
    for (int i = 0; i < document.PageCount(); ++i)
        groups.push_back({document.Page(i).Caption(), true, NamedColors(document.Page(i))});
    bytes = WriteSwatchExchange(groups);
    return true;
}

bool WriteStylesheet(TMainForm& form, std::string& bytes, std::string& error)
{
    const TPalettePage* page = SinglePage(form, static_cast<std::size_t>(-1), "stylesheet", error);
    if (!page) return false;
    bytes = WriteCssStylesheet(page->Caption(), NamedColors(*page));
    return true;
}

// Extensions must be lower case and include the dot, since FindFileFormat lowers the path's
// extension and then compares exactly. A null reader marks a format that can only be written, so
// callers must test the pointer before calling it.
constexpr std::array kFormats = {
    TFileFormat{".xml", "Varnel Palette XML file", &ReadPaletteXmlFile, &WritePaletteXmlFile},
    TFileFormat{".aco", "Photoshop Swatch", &ReadSwatchFile, &WriteSwatchFile},
    TFileFormat{".act", "Photoshop Color Table", &ReadColorTable, &WriteColorTable},
    TFileFormat{".html", "HTML Color Table", nullptr, &WriteHtmlTable},
    TFileFormat{".gpl", "GIMP Palette", &ReadGimpPaletteFile, &WriteGimpPaletteFile},
    TFileFormat{".ase", "Adobe Swatch Exchange", &ReadSwatchExchangeFile, &WriteSwatchExchangeFile},
    TFileFormat{".css", "CSS Custom Properties", nullptr, &WriteStylesheet},
};

}  // namespace

std::span<const TFileFormat> FileFormats() { return kFormats; }

// The result points into the constant table and stays valid for the whole run; null means no
// extension or an unknown one.
const TFileFormat* FindFileFormat(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: in "/pal.d/colours" the dot is at 4 and the
    // slash at 6, so there is no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
    std::string ext(path.substr(dot));
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    // "a.b.ACO" is looked up as ".aco".
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const TFileFormat& format : kFormats)
        if (format.Extension == ext) return &format;
    return nullptr;
}

}  // namespace varnel::cli
