/*
 * Picks the local paths out of a drop and hands them to the main form from the event loop.
 */
#include "common/filedrop.h"

#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "app/mainform.h"
#include "app/openfiles.h"

namespace varnel::gui {

std::vector<std::string> DroppedFiles(const QMimeData& data)
{
    std::vector<std::string> files;
    if (!data.hasUrls()) return files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return files;
}

void OpenDroppedFiles(TMainForm& form, QObject* context, std::vector<std::string> files)
{
    // The lambda owns the list but only refers to the form, which must outlive the wait;
    // destroying context first cancels the call.
    QTimer::singleShot(0, context, [&form, files = std::move(files)] { form.OpenFiles(PlanFileOpening(files)); });
}

}  // namespace varnel::gui
