/*
 * Answers message boxes without a user and finds the program's folder through Linux's /proc.
 */
#include "cliplatform.h"

#include <climits>
#include <unistd.h>

namespace varnel::cli {

TMsgResult TCliPlatform::MessageBox(const std::string& text, TMsgIcon, TMsgButtons buttons)
{
    Messages.push_back(text);
    switch (buttons) {
    case TMsgButtons::YesNoCancel:
    case TMsgButtons::OKCancel: return TMsgResult::Cancel;
    case TMsgButtons::YesNo: return TMsgResult::No;
    case TMsgButtons::OK: return TMsgResult::OK;
    }
    return TMsgResult::Cancel;
}

std::string TCliPlatform::ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    // readlink adds no terminating null, so the string is built from the returned length.
    const std::string exe(path, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    // "/usr/bin/tool" gives "/usr/bin", while "/tool" gives "/" instead of an empty string.
    return slash == std::string::npos || slash == 0 ? std::string(slash == 0 ? "/" : ".") : exe.substr(0, slash);
}

}  // namespace varnel::cli
