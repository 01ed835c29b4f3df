/*
 * Scans a page in item order for selected colours that carry a source form, either stopping at the
 * first or joining their display texts with line breaks between them.
 */
#include "app/sourcetext.h"

namespace varnel {

bool SelectionHasSource(const TPalettePage& page)
{
    if (page.SelectedCount() == 0) return false;
    for (const TColorItem& item : page.Items())
        if (item.Selected && item.Source) return true;
    return false;
}

std::string SelectedSourceText(const TPalettePage& page)
{
    std::string text;
    for (const TColorItem& item : page.Items()) {
        if (!item.Selected || !item.Source) continue;
        if (!text.empty()) text += '\n';
        text += SourceDisplayText(*item.Source);
    }
    return text;
}

}  // namespace varnel
