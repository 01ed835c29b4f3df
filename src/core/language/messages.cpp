#include "language/messages.h"

#include <array>

namespace varnel {

namespace {

constexpr auto kMessageTable = std::to_array<TMessageRow>({
#define VARNEL_MESSAGE(key, korean, english) {#key, &TMessages::key, korean, english},
#include "language/messagetable.h"
#undef VARNEL_MESSAGE
});

}  // namespace

std::span<const TMessageRow> MessageTable()
{
    return kMessageTable;
}

TMessages EnglishMessages()
{
    TMessages messages;
    for (const TMessageRow& row : kMessageTable) messages.*row.Field = row.English;
    return messages;
}

// The pattern is taken by value, so filling in a message leaves the stored text ready for its next
// use.
std::string FillIn(std::string pattern, std::string_view marker, std::string_view text)
{
    // Only the first marker is replaced and the inserted text is not searched again, so a path
    // containing "%s" goes in as it is. A pattern with two equal markers needs two calls, filled
    // from left to right. An empty marker is found at position 0, which would put the text in
    // front of the pattern.
    if (const std::size_t at = pattern.find(marker); at != std::string::npos) pattern.replace(at, marker.size(), text);
    return pattern;
}

// The count is written in plain decimal digits: 12 gives "only the 12 color(s) before the damage
// were read" in English, and 0 is put in like any other number.
std::string DamagedFileText(const TMessages& messages, std::size_t colors)
{
    // A translation without the count still says that the file is damaged.
    return FillIn(messages.msgDamagedFile, "%d", std::to_string(colors));
}

}  // namespace varnel
