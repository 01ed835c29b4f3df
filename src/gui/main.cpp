#include <QApplication>
#include <QFont>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/dialogfont.h"
#include "app/infooption.h"
#include "app/mainform.h"
#include "app/openfiles.h"
#include "app/colorscheme.h"
#include "app/pickappend.h"
#include "app/programlinks.h"
#include "color/colornameindex.h"
#include "settings/settingsstorage.h"
#include "common/appearance.h"
#include "mainwindow/mainwindow.h"
#include "platform/portalsettings.h"
#include "platform/qtplatform.h"
#include "tools/pickrun.h"

namespace {

constexpr char kUsage[] =
    "Usage: varnel-palette [OPTION] [FILE...]\n"
    "       varnel-palette --pick [--append FILE [--page NAME]]\n"
    "Keep named colours in tabbed palettes; the last palette file opens at start.\n"
    "A palette file (.xml) given as FILE opens instead, as File > Open does; swatch files\n"
    "(.aco, .act, .gpl, .ase) are imported as new palettes, one per file (one per group of\n"
    "an .ase file). A PICTURE (PNG, JPEG, WebP, ...) opens in the dialog that makes a\n"
    "palette from it. A file that cannot be read is reported and the others still open.\n"
    "\n"
    "  -h, --help               show this help and exit\n"
    "  -v, --version            show the version and exit\n"
    "      --benchmark-startup  quit once the window with the last palette file has been\n"
    "                           painted, printing the wall-clock time then (first-paint-ns)\n"
    "      --pick               pick colours from the screen with the dropper, without the\n"
    "                           main window; prints each on a line of its own as the clipboard\n"
    "                           option of Options copies it (#RRGGBB when it copies nothing),\n"
    "                           leaves them on the clipboard (on Wayland through wl-copy, of\n"
    "                           wl-clipboard, which serves them after the program has ended),\n"
    "                           and exits 0, or 1 when closed with nothing picked\n"
    "      --append FILE        with --pick: also append the colours to the palette file\n"
    "                           FILE (made when missing), on its active page\n"
    "      --page NAME          with --append: on the page NAME instead (made when missing)\n"
    "      --color-scheme=SCHEME\n"
    "                           draw the windows light, dark, or as the desktop prefers\n"
    "                           (desktop, the default); VARNEL_PALETTE_COLOR_SCHEME does\n"
    "                           the same where the option is not given\n"
    "      --                   every argument after it is a FILE, also one that begins with '-'\n";

constexpr char kSchemeOption[] = "--color-scheme";
constexpr char kSchemeVariable[] = "VARNEL_PALETTE_COLOR_SCHEME";
// How long the window waits for the desktop's colour scheme before it shows: enough for a
// running portal, short enough not to be felt when it must first start. A later answer
// still changes the scheme.
constexpr int kPortalWaitMs = 300;

// The scheme the environment asks for; a value it does not know is reported and ignored.
std::optional<varnel::TSchemeChoice> SchemeFromEnvironment()
{
    const char* value = std::getenv(kSchemeVariable);
    if (!value || !*value) return std::nullopt;
    const std::optional<varnel::TSchemeChoice> choice = varnel::SchemeChoiceFromText(value);
    if (!choice)
        std::fprintf(stderr, "varnel-palette: %s should be light, dark or desktop, not '%s'; ignored\n",
                     kSchemeVariable, value);
    return choice;
}

// Puts the chosen scheme in place and, following the desktop, waits a moment for its
// answer, so that the window shows in the right colours at once.
void StartAppearance(varnel::gui::TAppearance& appearance, varnel::gui::TPortalSettings& portal,
                     varnel::TSchemeChoice choice)
{
    appearance.SetChoice(choice);
    portal.Start();
    if (choice == varnel::TSchemeChoice::FollowDesktop) portal.WaitForAnswer(kPortalWaitMs);
    appearance.Follow(portal);
}

}  // namespace

