/*
 * Finds the running program's folder and answers message boxes without a user, from one answer
 * fixed at construction.
 */
#include "app/headless.h"

#include <climits>
#include <unistd.h>

namespace varnel {

std::string ExecutableFolder()
{
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string exe(path, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/tool" the slash is at 0 and substr would give an empty string.
    return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

THeadlessPlatform::THeadlessPlatform(TAnswer answer, std::string programFolder)
    : FAnswer(answer), FProgramFolder(std::move(programFolder))
{
}

TMsgResult THeadlessPlatform::MessageBox(const std::string& text, TMsgIcon, TMsgButtons buttons)
{
    Messages.push_back(text);
    const bool accept = FAnswer == TAnswer::Accept;
    switch (buttons) {
    case TMsgButtons::OK: return TMsgResult::OK;
    case TMsgButtons::OKCancel: return accept ? TMsgResult::OK : TMsgResult::Cancel;
    case TMsgButtons::YesNo:
    case TMsgButtons::YesNoDefaultNo: return accept ? TMsgResult::Yes : TMsgResult::No;
    // Declining means Cancel, not No: FormCloseQuery takes No as leave to close without saving.
    case TMsgButtons::YesNoCancel: return accept ? TMsgResult::Yes : TMsgResult::Cancel;
    }
    return TMsgResult::Cancel;
}

}  // namespace varnel
