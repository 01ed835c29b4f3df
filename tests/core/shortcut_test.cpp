#include <gtest/gtest.h>

#include "app/commands.h"
#include "options/hotkeyfield.h"
#include "options/shortcut.h"

namespace varnel {
namespace {

TEST(ShortCut, WordAndTextOfKeyCombinations)
{
    struct TCase {
        TKeyPress Press;
        int Word;
        const char* Text;
    };
    // The flags in a press are Shift, Ctrl and Alt, worth 0x2000, 0x4000 and 0x8000 on top of the
    // key code. With all three, Z (0x5A) gives 0xE05A. A key without a name is shown as its
    // hexadecimal code.
    const TCase cases[] = {
        {{VkLetter('A'), false, false, false}, 0x0041, "A"},
        {{VkLetter('Z'), true, true, true}, 0xE05A, "Ctrl+Shift+Alt+Z"},
        {{VkFunction(12), false, true, false}, 0x407B, "Ctrl+F12"},
        {{VkFunction(1), true, false, false}, 0x2070, "Shift+F1"},
        {{VkDigit(7), false, false, true}, 0x8037, "Alt+7"},
        {{VkNumpad(5), false, true, false}, 0x4065, "Ctrl+Num 5"},
        {{TVirtualKey::Prior, false, false, false}, 0x0021, "PgUp"},
        {{TVirtualKey::OemQuote, false, true, false}, 0x40DE, "Ctrl+'"},
        {{TVirtualKey::Space, false, false, true}, 0x8020, "Alt+Space"},
        {{static_cast<TVirtualKey>(0xE5), false, false, false}, 0x00E5, "0xE5"},
        {{TVirtualKey::None, false, true, true}, 0xC000, "Ctrl+Alt+"},
        {{}, 0, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ShortCutOf(c.Press), c.Word);
        EXPECT_EQ(KeyPressOf(c.Word), c.Press);
        EXPECT_EQ(ShortCutToText(c.Word), c.Text);
    }
}

// The keys every desktop program answers to, on the commands they run.
TEST(ShortCut, TheDesktopsCommonKeysRunTheirCommands)
{
    const std::pair<TCommandId, const char*> keys[] = {
        {TCommandId::acFileNew, "Ctrl+N"}, {TCommandId::acFileOpen, "Ctrl+O"}, {TCommandId::acFileSave, "Ctrl+S"},
        {TCommandId::acExit, "Ctrl+Q"},    {TCommandId::acEditUndo, "Ctrl+Z"}, {TCommandId::acEditCopy, "Ctrl+C"},
    };
    for (const auto& [id, text] : keys) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ShortCutToText(CommandInfo(id).Shortcut), text);
    }
}

TEST(HotKeyField, RecordsClearsAndLeavesDialogKeysAlone)
{
    struct TStep {
        TKeyPress Press;
        THotKeyAction Action;
        int Value;
        const char* Text;
    };
    // The steps share one field, so each starts from the value the previous one left. Plain Tab,
    // Shift+Tab and plain Enter are passed on without changing it, but Ctrl+Enter is recorded.
    // Backspace and Delete clear the field when pressed alone, while Ctrl+Del is a shortcut.
    const TStep steps[] = {
        {{TVirtualKey::None, false, true, false}, THotKeyAction::Pending, 0, "Ctrl+"},
        {{VkLetter('D'), false, true, false}, THotKeyAction::Recorded, 0x4044, "Ctrl+D"},
        {{TVirtualKey::Tab, false, false, false}, THotKeyAction::PassedOn, 0x4044, "Ctrl+D"},
        {{TVirtualKey::Tab, true, false, false}, THotKeyAction::PassedOn, 0x4044, "Ctrl+D"},
        {{TVirtualKey::Return, false, false, false}, THotKeyAction::PassedOn, 0x4044, "Ctrl+D"},
        {{TVirtualKey::Return, false, true, false}, THotKeyAction::Recorded, 0x400D, "Ctrl+Enter"},
        {{TVirtualKey::Back, false, false, false}, THotKeyAction::Cleared, 0, ""},
        {{VkFunction(5), false, false, false}, THotKeyAction::Recorded, 0x0074, "F5"},
        {{TVirtualKey::Delete, false, true, false}, THotKeyAction::Recorded, 0x402E, "Ctrl+Del"},
        {{TVirtualKey::Delete, false, false, false}, THotKeyAction::Cleared, 0, ""},
    };
    THotKeyField field;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(field.KeyDown(steps[i].Press), steps[i].Action);
        EXPECT_EQ(field.Value(), steps[i].Value);
        EXPECT_EQ(field.Text(), steps[i].Text);
    }
}

TEST(HotKeyField, ReleasedModifiersShowTheValueAgain)
{
    THotKeyField field;
    field.SetValue(0x10000 | 0x2000 | 'S');  // bits beyond the word are dropped
    // The argument is 0x12053, and its low 16 bits are 0x2053, Shift+S.
    EXPECT_EQ(field.Value(), 0x2053);
    field.KeyDown({TVirtualKey::None, false, true, true});
    EXPECT_EQ(field.Text(), "Ctrl+Alt+");
    field.KeyUp({TVirtualKey::None, false, false, true});
    EXPECT_EQ(field.Text(), "Alt+");
    field.KeyUp({});
    // With no modifier held any more, the text comes from the stored value again, which the
    // unfinished combination never replaced.
    EXPECT_EQ(field.Text(), "Shift+S");
    EXPECT_EQ(field.Value(), 0x2053);
}

}  // namespace
}  // namespace varnel
