/*
 * Folds UTF-8 text one code point at a time, looking up those beyond ASCII by binary search in a
 * table of runs, which must be sorted by First.
 */
#include "text/casefold.h"

#include <algorithm>

#include "text/casefoldtable.h"
#include "text/unicode.h"

namespace varnel {

char32_t FoldCase(char32_t cp)
{
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + ('a' - 'A') : cp;
    const auto& runs = casefold::kFoldRuns;
    // Finds the first run starting after `cp`; only the run before it can hold `cp`.
    auto it = std::upper_bound(runs.begin(), runs.end(), cp,
                               [](char32_t c, const casefold::TFoldRun& run) { return c < run.First; });
    if (it == runs.begin()) return cp;
    --it;
    // With First 0x100 and Stride 2, 0x102 would fold but 0x101 would not.
    if (cp > it->Last || (cp - it->First) % it->Stride != 0) return cp;
    return static_cast<char32_t>(static_cast<std::int32_t>(cp) + it->Delta);
}

void AppendFolded(std::string& out, std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
            ++pos;
            continue;
        }
        AppendUtf8(out, FoldCase(NextUtf8(text, pos)));
    }
}

std::string Folded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendFolded(out, text);
    return out;
}

}  // namespace varnel
