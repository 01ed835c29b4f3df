// Copy as: the selected colours through a copy template onto the clipboard.
#include "app/copyas.h"
#include "app/mainform.h"
#include "platform/platform.h"

namespace varnel {

namespace {

// Puts the selected colours on the clipboard as text made by a copy template. CopyAsChoices lists
// the templates with previews, and CopyAs takes an index into the same list, which both build from
// FSettings.CopyTemplates; an index therefore holds only while that setting is unchanged.
// SelectedItems returns pointers into the page, in page order, so they must be used before the
// page is edited.
std::vector<const TColorItem*> SelectedItems(const TPalettePage& page)
{
    std::vector<const TColorItem*> items;
    items.reserve(static_cast<std::size_t>(page.SelectedCount()));
    for (int i = 0; i < page.Count(); ++i)
        if (page.Item(i).Selected) items.push_back(&page.Item(i));
    return items;
}

}  // namespace

std::vector<TMainForm::TCopyChoice> TMainForm::CopyAsChoices() const
{
    const TPalettePage* page = FDocument.ActivePage();
    const int first = page ? page->FirstSelected() : -1;
    std::vector<TCopyChoice> choices;
    for (const TNamedTemplate& t : AllCopyTemplates(FSettings.CopyTemplates)) {
        TCopyChoice choice{CopyTemplateCaption(t, FMessages), {}};
        // The preview formats the first selected colour alone; with none selected, or no page, it
        // stays empty.
        if (first >= 0) {
            const TColorItem* one[] = {&page->Item(first)};
            choice.Preview = CopyText(t, one).value_or(std::string());
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

void TMainForm::CopyAs(std::size_t index)
{
    const TPalettePage* page = FDocument.ActivePage();
    // This does not pass through Execute, so it has to test FReading itself.
    if (FReading || !page || page->SelectedCount() == 0) return;
    const std::vector<TNamedTemplate> all = AllCopyTemplates(FSettings.CopyTemplates);
    if (index >= all.size()) return;
    if (const std::optional<std::string> text = CopyText(all[index], SelectedItems(*page)))
        FPlatform.SetClipboardText(*text);
}

}  // namespace varnel
