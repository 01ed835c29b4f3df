#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "color/colortext.h"
#include "color/oklabfast.h"
#include "palette/coloritem.h"

namespace varnel {

// What a page's filter text asks for. A filter shows some colours and hides the others; it
// changes nothing on the page.
enum class TFilterKind {
    All,   // empty text: every colour shows
    Text,  // the name contains the text (without case, any script), or the hex form starts with it
    Near,  // "near <colour text>": colours within a distance of that colour, nearest first
};

constexpr double kDefaultNearDistance = 0.05;  // OKLab: a little more than just noticeable

struct TColorFilter {
    TFilterKind Kind = TFilterKind::All;
    std::string FoldedText;       // Text: what a name must contain, folded
    int HexDigits = 0;            // Text: 1..6 when the text is a hex prefix (#12a or 12a), else 0
    std::uint32_t HexPrefix = 0;  // Text: the prefix's value, RRGGBB order
    TColor NearColor = clBlack;   // Near
    // "near" and something that is no colour: why not (the text is searched as a name).
    std::optional<TColorTextError> NearError;
};

// Reads a filter text; blanks at either end do not count.
TColorFilter ParseColorFilter(std::string_view text);

// Whether an item passes a Text or All filter (a Near filter needs the distance).
bool MatchesText(const TColorFilter& filter, const TColorItem& item);
// Whether a colour's RRGGBB form starts with a Text filter's hex prefix.
bool MatchesHex(const TColorFilter& filter, TColor color);
// The indexes of the colours within `distance` of `centre`, nearest first, equally near
// ones in index order.
std::vector<int> NearestRows(std::span<const TOklabF> colors, TColor centre, double distance);

// The indexes of the items that pass, in the order they show: page order, or for Near the
// nearest first (equally near ones in page order), within `distance` (OKLab ΔE) inclusive.
std::vector<int> FilterRows(std::span<const TColorItem> items, const TColorFilter& filter,
                            double distance = kDefaultNearDistance);

}  // namespace varnel
