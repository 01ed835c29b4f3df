#include "language/palettefaults.h"

#include <array>
#include <optional>

#include "language/messages.h"
#include "palette/palettexml.h"

namespace varnel {

namespace {

struct TPaletteFaultRow {
    // As the reader words it; "%s" stands for text quoted from the file.
    std::string_view Description;
    std::string TMessages::*Field;
};

constexpr std::string_view kQuoted = "%s";

// The parser's descriptions (TXmlPullParser::Descriptions) and the colour reader's.
constexpr auto kPaletteFaultRows = std::to_array<TPaletteFaultRow>({
    {"Could not determine tag type", &TMessages::msgXmlUnknownTag},
    {"Error parsing document declaration/processing instruction", &TMessages::msgXmlBadDeclaration},
    {"Error parsing comment", &TMessages::msgXmlBadComment},
    {"Error parsing CDATA section", &TMessages::msgXmlBadCdata},
    {"Error parsing document type declaration", &TMessages::msgXmlBadDoctype},
    {"Error parsing start element tag", &TMessages::msgXmlBadStartTag},
    {"Error parsing element attribute", &TMessages::msgXmlBadAttribute},
    {"Error parsing end element tag", &TMessages::msgXmlBadEndTag},
    {"Start-end tags mismatch", &TMessages::msgXmlTagMismatch},
    {"No document element found", &TMessages::msgXmlNoRoot},
    {"The file could not be read to its end", &TMessages::msgXmlReadStopped},
    {"Elements nested too deeply", &TMessages::msgXmlTooDeep},
    {kPaletteMissingColorMessage, &TMessages::msgPaletteNoColorValue},
    {"'$%s' is not a valid integer value", &TMessages::msgPaletteBadColorValue},
});

// The text `description` quotes where `pattern` has "%s", or none when it is not of that pattern.
std::optional<std::string_view> Match(std::string_view pattern, std::string_view description)
{
    const std::size_t at = pattern.find(kQuoted);
    if (at == std::string_view::npos) {
        if (description == pattern) return std::string_view{};
        return std::nullopt;
    }
    const std::string_view before = pattern.substr(0, at);
    const std::string_view after = pattern.substr(at + kQuoted.size());
    if (description.size() < before.size() + after.size() || !description.starts_with(before) ||
        !description.ends_with(after))
        return std::nullopt;
    return description.substr(before.size(), description.size() - before.size() - after.size());
}

}  // namespace

std::string PaletteFaultText(const TMessages& messages, std::string_view description)
{
    for (const TPaletteFaultRow& row : kPaletteFaultRows)
        if (const std::optional<std::string_view> quoted = Match(row.Description, description))
            return FillIn(messages.*row.Field, kQuoted, *quoted);
    return std::string(description);
}

std::string PaletteFaultText(const TMessages& messages, int line, int column, std::string_view description)
{
    std::string text = PaletteFaultText(messages, description);
    if (line <= 0) return text;
    // The line's number comes first in every language: the pattern has "%d" for it, then for the column.
    std::string place = FillIn(messages.msgFaultPlace, "%d", std::to_string(line));
    place = FillIn(std::move(place), "%d", std::to_string(column));
    return FillIn(std::move(place), kQuoted, text);
}

}  // namespace varnel
