#include <gtest/gtest.h>

#include "app/optiondialogstate.h"
#include "options/shortcut.h"
#include "support/appfixture.h"

namespace varnel {
namespace {

using test::TAppFixture;

constexpr int kCtrlAltP = kShortCutCtrl | kShortCutAlt | 'P';
// 0x78 is the virtual-key code of F9, hence the "Shift+F9" at the start of the messages below.
constexpr int kShiftF9 = kShortCutShift | 0x78;

class HotKey : public TAppFixture {
protected:
    void StartWithHotKey(int shortCut)
    {
        TSettingsValues stored;
        stored.OptionHotkey = shortCut;
        // Stored as 4 and expected to reach the dropper as 5.
        stored.OptionZoomSize = 4;
        Start(&stored);
    }
    // Confirms the options dialog with the hot-key box showing `shortCut` (0: unchecked).
    void ConfirmOptionsWith(int shortCut)
    {
        View.OptionAnswer = true;
        // The view keeps this function and runs it when the dialog opens, so the key is captured
        // by value.
        View.OptionEdit = [shortCut](TOptionDialogState& state) {
            state.HotKeyChecked = shortCut != 0;
            state.HotKey = shortCut;
        };
        Form->acToolOptionExecute();
    }
};

TEST_F(HotKey, TheStoredKeyIsRegisteredAtStartAndStartsTheDropperAsF12)
{
    StartWithHotKey(kCtrlAltP);
    EXPECT_EQ(Platform.HotKeys, std::vector<int>{kCtrlAltP});
    EXPECT_TRUE(Platform.Boxes.empty());
    AddColors({RGB(1, 2, 3)});

    Platform.PressHotKey();
    ASSERT_EQ(View.DropperRuns, std::vector<int>{5});  // the stored zoom, as F12 has it
    Platform.PressHotKey();
    EXPECT_EQ(View.DropperRuns.size(), 2u);
}

TEST_F(HotKey, NothingIsRegisteredWithoutAKey)
{
    StartWithHotKey(0);
    EXPECT_TRUE(Platform.HotKeys.empty());
    // With no key before and none after, the platform is not called at all. The "cleared" case
    // below starts with a key and therefore does expect a call with 0.
    ConfirmOptionsWith(0);
    EXPECT_TRUE(Platform.HotKeys.empty());
}

TEST_F(HotKey, ConfirmingTheOptionsRegistersAgainAndTellsWhyItFailed)
{
    struct TCase {
        const char* Name;
        int Key;
        THotKeyStatus Answer;
        std::string Box;  // empty: none shown
    };
    const TCase cases[] = {
        {"another key", kShiftF9, THotKeyStatus::Registered, ""},
        {"held by another program", kShiftF9, THotKeyStatus::InUse,
         "Shift+F9: 다른 프로그램이 이 단축키를 쓰고 있어 등록하지 못했습니다!"},
        {"not possible here", kShiftF9, THotKeyStatus::Unsupported,
         "Shift+F9: 이 데스크톱에서는 이 단축키를 전역으로 등록할 수 없습니다!"},
        {"cleared", 0, THotKeyStatus::Registered, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The start has to succeed whatever the previous case answered. The lists are then emptied
        // and the case's own answer set, so what follows shows the confirmation alone.
        Platform.HotKeyAnswer = THotKeyStatus::Registered;
        StartWithHotKey(kCtrlAltP);
        Platform.Boxes.clear();
        Platform.HotKeys.clear();
        Platform.HotKeyAnswer = c.Answer;
        ConfirmOptionsWith(c.Key);
        EXPECT_EQ(Platform.HotKeys, std::vector<int>{c.Key});
        ASSERT_EQ(Platform.Boxes.size(), c.Box.empty() ? 0u : 1u);
        if (!c.Box.empty()) {
            EXPECT_EQ(Platform.Boxes[0].Text, c.Box);
        }
        // Only a key that is held by us starts the dropper.
        const std::size_t runs = View.DropperRuns.size();
        Platform.PressHotKey();
        // Counts only the runs added by this press: one if a key was given and registered, none
        // after a refusal or for key 0.
        EXPECT_EQ(View.DropperRuns.size() - runs, c.Answer == THotKeyStatus::Registered && c.Key ? 1u : 0u);
    }
}

// A dropper whose window is open when the key comes again, as a portal may deliver it.
class TReenteringView : public test::TRecordingView {
public:
    test::TScriptedPlatform* Platform = nullptr;
    int RunDropper(int zoomFactor) override
    {
        // The base class records the run first. The second press then arrives before this call has
        // returned, so a form without a guard would enter here again and again.
        const int zoom = TRecordingView::RunDropper(zoomFactor);
        Platform->PressHotKey();
        return zoom;
    }
};

TEST(HotKeyWhileOpen, APressWhileTheDropperIsOpenOpensNoSecondOne)
{
    test::TScriptedPlatform platform;
    TReenteringView view;
    view.Platform = &platform;
    auto storage = std::make_unique<test::TMemorySettings>();
    storage->HasStored = true;
    storage->Stored.OptionHotkey = kCtrlAltP;
    {
        // The inner block destroys the form while the platform and the view, which it refers to,
        // are still alive to be checked.
        TMainForm form(platform, view);
        form.FormCreate(std::move(storage));
        form.FormShow();
        form.FormActivate();
        platform.PressHotKey();
        EXPECT_EQ(view.DropperRuns.size(), 1u);
    }
    // A form that is gone releases its key, so the platform cannot call it.
    EXPECT_EQ(platform.HotKeys.back(), 0);
    EXPECT_FALSE(platform.HotKeyPressed);
}

}  // namespace
}  // namespace varnel
