#include "tools/pickrun.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>

#include "app/headless.h"
#include "app/mainform.h"
#include "app/pickappend.h"
#include "platform/qtplatform.h"
#include "platform/waylandclipboard.h"
#include "platform/waylandsession.h"
#include "settings/droppersettingsstorage.h"
#include "settings/settingsstore.h"
#include "tools/dropperrunner.h"

namespace varnel::gui {

namespace {

constexpr int kExitPicked = 0;
constexpr int kExitNothing = 1;

// A main window that is never shown; its dropper is the real one.
class TPickView final : public THeadlessView {
public:
    TMainForm* Form = nullptr;
    int RunDropper(int zoomFactor) override { return RunDropperWindow(*Form, Form->Platform(), zoomFactor, nullptr); }
};

int Fail(const std::string& path, const std::string& what)
{
    std::fprintf(stderr, "varnel-palette: %s: %s\n", path.c_str(), what.c_str());
    return kExitNothing;
}

// The picks stay on the clipboard after the program has ended: on X11 Qt hands them to the
// desktop's clipboard manager then; on Wayland a process of wl-copy's keeps serving them.
void LeaveOnClipboard(TQtPlatform& platform, const std::string& text)
{
    if (!IsWaylandSession()) {
        platform.SetClipboardText(text);
    } else if (!KeepTextOnWaylandClipboard(QString::fromStdString(text))) {
        std::fputs("varnel-palette: the colours are not left on the clipboard: on Wayland that takes wl-copy "
                   "(package wl-clipboard)\n",
                   stderr);
    }
}

}  // namespace

int RunPick(TQtPlatform& platform, const TPickRequest& request)
{
    TPickView view;
    TMainForm form(platform, view);
    view.Form = &form;
    form.FormCreate(std::make_unique<TDropperSettingsStorage>(ChooseSettingsStorage(platform.ProgramFolder())));
    form.FormShow();
    form.AddPalettePage("", clNone);

    // The file is checked before picking, so nobody picks for a file that cannot take them.
    std::optional<TPaletteFileAppend> append;
    if (!request.AppendFile.empty()) {
        append.emplace(form.Settings());
        if (const auto problem = append->Open(request.AppendFile, request.PageName))
            return Fail(request.AppendFile, *problem);
    }

    form.acToolDropperExecute();
    std::vector<TColor> colors;
    const TPalettePage& page = *form.ActivePage();
    for (int i = 0; i < page.Count(); ++i) colors.push_back(page.Item(i).Color);
    if (colors.empty()) return kExitNothing;
    const std::string text = PickedColorsText(form.Settings(), page.Items());
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
    LeaveOnClipboard(platform, text);
    if (append) {
        if (const auto problem = append->Append(colors)) return Fail(request.AppendFile, *problem);
    }
    return kExitPicked;
}

}  // namespace varnel::gui
