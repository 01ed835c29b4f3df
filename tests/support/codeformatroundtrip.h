#pragma once

// The property the code-format fuzzer checks and the corpus test replays: bytes read as one
// of the formats for code (the first byte chooses which), written and read back, give the
// same colours in the same order.
#include <cstddef>
#include <string_view>
#include <vector>

#include "formats/androidcolors.h"
#include "formats/designtokens.h"
#include "formats/stylesheetvariables.h"

namespace varnel::codeformatroundtrip {

struct TCodec {
    TPaletteFileReader Read;
    TPaletteFileWriter Write;
    bool EveryGroup;  // false: the format holds one palette, the first group
};

inline const TCodec kCodecs[] = {
    {&ReadStyleSheetAs<TStyleSheetDialect::CssProperties>, &WriteStyleSheetAs<TStyleSheetDialect::CssProperties>,
     false},
    {&ReadStyleSheetAs<TStyleSheetDialect::Scss>, &WriteStyleSheetAs<TStyleSheetDialect::Scss>, false},
    {&ReadStyleSheetAs<TStyleSheetDialect::Less>, &WriteStyleSheetAs<TStyleSheetDialect::Less>, false},
    {&ReadStyleSheetAs<TStyleSheetDialect::Tailwind>, &WriteStyleSheetAs<TStyleSheetDialect::Tailwind>, false},
    {&ReadDesignTokens, &WriteDesignTokens, true},
    {&ReadAndroidColors, &WriteAndroidColors, false},
};

inline std::vector<TColor> Colors(const std::vector<TSwatchGroup>& groups, bool everyGroup)
{
    std::vector<TColor> colors;
    for (const TSwatchGroup& group : groups) {
        for (const TColorItem& item : group.Colors) colors.push_back(item.Color);
        if (!everyGroup) break;
    }
    return colors;
}

// False only when what was read does not come back.
inline bool RoundTrips(std::string_view input)
{
    if (input.empty()) return true;
    const TCodec& codec = kCodecs[static_cast<unsigned char>(input[0]) % std::size(kCodecs)];
    const TPaletteFileRead first = codec.Read(input.substr(1));
    if (first.Status != TPaletteFileRead::TStatus::Ok && first.Status != TPaletteFileRead::TStatus::Damaged)
        return true;
    const TPaletteFileRead again = codec.Read(codec.Write(first.Groups));
    return Colors(again.Groups, codec.EveryGroup) == Colors(first.Groups, codec.EveryGroup);
}

}  // namespace varnel::codeformatroundtrip
