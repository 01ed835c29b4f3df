#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/commands.h"
#include "app/formatmarks.h"
#include "app/importexport.h"
#include "app/paletteformats.h"
#include "formats/aco.h"
#include "formats/act.h"
#include "formats/androidcolors.h"
#include "formats/designtokens.h"
#include "formats/officexml.h"
#include "formats/pixelartpalettes.h"
#include "formats/stylesheetvariables.h"
#include "formats/zippalettes.h"
#include "language/messages.h"
#include "platform/platform.h"

namespace varnel {

enum class TFormatHolds : std::uint8_t {
    OnePalette,    // a file is one page's colours
    EveryPalette,  // a file is the whole document
};

constexpr std::size_t kNoColorLimit = std::numeric_limits<std::size_t>::max();

// A command of the main window that reads or writes a format.
struct TFormatCommand {
    TCommandId Id;
    std::string_view Name;  // the component name, e.g. "acImportACO"
};

// Everything the program knows of one file format: the commands, their file dialogs and the
// command-line tool all read it from here. A format is added by one row of the table below
// and its codec in formats/ (see "How to add a format" in docs/ARCHITECTURE.md).
struct TExchangeFormat {
    std::string_view Key;        // "aco": what `formats` lists and `convert --to` takes
    std::string_view Name;       // "ACO": the file dialogs' default extension, the status texts
    std::string_view Extension;  // ".aco": lower case; files are matched ignoring case
    std::string_view Caption;    // "Photoshop Swatch (.ACO)": the commands and the dialog filter
    std::string_view Noun;       // "swatch file": names the format when a document is refused
    TFormatHolds Holds = TFormatHolds::OnePalette;
    std::size_t ColorLimit = kNoColorLimit;  // the most colours a file holds
    // Asked before an export leaves colours out, in the window's language; null: never asked.
    std::string TMessages::*LimitQuestion = nullptr;
    TFormatImport Import = nullptr;  // null: the format is not read
    TFormatWrite Write = nullptr;    // null: the format is not written
    // Whether a file's first bytes are the format's mark; null: its files carry none, so only
    // the name tells them (app/formatmarks.h). Rows that share an extension are told apart by
    // their marks, whatever the name says.
    bool (*HasMark)(std::string_view head) = nullptr;
    // False where the extension is common to files of every kind (".txt"): such a name alone
    // does not make a file dropped or given to the command line one of this format; its mark does.
    bool TrustName = true;
    std::optional<TFormatCommand> ImportCommand = std::nullopt;
    std::optional<TFormatCommand> ExportCommand = std::nullopt;
    int MenuGroup = 0;         // the menus set a separator between formats of different groups
    bool OfferToOpen = false;  // after an export the user may open the written file
    // The selected colours as this format's text, which Copy As offers; null: not offered.
    TPaletteFileWriter CopyWrite = nullptr;
};

namespace formatrows {

using C = TCommandId;
using H = TFormatHolds;
using M = TMessages;

// The palette file first, then the menus' order. A row names only what differs from the
// defaults above.
inline constexpr std::array kExchangeFormats = {
    TExchangeFormat{.Key = "xml",
                    .Name = "xml",
                    .Extension = ".xml",
                    .Caption = "Varnel Palette XML File (.xml)",
                    .Noun = "palette file",
                    .Holds = H::EveryPalette,
                    .Import = &ImportPaletteFile,
                    .Write = &WritePaletteFileBytes,
                    .HasMark = &HasPaletteFileMark},
    TExchangeFormat{.Key = "aco",
                    .Name = "ACO",
                    .Extension = ".aco",
                    .Caption = "Photoshop Swatch (.ACO)",
                    .Noun = "swatch file",
                    .ColorLimit = kAcoMaxColors,
                    .LimitQuestion = &M::msgAcoLimitQuestion,
                    .Import = &ImportACOPage,
                    .Write = &WriteACOBytes,
                    .ImportCommand = TFormatCommand{C::acImportACO, "acImportACO"},
                    .ExportCommand = TFormatCommand{C::acExportACO, "acExportACO"},
                    .MenuGroup = 1},
    TExchangeFormat{.Key = "act",
                    .Name = "ACT",
                    .Extension = ".act",
                    .Caption = "Photoshop Color Table (.ACT)",
                    .Noun = "colour table",
                    .ColorLimit = kActColors,
                    .LimitQuestion = &M::msgActLimitQuestion,
                    .Import = &ImportACTPage,
                    .Write = &WriteACTBytes,
                    .ImportCommand = TFormatCommand{C::acImportACT, "acImportACT"},
                    .ExportCommand = TFormatCommand{C::acExportACT, "acExportACT"},
                    .MenuGroup = 1},
    TExchangeFormat{.Key = "html",
                    .Name = "HTML",
                    .Extension = ".html",
                    .Caption = "HTML Color Table (.HTML)",
                    .Noun = "colour table page",
                    .Write = &WriteHTMLBytes,
                    .ExportCommand = TFormatCommand{C::acExportHTML, "acExportHTML"},
                    .MenuGroup = 2,
                    .OfferToOpen = true},
    TExchangeFormat{.Key = "gpl",
                    .Name = "GPL",
                    .Extension = ".gpl",
                    .Caption = "GIMP Palette (.GPL)",
                    .Noun = "GIMP palette",
                    .Import = &ImportGPLFile,
                    .Write = &WriteGPLBytes,
                    .HasMark = &HasGimpPaletteMark,
                    .ImportCommand = TFormatCommand{C::acImportGPL, "acImportGPL"},
                    .ExportCommand = TFormatCommand{C::acExportGPL, "acExportGPL"},
                    .MenuGroup = 3},
    TExchangeFormat{.Key = "ase",
                    .Name = "ASE",
                    .Extension = ".ase",
                    .Caption = "Adobe Swatch Exchange (.ASE)",
                    .Noun = "swatch exchange file",
                    .Holds = H::EveryPalette,
                    .Import = &ImportASEFile,
                    .Write = &WriteASEBytes,
                    .HasMark = &HasSwatchExchangeMark,
                    .ImportCommand = TFormatCommand{C::acImportASE, "acImportASE"},
                    .ExportCommand = TFormatCommand{C::acExportASE, "acExportASE"},
                    .MenuGroup = 3},
    // Style sheets, for developers: custom properties and Tailwind's theme share their
    // extension and are told apart by the @theme block.
    TExchangeFormat{.Key = "css",
                    .Name = "CSS",
                    .Extension = ".css",
                    .Caption = "CSS Custom Properties (.CSS)",
                    .Noun = "stylesheet",
                    .Import =
                        &ImportWith<&ReadStyleSheetAs<TStyleSheetDialect::CssProperties>, &M::msgNotCssProperties>,
                    .Write = &WritePageWith<&WriteStyleSheetAs<TStyleSheetDialect::CssProperties>>,
                    .HasMark = &HasStyleSheetMarkOf<TStyleSheetDialect::CssProperties>,
                    .ImportCommand = TFormatCommand{C::acImportCSS, "acImportCSS"},
                    .ExportCommand = TFormatCommand{C::acExportCSS, "acExportCSS"},
                    .MenuGroup = 3,
                    .CopyWrite = &WriteStyleSheetAs<TStyleSheetDialect::CssProperties>},
    TExchangeFormat{.Key = "soc",
                    .Name = "SOC",
                    .Extension = ".soc",
                    .Caption = "LibreOffice Color Table (.SOC)",
                    .Noun = "LibreOffice colour table",
                    .Import = &ImportWith<&ReadLibreOfficeColors, &M::msgNotLibreOfficeColors>,
                    .Write = &WritePageWith<&WriteLibreOfficeColors>,
                    .HasMark = &HasLibreOfficeColorsMark,
                    .ImportCommand = TFormatCommand{C::acImportSOC, "acImportSOC"},
                    .ExportCommand = TFormatCommand{C::acExportSOC, "acExportSOC"},
                    .MenuGroup = 4},
    // Told from the palette file, which shares its extension, by the root element.
    TExchangeFormat{.Key = "scribus",
                    .Name = "XML",
                    .Extension = ".xml",
                    .Caption = "Scribus Color Set (.XML)",
                    .Noun = "Scribus colour set",
                    .Import = &ImportWith<&ReadScribusSwatches, &M::msgNotScribusSwatches>,
                    .Write = &WritePageWith<&WriteScribusSwatches>,
                    .HasMark = &HasScribusSwatchesMark,
                    .ImportCommand = TFormatCommand{C::acImportScribus, "acImportScribus"},
                    .ExportCommand = TFormatCommand{C::acExportScribus, "acExportScribus"},
                    .MenuGroup = 4},
    TExchangeFormat{.Key = "sbz",
                    .Name = "SBZ",
                    .Extension = ".sbz",
                    .Caption = "SwatchBooker Book (.SBZ)",
                    .Noun = "SwatchBooker book",
                    .Holds = H::EveryPalette,
                    .Import = &ImportWith<&ReadSwatchBook, &M::msgNotSwatchBook>,
                    .Write = &WriteDocumentWith<&WriteSwatchBook>,
                    .HasMark = &HasSwatchBookerMark,
                    .ImportCommand = TFormatCommand{C::acImportSBZ, "acImportSBZ"},
                    .ExportCommand = TFormatCommand{C::acExportSBZ, "acExportSBZ"},
                    .MenuGroup = 4},
    TExchangeFormat{.Key = "kpl",
                    .Name = "KPL",
                    .Extension = ".kpl",
                    .Caption = "Krita Palette (.KPL)",
                    .Noun = "Krita palette",
                    .Holds = H::EveryPalette,
                    .Import = &ImportWith<&ReadKritaPalette, &M::msgNotKritaPalette>,
                    .Write = &WriteDocumentWith<&WriteKritaPalette>,
                    .HasMark = &HasKritaPaletteMark,
                    .ImportCommand = TFormatCommand{C::acImportKPL, "acImportKPL"},
                    .ExportCommand = TFormatCommand{C::acExportKPL, "acExportKPL"},
                    .MenuGroup = 4},
    // JASC and RIFF palettes share their extension and are told apart by their marks.
    TExchangeFormat{.Key = "jasc-pal",
                    .Name = "PAL",
                    .Extension = ".pal",
                    .Caption = "JASC Palette (.PAL)",
                    .Noun = "JASC palette",
                    .Import = &ImportWith<&ReadJascPalette, &M::msgNotJascPalette>,
                    .Write = &WritePageWith<&WriteJascPalette>,
                    .HasMark = &HasJascPaletteMark,
                    .ImportCommand = TFormatCommand{C::acImportJascPal, "acImportJascPal"},
                    .ExportCommand = TFormatCommand{C::acExportJascPal, "acExportJascPal"},
                    .MenuGroup = 5},
    TExchangeFormat{.Key = "riff-pal",
                    .Name = "PAL",
                    .Extension = ".pal",
                    .Caption = "RIFF Palette (.PAL)",
                    .Noun = "RIFF palette",
                    .ColorLimit = kRiffPaletteMaxColors,
                    .Import = &ImportWith<&ReadRiffPalette, &M::msgNotRiffPalette>,
                    .Write = &WritePageWith<&WriteRiffPalette>,
                    .HasMark = &HasRiffPaletteMark,
                    .ImportCommand = TFormatCommand{C::acImportRiffPal, "acImportRiffPal"},
                    .ExportCommand = TFormatCommand{C::acExportRiffPal, "acExportRiffPal"},
                    .MenuGroup = 5},
    TExchangeFormat{.Key = "paintnet",
                    .Name = "TXT",
                    .Extension = ".txt",
                    .Caption = "Paint.NET Palette (.TXT)",
                    .Noun = "Paint.NET palette",
                    .Import = &ImportWith<&ReadPaintNetPalette, &M::msgNotPaintNetPalette>,
                    .Write = &WritePageWith<&WritePaintNetPalette>,
                    .HasMark = &HasPaintNetPaletteMark,
                    .TrustName = false,
                    .ImportCommand = TFormatCommand{C::acImportPaintNet, "acImportPaintNet"},
                    .ExportCommand = TFormatCommand{C::acExportPaintNet, "acExportPaintNet"},
                    .MenuGroup = 5},
    TExchangeFormat{.Key = "hex",
                    .Name = "HEX",
                    .Extension = ".hex",
                    .Caption = "Hex Color List (.HEX)",
                    .Noun = "hex colour list",
                    .Import = &ImportWith<&ReadHexList, &M::msgNotHexList>,
                    .Write = &WritePageWith<&WriteHexList>,
                    .ImportCommand = TFormatCommand{C::acImportHex, "acImportHex"},
                    .ExportCommand = TFormatCommand{C::acExportHex, "acExportHex"},
                    .MenuGroup = 5},
    TExchangeFormat{.Key = "scss",
                    .Name = "SCSS",
                    .Extension = ".scss",
                    .Caption = "Sass Variables (.SCSS)",
                    .Noun = "Sass variables file",
                    .Import = &ImportWith<&ReadStyleSheetAs<TStyleSheetDialect::Scss>, &M::msgNotScssVariables>,
                    .Write = &WritePageWith<&WriteStyleSheetAs<TStyleSheetDialect::Scss>>,
                    .HasMark = &HasStyleSheetMarkOf<TStyleSheetDialect::Scss>,
                    .ImportCommand = TFormatCommand{C::acImportSCSS, "acImportSCSS"},
                    .ExportCommand = TFormatCommand{C::acExportSCSS, "acExportSCSS"},
                    .MenuGroup = 6,
                    .CopyWrite = &WriteStyleSheetAs<TStyleSheetDialect::Scss>},
    TExchangeFormat{.Key = "less",
                    .Name = "LESS",
                    .Extension = ".less",
                    .Caption = "LESS Variables (.LESS)",
                    .Noun = "LESS variables file",
                    .Import = &ImportWith<&ReadStyleSheetAs<TStyleSheetDialect::Less>, &M::msgNotLessVariables>,
                    .Write = &WritePageWith<&WriteStyleSheetAs<TStyleSheetDialect::Less>>,
                    .HasMark = &HasStyleSheetMarkOf<TStyleSheetDialect::Less>,
                    .ImportCommand = TFormatCommand{C::acImportLESS, "acImportLESS"},
                    .ExportCommand = TFormatCommand{C::acExportLESS, "acExportLESS"},
                    .MenuGroup = 6,
                    .CopyWrite = &WriteStyleSheetAs<TStyleSheetDialect::Less>},
    TExchangeFormat{.Key = "tailwind",
                    .Name = "CSS",
                    .Extension = ".css",
                    .Caption = "Tailwind CSS Theme (.CSS)",
                    .Noun = "Tailwind theme",
                    .Import = &ImportWith<&ReadStyleSheetAs<TStyleSheetDialect::Tailwind>, &M::msgNotTailwindTheme>,
                    .Write = &WritePageWith<&WriteStyleSheetAs<TStyleSheetDialect::Tailwind>>,
                    .HasMark = &HasStyleSheetMarkOf<TStyleSheetDialect::Tailwind>,
                    .ImportCommand = TFormatCommand{C::acImportTailwind, "acImportTailwind"},
                    .ExportCommand = TFormatCommand{C::acExportTailwind, "acExportTailwind"},
                    .MenuGroup = 6,
                    .CopyWrite = &WriteStyleSheetAs<TStyleSheetDialect::Tailwind>},
    // One group a palette: the whole document.
    TExchangeFormat{.Key = "tokens",
                    .Name = "JSON",
                    .Extension = ".json",
                    .Caption = "Design Tokens (.JSON)",
                    .Noun = "design tokens file",
                    .Holds = H::EveryPalette,
                    .Import = &ImportWith<&ReadDesignTokens, &M::msgNotDesignTokens>,
                    .Write = &WriteDocumentWith<&WriteDesignTokens>,
                    .HasMark = &HasDesignTokensMark,
                    .ImportCommand = TFormatCommand{C::acImportTokens, "acImportTokens"},
                    .ExportCommand = TFormatCommand{C::acExportTokens, "acExportTokens"},
                    .MenuGroup = 6,
                    .CopyWrite = &WriteDesignTokens},
    // Told from the palette file and Scribus's colour sets by the root element.
    TExchangeFormat{.Key = "android",
                    .Name = "XML",
                    .Extension = ".xml",
                    .Caption = "Android Color Resources (.XML)",
                    .Noun = "Android color resources",
                    .Import = &ImportWith<&ReadAndroidColors, &M::msgNotAndroidColors>,
                    .Write = &WritePageWith<&WriteAndroidColors>,
                    .HasMark = &HasAndroidColorsMark,
                    .ImportCommand = TFormatCommand{C::acImportAndroid, "acImportAndroid"},
                    .ExportCommand = TFormatCommand{C::acExportAndroid, "acExportAndroid"},
                    .MenuGroup = 6,
                    .CopyWrite = &WriteAndroidColors},
};

}  // namespace formatrows

constexpr std::span<const TExchangeFormat> ExchangeFormats()
{
    return formatrows::kExchangeFormats;
}

// The palette file of the program itself (Open and Save).
const TExchangeFormat& PaletteFileFormat();
// The format of a path by its extension, ASCII letter case ignored; null when none fits.
const TExchangeFormat* FindExchangeFormat(std::string_view path);
// The format named `key` ("aco", "jasc-pal"), exactly; null when none is.
const TExchangeFormat* FindExchangeFormatByKey(std::string_view key);
// The format a command reads or writes; null for every other command.
const TExchangeFormat* FormatOfCommand(TCommandId id);
// The file dialog of a format: its filter and default extension, and the proposed name.
TFileDialogOptions FormatDialog(const TExchangeFormat& format, std::string fileName);
// The name a save dialog proposes for a page: the caption, with defaultExt ("ASE") in place
// of a swatch format's extension and after any other suffix, since the dialog adds its
// extension only to a name without one; never a folder.
std::string ProposedFileName(std::string_view caption, std::string_view defaultExt);

}  // namespace varnel
