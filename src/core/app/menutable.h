#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/commands.h"

namespace varnel {

enum class TMenuEntryKind {
    Command,
    Separator,
    Submenu,
    // The tool bar's drop-down of the view styles: a click steps to the next style.
    ViewButton,
};

struct TMenu;

struct TMenuEntry {
    TMenuEntryKind Kind = TMenuEntryKind::Separator;
    TCommandId Command = TCommandId::Count;  // Command only
    std::shared_ptr<const TMenu> Submenu;    // Submenu only
};

// What a menu shows beside its entries.
struct TMenuLook {
    int ImageIndex = -1;            // -1: none
    bool TitleAsStatusTip = false;  // the status line names the submenu while it is pointed at
    // Disabled while none of its commands is, so the keyboard passes it by.
    bool FollowsItsCommands = false;
    // Filled by the window each time it opens (sample files, copy templates); enabled with
    // this command where one is given.
    std::optional<TCommandId> EnabledWith;
};

// A menu as the window builds it: the component name the language files address, the
// built-in (Korean) title, and its entries in order.
struct TMenu {
    std::string_view Name;
    std::string_view Title;
    std::vector<TMenuEntry> Entries;
    TMenuLook Look;
};

// The menu bar's menus, left to right.
const std::vector<TMenu>& MainMenus();
// The pop-up menus: the colour lists' (PopupMenu1), the tab row's (PopupMenu2) and the view
// button's drop-down (PopupMenu3).
const std::vector<TMenu>& PopupMenus();
// The tool bar, left to right; its separators are the 8-pixel dividers.
const std::vector<TMenuEntry>& ToolBarEntries();

// The menu of that name in the menu bar or the pop-ups, at any depth; null when none.
const TMenu* FindMenu(std::string_view name);

}  // namespace varnel
