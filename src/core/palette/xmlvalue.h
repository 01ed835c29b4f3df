#pragma once

#include <string>
#include <string_view>

#include "text/asciirun.h"

namespace varnel {

// An attribute value of the palette file as the program reads it. The five entities and
// decimal and hexadecimal character references are decoded; anything else, a bare '&' or '<'
// or an unknown entity included, stays as it is. Nothing else changes: no line-end or
// whitespace folding, so a name with a tab or a line break reads back as written.
//
// The result is UTF-8 of characters XML can hold: a reference to one it cannot hold (&#0;,
// &#1;, a surrogate, beyond U+10FFFF) and a control character standing in the file become
// U+FFFD, so a name is never cut short or left holding what no file can carry. Bytes that are
// not well-formed UTF-8 make the whole value empty.
//
// Returns the value: `raw` itself when nothing needed decoding, else a view of `scratch`.
// Most values are plain ASCII without a reference: those are told apart inline, without a
// call, since a palette file has two values for each of its million colours.
std::string_view DecodeXmlValueOfAnyBytes(std::string_view raw, std::string& scratch);
inline std::string_view DecodeXmlValue(std::string_view raw, std::string& scratch)
{
    if (PrintableAsciiRun(raw, '&') == raw.size()) return raw;
    return DecodeXmlValueOfAnyBytes(raw, scratch);
}

}  // namespace varnel
