#include "app/menutable.h"

#include "app/exchangeformats.h"
#include "app/reportcolumns.h"

namespace varnel {

namespace {

using C = TCommandId;
using K = TMenuEntryKind;

// The globe of the command images (gui/images/commandimages.h).
constexpr int kImageLanguage = 31;

// One part of a menu's entries as the tables below write them: a command, a separator, a
// submenu, or a run of entries made from another table.
struct TPart {
    TPart(TCommandId id) : Entries{{K::Command, id, nullptr}} {}
    TPart(K kind) : Entries{{kind, C::Count, nullptr}} {}
    TPart(TMenu menu) : Entries{{K::Submenu, C::Count, std::make_shared<const TMenu>(std::move(menu))}} {}
    TPart(std::vector<TMenuEntry> entries) : Entries(std::move(entries)) {}
    std::vector<TMenuEntry> Entries;
};

std::vector<TMenuEntry> Flatten(std::initializer_list<TPart> parts)
{
    std::vector<TMenuEntry> entries;
    for (const TPart& part : parts) entries.insert(entries.end(), part.Entries.begin(), part.Entries.end());
    return entries;
}

TMenu Menu(std::string_view name, std::string_view title, std::initializer_list<TPart> parts, TMenuLook look = {})
{
    return {name, title, Flatten(parts), look};
}

constexpr K Separator = K::Separator;

TMenuLook TitleAsStatusTip()
{
    TMenuLook look;
    look.TitleAsStatusTip = true;
    return look;
}

TMenuLook FollowsItsCommands()
{
    TMenuLook look;
    look.FollowsItsCommands = true;
    return look;
}

TMenuLook WithImage(int imageIndex)
{
    TMenuLook look;
    look.ImageIndex = imageIndex;
    return look;
}

TMenuLook EnabledWith(TCommandId id)
{
    TMenuLook look;
    look.EnabledWith = id;
    return look;
}

// The format table's commands in its order, a separator between its menu groups.
std::vector<TMenuEntry> FormatCommands(std::optional<TFormatCommand> TExchangeFormat::*command)
{
    std::vector<TMenuEntry> entries;
    int group = -1;
    for (const TExchangeFormat& format : ExchangeFormats()) {
        if (!(format.*command)) continue;
        if (group != -1 && format.MenuGroup != group) entries.push_back({Separator, C::Count, nullptr});
        group = format.MenuGroup;
        entries.push_back({K::Command, (format.*command)->Id, nullptr});
    }
    return entries;
}

std::vector<TMenuEntry> ColumnCommands()
{
    std::vector<TMenuEntry> entries;
    for (const TReportColumn& column : ReportColumns()) entries.push_back({K::Command, column.Command, nullptr});
    return entries;
}

std::vector<TMenu> BuildMainMenus()
{
    const TMenuLook titleTip = TitleAsStatusTip();
    return {
        Menu("mnFile", "파일",
             {C::acFileNew, Separator, C::acFileOpen, C::acFileSave, C::acFileSaveAs, Separator,
              // Not a format: the picture goes through a dialog of its own.
              Menu("mnImport", "가져오기...",
                   {FormatCommands(&TExchangeFormat::ImportCommand), Separator, C::acImportImage}, titleTip),
              Menu("mnExport", "내보내기...", {FormatCommands(&TExchangeFormat::ExportCommand)}, titleTip), Separator,
              C::acExit}),
        Menu("mnEdit", "편집",
             {C::acEditUndo,
              C::acEditRedo,
              C::acEditCut,
              C::acEditCopy,
              C::acEditPaste,
              C::acEditPasteColors,
              Separator,
              C::acEditDelete,
              C::acEditDeleteDuplicate,
              Separator,
              C::acEditSelectAll,
              C::acEditFilter,
              Menu("mnSort", "정렬",
                   {C::acEditSortName, C::acEditSortHue, C::acEditSortLightness, C::acEditSortChroma,
                    C::acEditSortLuminance, Separator, C::acEditSortReverse},
                   FollowsItsCommands()),
              Separator,
              C::acPaletteAdd,
              C::acPaletteDel,
              C::acPaletteRename,
              C::acPaletteBackground,
              Separator,
              C::acPaletteMoveLeft,
              C::acPaletteMoveRight}),
        Menu("mnView", "보기",
             {C::acViewToolbar, C::acViewStatusbar, C::acViewColorPicker, C::acViewContrast,
              Menu("mnSimulate", "색각 시뮬레이션",
                   {C::acViewSimulateOff, C::acViewSimulateProtan, C::acViewSimulateDeutan, C::acViewSimulateTritan,
                    C::acViewSimulateAchroma, Separator, C::acViewSimulateSeverity},
                   titleTip),
              Separator, C::acViewIcon, C::acViewSmallIcon, C::acViewList, C::acViewReport, Separator,
              Menu("mnColumns", "열", {ColumnCommands()})}),
        Menu("mnTool", "도구",
             {C::acToolDropper, C::acToolAddColor, C::acToolWebColor, C::acToolBlend, Separator, C::acToolContrastTable,
              C::acToolCheckPage, Separator, Menu("mnSample", "샘플 팔레트 목록", {}), Separator,
              Menu("mnLanguage", "Language", {C::acToolKorea, C::acToolEnglish}, WithImage(kImageLanguage)),
              C::acToolOption}),
        Menu("mnHelp", "도움말", {C::acHelp, C::acQnA, Separator, C::acDonate, C::acAbout}),
    };
}

std::vector<TMenu> BuildPopupMenus()
{
    return {
        Menu("PopupMenu1", "",
             {C::acEditUndo, C::acEditRedo, C::acEditCut, C::acEditCopy, C::acEditCopySource,
              // Every copy template, each showing what it makes of the selected colour.
              Menu("mnCopyAs", "다른 형식으로 복사", {}, EnabledWith(C::acEditCopy)), C::acEditPaste, Separator,
              C::acEditDelete, C::acEditDeleteDuplicate, Separator, C::acEditSelectAll}),
        Menu("PopupMenu2", "",
             {C::acPaletteAdd, C::acPaletteDel, C::acPaletteRename, C::acPaletteBackground, Separator,
              C::acPaletteMoveLeft, C::acPaletteMoveRight}),
        // The view styles carry no images, so this drop-down shows none.
        Menu("PopupMenu3", "", {C::acViewIcon, C::acViewSmallIcon, C::acViewList, C::acViewReport}),
    };
}

std::vector<TMenuEntry> BuildToolBar()
{
    return Flatten({C::acFileNew,       C::acFileOpen,     C::acFileSave,   C::acFileSaveAs,
                    Separator,          C::acEditUndo,     C::acEditRedo,   C::acEditCut,
                    C::acEditCopy,      C::acEditPaste,    C::acEditDelete, C::acEditDeleteDuplicate,
                    C::acEditSelectAll, K::ViewButton,     Separator,       C::acToolDropper,
                    C::acToolAddColor,  C::acToolWebColor, C::acToolOption, Separator,
                    C::acHelp,          C::acQnA,          C::acAbout});
}

const TMenu* FindIn(const std::vector<TMenuEntry>& entries, std::string_view name);

const TMenu* FindIn(const TMenu& menu, std::string_view name)
{
    return menu.Name == name ? &menu : FindIn(menu.Entries, name);
}

const TMenu* FindIn(const std::vector<TMenuEntry>& entries, std::string_view name)
{
    for (const TMenuEntry& entry : entries)
        if (entry.Submenu)
            if (const TMenu* found = FindIn(*entry.Submenu, name)) return found;
    return nullptr;
}

}  // namespace

const std::vector<TMenu>& MainMenus()
{
    static const std::vector<TMenu> menus = BuildMainMenus();
    return menus;
}

const std::vector<TMenu>& PopupMenus()
{
    static const std::vector<TMenu> menus = BuildPopupMenus();
    return menus;
}

const std::vector<TMenuEntry>& ToolBarEntries()
{
    static const std::vector<TMenuEntry> entries = BuildToolBar();
    return entries;
}

const TMenu* FindMenu(std::string_view name)
{
    for (const std::vector<TMenu>* menus : {&MainMenus(), &PopupMenus()})
        for (const TMenu& menu : *menus)
            if (const TMenu* found = FindIn(menu, name)) return found;
    return nullptr;
}

}  // namespace varnel
