/*
 * Turns filter text into a query and picks the indexes of the items that pass it. ParseColorFilter
 * settles the kind once; FilterRows then either converts the colours to OKLab and hands them to
 * NearestRows, or asks MatchesText item by item. A text query carries a folded name and, when the
 * text also reads as hex digits, a colour prefix; an item passes on either.
 */
#include "organise/colorfilter.h"

#include <algorithm>

#include "color/oklabfast.h"
#include "text/ascii.h"
#include "text/casefold.h"

namespace varnel {

namespace {

constexpr std::string_view kNearWord = "near";
constexpr int kHexDigitsOfColor = 6;

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 12a or #12a: up to six hex digits that the RRGGBB form must start with.
void ReadHexPrefix(std::string_view text, TColorFilter& filter)
{
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Leaving early, here or at a character that is no hex digit, keeps HexDigits at 0, which
    // MatchesHex takes as no prefix.
    if (text.empty() || text.size() > kHexDigitsOfColor) return;
    std::uint32_t value = 0;
    for (char c : text) {
        const int digit = HexValue(c);
        if (digit < 0) return;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    filter.HexDigits = static_cast<int>(text.size());
    filter.HexPrefix = value;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// "near" and a blank, then the colour text; any letter case.
std::optional<std::string_view> NearArgument(std::string_view text)
{
    // The size test comes first so that the character after the word can be read; "nearby" then
    // fails for want of a blank.
    if (text.size() <= kNearWord.size() || !IsBlank(text[kNearWord.size()])) return std::nullopt;
    if (!EqualsIgnoringAsciiCase(text.substr(0, kNearWord.size()), kNearWord)) return std::nullopt;
    return text.substr(kNearWord.size() + 1);
}

}  // namespace

bool MatchesHex(const TColorFilter& filter, TColor color)
{
    if (filter.HexDigits <= 0) return false;
    const auto rgb = static_cast<std::uint32_t>(SwapRB(color)) & 0xFFFFFFu;
    // Shifts out the digits that were not typed: for #12a the shift is 4 * (6 - 3) = 12 bits, so
    // 0x12A4FF becomes 0x12A and matches.
    return rgb >> (4 * (kHexDigitsOfColor - filter.HexDigits)) == filter.HexPrefix;
}

std::vector<int> NearestRows(std::span<const TOklabF> colors, TColor centre, double distance)
{
    struct TNear {
        float Distance;
        int Index;
    };
    const TOklabF point = ToOklabF(centre);
    // Squared to compare with squared distances, which spares a square root per colour: 0.05
    // becomes 0.0025.
    const auto limit = static_cast<float>(distance * distance);
    std::vector<TNear> near;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const float d = DeltaEOKSquared(colors[i], point);
        if (d <= limit) near.push_back({d, static_cast<int>(i)});
    }
    std::sort(near.begin(), near.end(), [](const TNear& a, const TNear& b) {
        // std::sort may reorder equal elements, so the index has to break ties.
        return a.Distance != b.Distance ? a.Distance < b.Distance : a.Index < b.Index;
    });
    std::vector<int> rows(near.size());
    for (std::size_t i = 0; i < near.size(); ++i) rows[i] = near[i].Index;
    return rows;
}

TColorFilter ParseColorFilter(std::string_view text)
{
    TColorFilter filter;
    text = TrimBlanks(text);
    if (text.empty()) return filter;
    if (const auto argument = NearArgument(text)) {
        const auto parsed = ParseColorText(*argument);
        if (const auto* color = std::get_if<TColor>(&parsed)) {
            filter.Kind = TFilterKind::Near;
            filter.NearColor = *color;
            return filter;
        }
        filter.NearError = std::get<TColorTextError>(parsed);
    }
    filter.Kind = TFilterKind::Text;
    filter.FoldedText = Folded(text);
    // The same text can serve both ways: "add" is searched in names and is also the three-digit
    // prefix 0xADD.
    ReadHexPrefix(text, filter);
    return filter;
}

bool MatchesText(const TColorFilter& filter, const TColorItem& item)
{
    if (filter.Kind == TFilterKind::All) return true;
    if (filter.Kind != TFilterKind::Text) return false;
    if (MatchesHex(filter, item.Color)) return true;
    // One buffer for every name: a keystroke over a million names allocates nothing.
    thread_local std::string folded;
    // AppendFolded adds to the end, so without this the previous item's name could still match.
    folded.clear();
    AppendFolded(folded, item.Name);
    return folded.find(filter.FoldedText) != std::string::npos;
}

std::vector<int> FilterRows(std::span<const TColorItem> items, const TColorFilter& filter, double distance)
{
    if (filter.Kind == TFilterKind::Near) {
        std::vector<TOklabF> colors(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) colors[i] = ToOklabF(items[i].Color);
        return NearestRows(colors, filter.NearColor, distance);
    }
    std::vector<int> rows;
    if (filter.Kind == TFilterKind::All) rows.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (MatchesText(filter, items[i])) rows.push_back(static_cast<int>(i));
    return rows;
}

}  // namespace varnel
