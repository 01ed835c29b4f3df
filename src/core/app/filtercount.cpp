#include "app/filtercount.h"

#include "color/colortext.h"

namespace varnel {

TFilterCount FilterCount(const TPageFilter& filter, int pageCount, const TMessages& messages)
{
    TFilterCount count;
    if (!filter.Active()) return count;
    count.Text = std::to_string(filter.Rows().size()) + " / " + std::to_string(pageCount);
    // A colour that could not be read otherwise shows as a count of names, often none, and
    // the user would not know the colour was never looked for.
    if (const auto& error = filter.Query().NearError) {
        count.Text += " · " + messages.msgFilterNotAColor;
        count.Reason = ColorTextErrorMessage(*error);
    }
    return count;
}

}  // namespace varnel
