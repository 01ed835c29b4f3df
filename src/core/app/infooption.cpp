/*
 * Scans the arguments in order; the first help or version option decides, whatever follows it.
 */
#include "app/infooption.h"

namespace varnel {

TInfoOption InfoOptionOf(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return TInfoOption::Help;
        if (arg == "--version" || arg == "-v") return TInfoOption::Version;
    }
    return TInfoOption::None;
}

}  // namespace varnel