int main(int argc, char** argv)
{
    // Answered before Qt starts, so that they work without a display.
    switch (varnel::InfoOptionOf(std::vector<std::string>(argv + 1, argv + argc))) {
    case varnel::TInfoOption::Help: std::fputs(kUsage, stdout); return 0;
    case varnel::TInfoOption::Version: std::printf("varnel-palette %s\n", VARNEL_VERSION); return 0;
    case varnel::TInfoOption::None: break;
    }

    // The picker names the colour it shows from the bundled list; its index is built while
    // Qt starts instead of after.
    std::future<void> colorNames = std::async(std::launch::async, [] { varnel::BundledColorNames(); });

    QApplication app(argc, argv);  // takes Qt's own options (-platform, -style, ...) out of argv
    QApplication::setApplicationName(QStringLiteral("Varnel Palette"));
    QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    // Names the installed desktop entry, so Wayland desktops put the window under its icon;
    // on X11 the window class instance "varnel-palette" matches the entry's StartupWMClass.
    QApplication::setDesktopFileName(QStringLiteral("io.github.varnel.Palette"));

    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--pick" || args[0] == "--append" || args[0] == "--page")) {
        std::string problem;
        const std::optional<varnel::TPickRequest> request = varnel::ParsePickArguments(args, problem);
        if (!request) {
            std::fprintf(stderr, "varnel-palette: %s\n%s", problem.c_str(), kUsage);
            return 2;
        }
        varnel::gui::SubstituteKoreanFont();
        varnel::gui::TAppearance appearance;
        varnel::gui::TPortalSettings portal;
        StartAppearance(appearance, portal, SchemeFromEnvironment().value_or(varnel::TSchemeChoice::FollowDesktop));
        varnel::gui::TQtPlatform platform;
        return varnel::gui::RunPick(platform, *request);
    }

    bool benchmarkStartup = false;
    bool optionsEnded = false;
    std::optional<varnel::TSchemeChoice> scheme = SchemeFromEnvironment();
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            files.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--benchmark-startup") {
            benchmarkStartup = true;
        } else if (arg == kSchemeOption || arg.starts_with(std::string(kSchemeOption) + "=")) {
            std::string_view value;
            if (arg == kSchemeOption) {
                if (i + 1 < argc) value = argv[++i];
            } else {
                value = arg.substr(sizeof(kSchemeOption));
            }
            scheme = varnel::SchemeChoiceFromText(value);
            if (!scheme) {
                std::fprintf(stderr, "varnel-palette: %s takes light, dark or desktop\n%s", kSchemeOption, kUsage);
                return 2;
            }
        } else {
            std::fprintf(stderr, "varnel-palette: unknown option '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }
    const std::vector<varnel::TFileToOpen> plan = varnel::PlanFileOpening(files);

    varnel::gui::SubstituteKoreanFont();

    varnel::gui::TAppearance appearance;
    varnel::gui::TPortalSettings portal;
    StartAppearance(appearance, portal, scheme.value_or(varnel::TSchemeChoice::FollowDesktop));

    varnel::gui::TQtPlatform platform;
    varnel::gui::TMainWindow window(platform);
    platform.SetMainWindow(&window);
    platform.SetStatusSink([&window](const QString& text) { window.ShowStatusText(text); });

    window.Form().FormCreate();
    // The stored choice yields to one the command line or the environment named; a choice
    // made in the options applies whatever started the run.
    window.SetColorSchemeSink([&appearance, forced = scheme.has_value()](varnel::TSchemeChoice choice, bool atStart) {
        if (!(atStart && forced)) appearance.SetChoice(choice);
    });
    window.Form().SetStartupFiles(plan);
    if (benchmarkStartup) window.QuitAfterFirstPaint();
    window.show();
    // Once the window is up and its first activation has run, so that a dialog or a box
    // has its owner on the screen.
    if (!plan.empty()) QTimer::singleShot(0, &window, [&window] { window.Form().OpenStartupFiles(); });
    return app.exec();
}
