#pragma once

#include <string>

#include "app/importexport.h"
#include "formats/palettefile.h"
#include "language/messages.h"

namespace varnel {

// The rows of the format table for the readers and writers of formats/palettefile.h: one
// reader or writer each, instantiated in the row, so a format needs no glue of its own.

// Reads `read`'s groups into pages: the colours outside any group onto a page named
// `pageName`, each group onto a page named after it. A file of another format is refused
// with `refusal` (a message after the path), an archive too large with msgArchiveTooLarge.
TImportResult ImportPaletteGroups(TMainForm& form, const std::string& fileName, const std::string& pageName,
                                  TPaletteFileReader read, std::string TMessages::*refusal, std::string& error);
// The page, or with `everyPage` every page of the document, as groups in `write`'s bytes.
std::string WritePaletteGroups(TMainForm& form, const TPalettePage* page, bool everyPage, TPaletteFileWriter write);

template <TPaletteFileReader Read, std::string TMessages::*Refusal>
TImportResult ImportWith(TMainForm& form, const std::string& fileName, const std::string& pageName, std::string& error)
{
    return ImportPaletteGroups(form, fileName, pageName, Read, Refusal, error);
}

// For a format of one palette.
template <TPaletteFileWriter Write>
std::string WritePageWith(TMainForm& form, const TPalettePage* page)
{
    return WritePaletteGroups(form, page, false, Write);
}

// For a format that holds the whole document.
template <TPaletteFileWriter Write>
std::string WriteDocumentWith(TMainForm& form, const TPalettePage* page)
{
    return WritePaletteGroups(form, page, true, Write);
}

}  // namespace varnel
