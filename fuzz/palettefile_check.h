#pragma once

// What every fuzz target of a palette-file reader checks beyond memory safety: whatever is
// read, written by the same format's writer, reads back Ok with the same colours, and, where
// the format holds them, the same names (as the program keeps them, in XML's form) and the
// same source forms (values to within the float text they are written as).
#include <cmath>
#include <string_view>

#include "formats/palettefile.h"
#include "text/xmltext.h"

namespace varnel::fuzz {

enum class THolds { Colors, Names, Sources };

inline bool SameSource(const TColorItem& a, const TColorItem& b)
{
    if (!a.Source || !b.Source) return !a.Source && !b.Source;
    if (a.Source->Model != b.Source->Model || a.Source->Kind != b.Source->Kind) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (std::fabs(a.Source->Values[i] - b.Source->Values[i]) > 1e-6f) return false;
    return true;
}

// False where the property fails.
inline bool RoundTripHolds(std::string_view bytes, TPaletteFileReader read, TPaletteFileWriter write, THolds holds,
                           bool everyGroup)
{
    TPaletteFileRead first = read(bytes);
    if (first.Status == TPaletteFileRead::TStatus::NotThisFormat || first.Status == TPaletteFileRead::TStatus::TooLarge)
        return true;
    for (TSwatchGroup& group : first.Groups) {
        group.Grouped = true;
        for (TColorItem& item : group.Colors) MakeXmlText(item.Name);
    }
    if (!everyGroup && first.Groups.size() > 1) first.Groups.resize(1);
    const TPaletteFileRead again = read(write(first.Groups));
    if (again.Status != TPaletteFileRead::TStatus::Ok) return false;
    std::size_t want = 0, got = 0;
    for (const TSwatchGroup& group : first.Groups) want += group.Colors.size();
    for (const TSwatchGroup& group : again.Groups) got += group.Colors.size();
    if (want != got) return false;
    std::size_t g = 0, i = 0;
    for (const TSwatchGroup& group : first.Groups)
        for (const TColorItem& a : group.Colors) {
            while (i >= again.Groups[g].Colors.size()) {
                ++g;
                i = 0;
            }
            const TColorItem& b = again.Groups[g].Colors[i++];
            if (a.Color != b.Color) return false;
            if (holds != THolds::Colors && a.Name != b.Name) return false;
            if (holds == THolds::Sources && !SameSource(a, b)) return false;
        }
    return true;
}

}  // namespace varnel::fuzz
