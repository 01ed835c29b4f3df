#pragma once

#include <string>
#include <vector>

#include "palette/coloritem.h"

namespace varnel {

class TMainForm;
class TPalettePage;
class TPaletteDocument;

// Appends one colour (the low 8 bits of each channel) as every add path does: an empty
// name gets the default name, the swatch its frame, and the document becomes changed.
void AddImportedColor(TMainForm& form, int red, int green, int blue, TPalettePage& page, const std::string& name);

// Reads a swatch file and appends its colours, in file order; a short or damaged file adds
// what was read. False when the file could not be read (the reason in `error`).
bool ImportACOFile(TMainForm& form, const std::string& fileName, TPalettePage& page, std::string& error);
// Reads a colour table and appends its 256 colours; false when the file could not be read.
bool ImportACTFile(TMainForm& form, const std::string& fileName, TPalettePage& page, std::string& error);

enum class TExportResult {
    Written,     // the whole file was written
    NotWritten,  // nothing to write, or the user declined; the user has been told
    Failed,      // the file could not be written (the reason in `error`); an old file stays whole
};

// The page's colours as a swatch file; asks before leaving out colours beyond 65,535.
TExportResult ExportACOFile(TMainForm& form, const std::string& fileName, const TPalettePage& page, std::string& error);
// The page's first 256 colours as a colour table; asks first when the page holds more.
TExportResult ExportACTFile(TMainForm& form, const std::string& fileName, const TPalettePage& page, std::string& error);
// The page as an HTML colour table.
TExportResult ExportHTMLFile(TMainForm& form, const std::string& fileName, const TPalettePage& page, std::string& error);

// The page's colours and names as an exchange file holds them.
std::vector<TColorItem> NamedColors(const TPalettePage& page);

enum class TImportResult {
    Read,     // the colours were added (a damaged file adds what was read)
    Refused,  // the file is not of this format; nothing was added (the reason in `error`)
    Failed,   // the file could not be read (the reason in `error`)
};

// Reads a GIMP palette into a new page named `pageName`.
TImportResult ImportGPLFile(TMainForm& form, const std::string& fileName, const std::string& pageName, std::string& error);
// Reads an Adobe Swatch Exchange file: the colours outside any group into a new page named
// `pageName`, each group into a page of its own named after the group.
TImportResult ImportASEFile(TMainForm& form, const std::string& fileName, const std::string& pageName, std::string& error);
// The page as a GIMP palette.
TExportResult ExportGPLFile(TMainForm& form, const std::string& fileName, const TPalettePage& page, std::string& error);
// Every palette of the document as a group of an Adobe Swatch Exchange file.
TExportResult ExportASEFile(TMainForm& form, const std::string& fileName, const TPaletteDocument& document, std::string& error);
// The page as a stylesheet of CSS custom properties.
TExportResult ExportCSSFile(TMainForm& form, const std::string& fileName, const TPalettePage& page, std::string& error);

}  // namespace varnel
