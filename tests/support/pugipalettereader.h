#pragma once

#include <string_view>

#include "palette/palettexml.h"

namespace varnel::test {

// The palette file read as the program read it with pugixml's tree: the reference the
// streaming reader is compared with. pugixml decodes the references itself here; its names
// then pass the program's rules for names (not UTF-8: empty; characters XML cannot hold:
// U+FFFD). Where it cannot follow those rules (a zero byte ends its text, and a reference to
// a character no file can hold comes out cut or as bytes that are not UTF-8), inputs are
// left out of the comparison by HoldsWhatPugixmlCannotDecode.
TPaletteReadResult ReadPaletteXmlWithPugixml(std::string_view bytes, TPaletteXmlSink& sink);

// Whether the bytes hold a zero byte or a character reference to a character XML cannot hold.
bool HoldsWhatPugixmlCannotDecode(std::string_view bytes);

}  // namespace varnel::test
