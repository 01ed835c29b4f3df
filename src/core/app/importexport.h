#pragma once

#include <string>
#include <vector>

#include "palette/coloritem.h"

namespace varnel {

class TMainForm;
class TPalettePage;
class TPaletteDocument;
struct TExchangeFormat;

enum class TImportResult {
    Read,     // the colours were added
    Damaged,  // the file breaks off before its end: the colours before that were added, and
              // `error` says how many in the program's language
    Refused,  // the file is not of this format; nothing was added (the reason in `error`)
    Failed,   // the file could not be read, or is empty (the reason in `error`)
};

enum class TExportResult {
    Written,     // the whole file was written
    NotWritten,  // nothing to write, or the user declined; the user has been told
    Failed,      // the file could not be written (the reason in `error`); an old file stays whole
};

// How a format's file is read: into new pages of the form's document, the first named
// `pageName` (the file's name), in file order.
using TFormatImport = TImportResult (*)(TMainForm& form, const std::string& fileName, const std::string& pageName,
                                        std::string& error);
// A format's bytes: of `page` for a format that holds one palette, else of the whole document.
using TFormatWrite = std::string (*)(TMainForm& form, const TPalettePage* page);

// Appends one colour (the low 8 bits of each channel) as every add path does: an empty
// name gets the default name, the swatch its frame, and the document becomes changed.
void AddImportedColor(TMainForm& form, int red, int green, int blue, TPalettePage& page, const std::string& name);

// The bulk form of AddImportedColor: one append and one notification for the whole file.
// The items hold a name, a colour and perhaps a source form; they are settled in place, as
// every add path settles them.
void AddImportedColors(TMainForm& form, TPalettePage& page, std::vector<TColorItem>&& items);

// Reads a swatch file and appends its colours, in file order.
TImportResult ImportACOFile(TMainForm& form, const std::string& fileName, TPalettePage& page, std::string& error);
// Reads a colour table and appends its 256 colours; a file shorter than the table adds the
// colours it holds whole and is damaged.
TImportResult ImportACTFile(TMainForm& form, const std::string& fileName, TPalettePage& page, std::string& error);

// The readers of the format table. A swatch file or colour table gets its page before it is
// read, so a file that cannot be read leaves an empty page, as the import commands always have.
TImportResult ImportACOPage(TMainForm& form, const std::string& fileName, const std::string& pageName,
                            std::string& error);
TImportResult ImportACTPage(TMainForm& form, const std::string& fileName, const std::string& pageName,
                            std::string& error);
// Reads a GIMP palette into a new page named `pageName`.
TImportResult ImportGPLFile(TMainForm& form, const std::string& fileName, const std::string& pageName,
                            std::string& error);
// Reads an Adobe Swatch Exchange file: the colours outside any group into a new page named
// `pageName`, each group into a page of its own named after the group.
TImportResult ImportASEFile(TMainForm& form, const std::string& fileName, const std::string& pageName,
                            std::string& error);
// Reads a palette file of the program's own into new pages (their names are in the file);
// a damaged file fails with the place of the damage.
TImportResult ImportPaletteFile(TMainForm& form, const std::string& fileName, const std::string& pageName,
                                std::string& error);

// The writers of the format table.
std::string WriteACOBytes(TMainForm& form, const TPalettePage* page);
std::string WriteACTBytes(TMainForm& form, const TPalettePage* page);
std::string WriteHTMLBytes(TMainForm& form, const TPalettePage* page);
std::string WriteGPLBytes(TMainForm& form, const TPalettePage* page);
// Every palette of the document as a group.
std::string WriteASEBytes(TMainForm& form, const TPalettePage* page);
std::string WritePaletteFileBytes(TMainForm& form, const TPalettePage* page);

// Writes `page` (or, for a format that holds every palette, the document) as `format` after
// the questions every export asks: nothing to save, or more colours than the format holds.
TExportResult ExportFile(TMainForm& form, const TExchangeFormat& format, const std::string& fileName,
                         const TPalettePage& page, std::string& error);

// The page's colours and names as an exchange file holds them.
std::vector<TColorItem> NamedColors(const TPalettePage& page);

}  // namespace varnel
