#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/palettefile.h"

namespace varnel {

// Design tokens in the Design Tokens Community Group's JSON format: one group a palette,
// one colour token a colour, "$type": "color" and "$value" as an sRGB object with its
// components and hex. A name the key cannot spell goes to "$description" and to this
// program's entry of "$extensions", so the name reads back.
std::string WriteDesignTokens(const std::vector<TSwatchGroup>& groups);

// Every colour token, each group that holds tokens a palette named by its path ("brand.blue"),
// tokens at the top outside any. A "$value" is an object (sRGB components, or the hex where
// the colour space is another) or, as older files write it, colour text or a reference
// ("{brand.blue.500}") to another token. Tokens of other types are passed over.
TPaletteFileRead ReadDesignTokens(std::string_view bytes);

// JSON text that speaks of "$value" near its start.
bool HasDesignTokensMark(std::string_view head);

}  // namespace varnel
