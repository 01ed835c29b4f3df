// Files that come from outside the program's dialogs: the command line and drops.
#include "app/exchangeformats.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "language/messages.h"
#include "platform/platform.h"

#include "io/fileio.h"

namespace varnel {

void TMainForm::OpenStartupFiles()
{
    std::vector<TFileToOpen> files = std::move(FStartupFiles);
    FStartupFiles.clear();
    OpenFiles(files);
}

void TMainForm::OpenFiles(const std::vector<TFileToOpen>& files)
{
    for (const TFileToOpen& file : files) {
        switch (file.Role) {
        case TFileRole::Document: OpenPaletteFile(file.Path); break;
        case TFileRole::Import: ImportFormatFile(*file.Format, file.Path); break;
        case TFileRole::Picture: ImportImage(file.Path); break;
        case TFileRole::Unknown: {
            // A file that cannot be read at all is told in the system's words.
            std::string error;
            if (ReadWholeFile(file.Path, error)) error = file.Path + "\r\n" + FMessages.msgUnknownFile;
            FPlatform.ShowError(error);
            break;
        }
        }
    }
}

}  // namespace varnel
