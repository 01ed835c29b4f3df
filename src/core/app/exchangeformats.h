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
#include "formats/aco.h"
#include "formats/act.h"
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
// command-line tool all read it from here. A format is added by one row of the table below,
// its codec in formats/ and its commands' ids in TCommandId.
struct TExchangeFormat {
    std::string_view Name;       // "ACO": the file dialogs' default extension, the status texts
    std::string_view Extension;  // ".aco": lower case; files are matched ignoring case
    std::string_view Caption;    // "Photoshop Swatch (.ACO)": the commands and the dialog filter
    std::string_view Noun;       // "swatch file": names the format when a document is refused
    TFormatHolds Holds;
    std::size_t ColorLimit;  // the most colours a file holds
    // Asked before an export leaves colours out, in the window's language; null: never asked.
    std::string TMessages::*LimitQuestion;
    TFormatImport Import;  // null: the format is not read
    TFormatWrite Write;    // null: the format is not written
    // Whether a file's first bytes are the format's mark; null: its files carry none, so only
    // the name tells them (app/formatmarks.h).
    bool (*HasMark)(std::string_view head);
    std::optional<TFormatCommand> ImportCommand;
    std::optional<TFormatCommand> ExportCommand;
    int MenuGroup;     // the menus set a separator between formats of different groups
    bool OfferToOpen;  // after an export the user may open the written file
};

namespace formatrows {

using C = TCommandId;
using H = TFormatHolds;

// The palette file first, then the menus' order.
// clang-format off
constexpr std::array kExchangeFormats = {
    TExchangeFormat{"xml", ".xml", "Varnel Palette XML File (.xml)", "palette file", H::EveryPalette,
                    kNoColorLimit, nullptr, &ImportPaletteFile, &WritePaletteFileBytes, &HasPaletteFileMark, std::nullopt, std::nullopt, 0,
                    false},
    TExchangeFormat{"ACO", ".aco", "Photoshop Swatch (.ACO)", "swatch file", H::OnePalette, kAcoMaxColors,
                    &TMessages::msgAcoLimitQuestion, &ImportACOPage, &WriteACOBytes, nullptr, TFormatCommand{C::acImportACO, "acImportACO"},
                    TFormatCommand{C::acExportACO, "acExportACO"}, 1, false},
    TExchangeFormat{"ACT", ".act", "Photoshop Color Table (.ACT)", "colour table", H::OnePalette, kActColors,
                    &TMessages::msgActLimitQuestion, &ImportACTPage, &WriteACTBytes, nullptr, TFormatCommand{C::acImportACT, "acImportACT"},
                    TFormatCommand{C::acExportACT, "acExportACT"}, 1, false},
    TExchangeFormat{"HTML", ".html", "HTML Color Table (.HTML)", "colour table page", H::OnePalette, kNoColorLimit,
                    nullptr, nullptr, &WriteHTMLBytes, nullptr, std::nullopt, TFormatCommand{C::acExportHTML, "acExportHTML"}, 2,
                    true},
    TExchangeFormat{"GPL", ".gpl", "GIMP Palette (.GPL)", "GIMP palette", H::OnePalette, kNoColorLimit, nullptr,
                    &ImportGPLFile, &WriteGPLBytes, &HasGimpPaletteMark, TFormatCommand{C::acImportGPL, "acImportGPL"},
                    TFormatCommand{C::acExportGPL, "acExportGPL"}, 3, false},
    TExchangeFormat{"ASE", ".ase", "Adobe Swatch Exchange (.ASE)", "swatch exchange file", H::EveryPalette,
                    kNoColorLimit, nullptr, &ImportASEFile, &WriteASEBytes, &HasSwatchExchangeMark, TFormatCommand{C::acImportASE, "acImportASE"},
                    TFormatCommand{C::acExportASE, "acExportASE"}, 3, false},
    TExchangeFormat{"CSS", ".css", "CSS Custom Properties (.CSS)", "stylesheet", H::OnePalette, kNoColorLimit, nullptr,
                    nullptr, &WriteCSSBytes, nullptr, std::nullopt, TFormatCommand{C::acExportCSS, "acExportCSS"}, 3, false},
};
// clang-format on

}  // namespace formatrows

constexpr std::span<const TExchangeFormat> ExchangeFormats()
{
    return formatrows::kExchangeFormats;
}

// The palette file of the program itself (Open and Save).
const TExchangeFormat& PaletteFileFormat();
// The format of a path by its extension, ASCII letter case ignored; null when none fits.
const TExchangeFormat* FindExchangeFormat(std::string_view path);
// The format a command reads or writes; null for every other command.
const TExchangeFormat* FormatOfCommand(TCommandId id);
// The file dialog of a format: its filter and default extension, and the proposed name.
TFileDialogOptions FormatDialog(const TExchangeFormat& format, std::string fileName);
// The name a save dialog proposes for a page: the caption, with defaultExt ("ASE") in place
// of a swatch format's extension and after any other suffix, since the dialog adds its
// extension only to a name without one; never a folder.
std::string ProposedFileName(std::string_view caption, std::string_view defaultExt);

}  // namespace varnel
