#pragma once

#include <array>
#include <string_view>

namespace varnel {

// Every user command of the main window, in the order of the command list.
// clang-format off
enum class TCommandId {
    acFileNew, acFileOpen, acFileSave, acFileSaveAs, acExit,
    acEditUndo, acEditRedo, acEditCut, acEditCopy, acEditPaste, acEditDelete, acEditDeleteDuplicate,
    acEditSelectAll,
    acPaletteAdd, acPaletteDel, acPaletteRename, acPaletteBackground, acPaletteMoveLeft,
    acPaletteMoveRight,
    acViewToolbar, acViewStatusbar, acViewColorPicker, acViewIcon, acViewSmallIcon, acViewList,
    acViewReport,
    acToolDropper, acToolAddColor, acToolWebColor,
    acHelp,
    acExportACO, acExportACT, acImportACO, acImportACT, acExportHTML,
    acQnA, acDonate, acAbout,
    acToolKorea, acToolEnglish, acToolOption,
    // The exchange formats of Linux desktops, beside the Photoshop ones.
    acImportGPL, acImportASE, acExportGPL, acExportASE, acExportCSS,
    // A palette made from a picture.
    acImportImage,
    // Contrast and colour vision.
    acViewContrast, acToolContrastTable,
    acViewSimulateOff, acViewSimulateProtan, acViewSimulateDeutan, acViewSimulateTritan, acViewSimulateAchroma,
    acViewSimulateSeverity, acToolCheckPage,
    // Colours copied in other programs, from the system clipboard.
    acEditPasteColors,
    // Sorting the active palette, and its filter.
    acEditSortName, acEditSortHue, acEditSortLightness, acEditSortChroma, acEditSortLuminance,
    acEditSortReverse, acEditFilter,
    // The report view's optional columns (app/reportcolumns.h).
    acViewColumnHsl, acViewColumnHsv, acViewColumnCmyk, acViewColumnLab, acViewColumnLch,
    acViewColumnOklch, acViewColumnName,
    // Colours between two selected colours.
    acToolBlend,
    // The selected colours as their files gave them (CMYK, Lab, ...), to the clipboard.
    acEditCopySource,
    // The palette files of the other programs of a Linux desktop.
    acImportSOC, acExportSOC, acImportScribus, acExportScribus, acImportSBZ, acExportSBZ, acImportKPL, acExportKPL, 
    acImportJascPal, acExportJascPal, acImportRiffPal, acExportRiffPal, acImportPaintNet, acExportPaintNet, acImportHex, acExportHex,
    // Palettes for code: style sheets, design tokens and Android resources.
    acImportCSS, acImportSCSS, acExportSCSS, acImportLESS, acExportLESS, acImportTailwind, acExportTailwind,
    acImportTokens, acExportTokens, acImportAndroid, acExportAndroid,
    Count
};
// clang-format on

constexpr int kCommandCount = static_cast<int>(TCommandId::Count);

// Shortcut codes: the virtual key in the low byte plus these modifier bits.
constexpr int kShortcutShift = 0x2000;
constexpr int kShortcutCtrl = 0x4000;
constexpr int kShortcutAlt = 0x8000;
constexpr int kVkF12 = 0x7B;

class TMainForm;

// A command's enable and check rules, asked with the reading guard already passed; and its
// handler, run once the enable rule allowed it. Each is given the id, so one function can
// serve a group of rows (the format and column commands).
using TCommandRule = bool (*)(const TMainForm& form, TCommandId id);
using TCommandHandler = void (*)(TMainForm& form, TCommandId id);

struct TCommandInfo {
    TCommandId Id;
    std::string_view Name;  // the component name, e.g. "acFileSave"
    std::string_view Category;
    std::string_view Caption;  // built-in (Korean) caption; '&&' shows one ampersand
    std::string_view Hint;     // empty: no hint
    int ImageIndex;            // -1: none
    int Shortcut;              // 0: none
    bool Checkable;
    int RadioGroup;        // 0: none
    TCommandRule Enabled;  // null: always enabled
    TCommandRule Checked;  // set exactly for the checkable commands
    TCommandHandler Run;
};

const std::array<TCommandInfo, kCommandCount>& CommandTable();
const TCommandInfo& CommandInfo(TCommandId id);
// A second shortcut code that runs the command too (Ctrl+Y beside Ctrl+Shift+Z); 0: none.
int AlternateShortcut(TCommandId id);

}  // namespace varnel
