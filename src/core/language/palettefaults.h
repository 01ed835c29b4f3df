#pragma once

#include <string>
#include <string_view>

namespace varnel {

struct TMessages;

// The palette reader tells its faults in English, the words its tests and the command line
// rely on; these tell them to the user in the language of the window.

// A description the reader gives (the parser's, or a colour's) in the language of `messages`;
// one it does not know is kept as it is.
std::string PaletteFaultText(const TMessages& messages, std::string_view description);

// The same with the place of the fault before it ("line L, column C: "), or alone when the
// place is unknown (`line` 0).
std::string PaletteFaultText(const TMessages& messages, int line, int column, std::string_view description);

}  // namespace varnel
