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
#include "app/pickappend.h"
#include "app/programlinks.h"
#include "settings/settingsstorage.h"
#include "mainwindow/mainwindow.h"
#include "paletteimage.h"
#include "platform/qtplatform.h"
#include "tools/pickrun.h"

namespace {

constexpr char kUsage[] =
    "Usage: varnel-palette [OPTION] [PICTURE]\n"
    "       varnel-palette --pick [--append FILE [--page NAME]]\n"
    "Keep named colours in tabbed palettes; the last palette file opens at start.\n"
    "A PICTURE (PNG, JPEG, WebP, ...) opens in the dialog that makes a palette from it.\n"
    "\n"
    "  -h, --help               show this help and exit\n"
    "  -v, --version            show the version and exit\n"
    "      --benchmark-startup  quit once the window with the last palette file has been\n"
    "                           painted, printing the wall-clock time then (first-paint-ns)\n"
    "      --pick               pick colours from the screen with the dropper, without the\n"
    "                           main window; prints each as #RRGGBB on a line of its own and\n"
    "                           exits 0, or 1 when closed with nothing picked\n"
    "      --append FILE        with --pick: also append the colours to the palette file\n"
    "                           FILE (made when missing), on its active page\n"
    "      --page NAME          with --append: on the page NAME instead (made when missing)\n";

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
    QApplication::setDesktopFileName(QStringLiteral("org.example.varnel.Palette"));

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
    QString picture;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--benchmark-startup") {
            benchmarkStartup = true;
        } else if (argv[i][0] != '-' && picture.isEmpty() && varnel::IsReadableImageName(QString::fromLocal8Bit(argv[i]))) {
            picture = QString::fromLocal8Bit(argv[i]);
        } else {
            std::fprintf(stderr, "varnel-palette: unknown option '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }

    SubstituteHangulFont();

    varnel::gui::TQtPlatform platform;
    varnel::gui::TMainWindow window(platform);
    platform.SetMainWindow(&window);
    platform.SetStatusSink([&window](const QString& text) { window.ShowStatusText(text); });

    window.Form().FormCreate();
    if (benchmarkStartup) window.QuitAfterFirstPaint();
    window.show();
    // Once the window is up, so the dialog has its owner on the screen.
    if (!picture.isEmpty())
        QTimer::singleShot(0, &window, [&window, picture] { window.Form().ImportImage(picture.toStdString()); });
    return app.exec();
}
