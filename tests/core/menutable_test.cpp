// The menu table: what the window's menus, pop-ups and tool bar are built from.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/exchangeformats.h"
#include "app/menutable.h"

namespace varnel::test {
namespace {

using C = TCommandId;
using K = TMenuEntryKind;

void ForEachMenu(const TMenu& menu, const std::function<void(const TMenu&)>& visit)
{
    visit(menu);
    for (const TMenuEntry& entry : menu.Entries)
        if (entry.Submenu) ForEachMenu(*entry.Submenu, visit);
}

void ForEachMenu(const std::function<void(const TMenu&)>& visit)
{
    for (const auto* menus : {&MainMenus(), &PopupMenus()})
        for (const TMenu& menu : *menus) ForEachMenu(menu, visit);
}

std::vector<C> CommandsOf(const TMenu& menu)
{
    std::vector<C> ids;
    for (const TMenuEntry& entry : menu.Entries)
        if (entry.Kind == K::Command) ids.push_back(entry.Command);
    return ids;
}

// A command of the table that no menu lists can only be reached by its shortcut, if it has one.
// A command that runs nothing would be a dead menu entry; a check mark without a rule could
// never show the state.
TEST(CommandTable, EveryRowRunsSomethingAndChecksExactlyWhenCheckable)
{
    for (const TCommandInfo& info : CommandTable()) {
        SCOPED_TRACE(std::string(info.Name));
        EXPECT_NE(info.Run, nullptr);
        EXPECT_EQ(info.Checkable, info.Checked != nullptr);
    }
}

TEST(MenuTable, EveryCommandIsInAMenu)
{
    std::set<C> listed;
    ForEachMenu([&listed](const TMenu& menu) {
        for (C id : CommandsOf(menu)) listed.insert(id);
    });
    for (const TCommandInfo& info : CommandTable()) EXPECT_TRUE(listed.contains(info.Id)) << info.Name;
}

// The language files address menus by name, and a menu lists a command once.
TEST(MenuTable, NamesAndEntriesAreUnique)
{
    std::set<std::string> names;
    ForEachMenu([&names](const TMenu& menu) {
        EXPECT_TRUE(names.insert(std::string(menu.Name)).second) << menu.Name;
        std::set<C> seen;
        for (C id : CommandsOf(menu)) EXPECT_TRUE(seen.insert(id).second) << menu.Name << " " << CommandInfo(id).Name;
        for (const TMenuEntry& entry : menu.Entries) {
            if (entry.Kind == K::Command) {
                EXPECT_NE(entry.Command, C::Count) << menu.Name;
            }
            EXPECT_EQ(entry.Kind == K::Submenu, entry.Submenu != nullptr) << menu.Name;
            EXPECT_NE(entry.Kind, K::ViewButton) << menu.Name << ": the view button belongs to the tool bar";
        }
    });
    for (const char* name : {"mnFile", "mnImport", "mnExport", "mnSort", "mnSample", "mnLanguage", "PopupMenu1",
                             "PopupMenu2", "PopupMenu3", "mnCopyAs"})
        EXPECT_NE(FindMenu(name), nullptr) << name;
    EXPECT_EQ(FindMenu("mnNowhere"), nullptr);
}

// A separator first, last or beside another shows as a stray line or a gap.
TEST(MenuTable, SeparatorsStandBetweenEntries)
{
    auto check = [](const std::vector<TMenuEntry>& entries, std::string_view where) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Kind != K::Separator) continue;
            EXPECT_TRUE(i > 0 && i + 1 < entries.size()) << where << " at " << i;
            if (i + 1 < entries.size()) {
                EXPECT_NE(entries[i + 1].Kind, K::Separator) << where << " at " << i;
            }
        }
    };
    ForEachMenu([&check](const TMenu& menu) { check(menu.Entries, menu.Name); });
    check(ToolBarEntries(), "tool bar");
}

// The import and export menus follow the format table: a new row shows up in them.
TEST(MenuTable, FormatMenusListEveryFormatCommand)
{
    struct TCase {
        const char* Menu;
        std::optional<TFormatCommand> TExchangeFormat::*Command;
    };
    for (const TCase& c :
         {TCase{"mnImport", &TExchangeFormat::ImportCommand}, TCase{"mnExport", &TExchangeFormat::ExportCommand}}) {
        SCOPED_TRACE(c.Menu);
        std::vector<C> expected;
        for (const TExchangeFormat& format : ExchangeFormats())
            if (format.*c.Command) expected.push_back((format.*c.Command)->Id);
        std::vector<C> listed = CommandsOf(*FindMenu(c.Menu));
        std::erase(listed, C::acImportImage);
        EXPECT_EQ(listed, expected);
    }
}

TEST(MenuTable, ToolBarHoldsTheViewButtonOnce)
{
    int buttons = 0;
    for (const TMenuEntry& entry : ToolBarEntries()) {
        buttons += entry.Kind == K::ViewButton ? 1 : 0;
        EXPECT_NE(entry.Kind, K::Submenu);
    }
    EXPECT_EQ(buttons, 1);
}

}  // namespace
}  // namespace varnel::test
