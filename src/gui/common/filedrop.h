#pragma once

#include <string>
#include <vector>

class QMimeData;
class QObject;

namespace varnel {
class TMainForm;
}

namespace varnel::gui {

// The local files a drag carries (text/uri-list); other addresses are left out.
std::vector<std::string> DroppedFiles(const QMimeData& data);

// Opens dropped files as the command line does, once the drop has finished: the boxes the
// files may bring must not keep the program the files came from waiting for the drop.
void OpenDroppedFiles(TMainForm& form, QObject* context, std::vector<std::string> files);

}  // namespace varnel::gui
