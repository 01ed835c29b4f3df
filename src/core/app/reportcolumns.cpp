/*
 * Answers which optional columns the report view shows by matching the words of the setting
 * against one fixed table, and rewrites that setting when a column is switched. Words splits the
 * setting, FindColumn maps a word to its table row, and callers get pointers or a span into the
 * table itself. Columns are compared by address, so a TReportColumn passed in must be a table
 * element and not a copy.
 */
#include "app/reportcolumns.h"

#include <array>
#include <vector>

#include "color/colorforms.h"
#include "text/ascii.h"

namespace varnel {

namespace {

using C = TCommandId;

// One plain function per form, since Text is a function pointer and cannot carry the form with it.
template <TColorForm Form>
std::string FormText(const TColorItem& item)
{
    return ColorFormText(Form, item.Color);
}

constexpr std::array kColumns = std::to_array<TReportColumn>({
    {"hsl", C::acViewColumnHsl, "HSL", nullptr, &FormText<TColorForm::Hsl>},
    {"hsv", C::acViewColumnHsv, "HSV", nullptr, &FormText<TColorForm::Hsv>},
    {"cmyk", C::acViewColumnCmyk, "CMYK", nullptr, &FormText<TColorForm::Cmyk>},
    {"lab", C::acViewColumnLab, "Lab", nullptr, &FormText<TColorForm::Lab>},
    {"lch", C::acViewColumnLch, "LCh", nullptr, &FormText<TColorForm::Lch>},
    {"oklch", C::acViewColumnOklch, "OKLCH", nullptr, &FormText<TColorForm::Oklch>},
    {"name", C::acViewColumnName, "", &TMessages::msgNearestName, &FormText<TColorForm::NearestName>},
});

// The views point into setting, which must outlive them. Empty words are dropped, so "hsl,, lab,"
// gives hsl and lab.
std::vector<std::string_view> Words(std::string_view setting)
{
    std::vector<std::string_view> words;
    while (!setting.empty()) {
        const std::size_t comma = setting.find(',');
        const std::string_view word = TrimBlanks(setting.substr(0, comma));
        if (!word.empty()) words.push_back(word);
        if (comma == std::string_view::npos) break;
        setting.remove_prefix(comma + 1);
    }
    return words;
}

const TReportColumn* FindColumn(std::string_view key)
{
    for (const TReportColumn& c : kColumns)
        if (EqualsIgnoringAsciiCase(c.Key, key)) return &c;
    return nullptr;
}

}  // namespace

std::span<const TReportColumn> ReportColumns()
{
    return kColumns;
}

const TReportColumn* ReportColumnOfCommand(TCommandId id)
{
    for (const TReportColumn& c : kColumns)
        if (c.Command == id) return &c;
    return nullptr;
}

std::string ReportColumnCaption(const TReportColumn& column, const TMessages& messages)
{
    return column.CaptionText ? messages.*column.CaptionText : std::string(column.Caption);
}

bool ReportColumnShown(std::string_view setting, const TReportColumn& column)
{
    for (std::string_view word : Words(setting))
        if (FindColumn(word) == &column) return true;
    return false;
}

std::string WithReportColumn(std::string_view setting, const TReportColumn& column, bool shown)
{
    std::string out;
    const auto add = [&out](std::string_view word) {
        if (!out.empty()) out += ',';
        out += word;
    };
    // Rebuilding from the table also removes duplicates and evens out case: "lab,foo,HSL" with hsv
    // shown becomes "hsl,hsv,lab,foo".
    for (const TReportColumn& c : kColumns)
        if (&c == &column ? shown : ReportColumnShown(setting, c)) add(c.Key);
    for (std::string_view word : Words(setting))
        if (!FindColumn(word)) add(word);
    return out;
}

}  // namespace varnel
