#include <QApplication>
#include <QFont>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/mainform.h"
#include "app/openfiles.h"
#include "app/pickappend.h"
#include "app/programlinks.h"
#include "settings/settingsstorage.h"
#include "mainwindow/mainwindow.h"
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
    "                           option of Options copies it (#RRGGBB when it copies nothing)\n"
    "                           and exits 0, or 1 when closed with nothing picked\n"
    "      --append FILE        with --pick: also append the colours to the palette file\n"
    "                           FILE (made when missing), on its active page\n"
    "      --page NAME          with --append: on the page NAME instead (made when missing)\n"
    "      --                   every argument after it is a FILE, also one that begins with '-'\n";

// The windows ask for the Korean system font; where it is missing, one of the Hangul
// fonts a Linux desktop has stands in, so the built-in texts never show as boxes.
void SubstituteHangulFont()
{
    QFont::insertSubstitutions(QStringLiteral("굴림"),
                               {QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic"),
                                QStringLiteral("Noto Sans CJK KR"), QStringLiteral("UnDotum")});
}

}  // namespace

int main(int argc, char** argv)
{
    // Answered before Qt starts, so that they work without a display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version" || arg == "-v") {
            std::printf("varnel-palette %s\n", VARNEL_VERSION);
            return 0;
        }
    }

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
        SubstituteHangulFont();
        varnel::gui::TQtPlatform platform;
        return varnel::gui::RunPick(platform, *request);
    }

    bool benchmarkStartup = false;
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            files.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--benchmark-startup") {
            benchmarkStartup = true;
        } else {
            std::fprintf(stderr, "varnel-palette: unknown option '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }
    const std::vector<varnel::TFileToOpen> plan = varnel::PlanFileOpening(files);

    SubstituteHangulFont();

    varnel::gui::TQtPlatform platform;
    varnel::gui::TMainWindow window(platform);
    platform.SetMainWindow(&window);
    platform.SetStatusSink([&window](const QString& text) { window.ShowStatusText(text); });

    window.Form().FormCreate();
    window.Form().SetStartupFiles(plan);
    if (benchmarkStartup) window.QuitAfterFirstPaint();
    window.show();
    // Once the window is up and its first activation has run, so that a dialog or a box
    // has its owner on the screen.
    if (!plan.empty()) QTimer::singleShot(0, &window, [&window] { window.Form().OpenStartupFiles(); });
    return app.exec();
}
