#pragma once

// The report view's optional columns beside the name and the three text forms. Each is a row
// of one table: the word the settings store it by, its View > Columns command, its caption
// and how it writes an item. Another column is one more row (and its command).

#include <span>
#include <string>
#include <string_view>

#include "app/commands.h"
#include "language/messages.h"
#include "palette/coloritem.h"

namespace varnel {

struct TReportColumn {
    std::string_view Key;                 // in the "ReportColumns" setting
    TCommandId Command;                   // the checkable View > Columns entry
    std::string_view Caption;             // a caption in every language, or empty...
    std::string TMessages::*CaptionText;  // ...and then this text of the language
    std::string (*Text)(const TColorItem& item);
};

// In the order the columns stand, after the fixed ones.
std::span<const TReportColumn> ReportColumns();
// The column a command shows or hides; null for other commands.
const TReportColumn* ReportColumnOfCommand(TCommandId id);
std::string ReportColumnCaption(const TReportColumn& column, const TMessages& messages);

// The setting is the keys of the shown columns, comma-separated, in table order. Unknown
// words (a column of a later version) are passed over.
bool ReportColumnShown(std::string_view setting, const TReportColumn& column);
// The setting with the column shown or hidden: known keys in table order, then the unknown
// words as they stood, so a later version's choice survives a run of this one.
std::string WithReportColumn(std::string_view setting, const TReportColumn& column, bool shown);

}  // namespace varnel
