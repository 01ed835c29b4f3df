#pragma once

#include <string>
#include <string_view>

namespace varnel {

// Case folding one character for one (Unicode's simple folding, any script): what searches
// and name orders use so that "Ä" finds "ä" and "Σ" finds "ς".
char32_t FoldCase(char32_t cp);

// Appends the folded form of UTF-8 text; a byte that starts no UTF-8 sequence becomes
// U+FFFD. ASCII goes byte by byte, so folding a million short names stays cheap.
void AppendFolded(std::string& out, std::string_view text);
std::string Folded(std::string_view text);

}  // namespace varnel
