#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/mainform.h"
#include "app/programlinks.h"
#include "settings/settingsstorage.h"
#include "mainwindow/mainwindow.h"
#include "platform/qtplatform.h"

namespace {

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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnel Palette"));
    QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("varnel-palette"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Colour-palette manager"));
    parser.addHelpOption();
    parser.addVersionOption();
    // Measures start-up: quits once the window with the last palette file has been painted,
    // printing the milliseconds since start on standard output.
    const QCommandLineOption startupBench(QStringLiteral("benchmark-startup"),
                                          QStringLiteral("Quit after the first paint with the last file open."));
    parser.addOption(startupBench);
    parser.process(app);

    SubstituteHangulFont();

    varnel::gui::TQtPlatform platform;
    varnel::gui::TMainWindow window(platform);
    platform.SetMainWindow(&window);
    platform.SetStatusSink([&window](const QString& text) { window.ShowStatusText(text); });

    window.Form().FormCreate();
    if (parser.isSet(startupBench)) window.QuitAfterFirstPaint();
    window.show();
    return app.exec();
}
