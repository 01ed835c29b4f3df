#include "platform/waylandclipboard.h"

#include <QProcess>

namespace varnel::gui {

namespace {

constexpr int kStartMs = 3000;
// wl-copy's first process ends once its server owns the selection.
constexpr int kSetMs = 5000;

}  // namespace

bool KeepTextOnWaylandClipboard(const QString& text)
{
    QProcess copier;
    // The text goes through its input, never its arguments, so no colour text can be read as an
    // option; its output is not read, and must not keep this process waiting on the server.
    copier.setStandardOutputFile(QProcess::nullDevice());
    copier.setStandardErrorFile(QProcess::nullDevice());
    copier.start(QStringLiteral("wl-copy"), {QStringLiteral("--type"), QStringLiteral("text/plain;charset=utf-8")});
    if (!copier.waitForStarted(kStartMs)) return false;
    copier.write(text.toUtf8());
    copier.closeWriteChannel();
    if (!copier.waitForFinished(kSetMs)) return false;
    return copier.exitStatus() == QProcess::NormalExit && copier.exitCode() == 0;
}

}  // namespace varnel::gui
