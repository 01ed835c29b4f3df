// Copy as: the selected colours through a copy template onto the clipboard.
#include "app/copyas.h"
#include "app/exchangeformats.h"
#include "app/mainform.h"
#include "palette/color.h"
#include "platform/platform.h"

namespace varnel {

namespace {

std::vector<const TExchangeFormat*> CopyFormats()
{
    std::vector<const TExchangeFormat*> formats;
    for (const TExchangeFormat& format : ExchangeFormats())
        if (format.CopyWrite) formats.push_back(&format);
    return formats;
}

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

// The option's form of one colour; where the option copies nothing (None, or a named
// template that is gone) an explicit Copy still gives other programs the HTML form.
std::string DesktopCopyText(const TSettingsValues& settings, const TColorItem& item)
{
    if (std::optional<std::string> text = ClipboardText(settings, item)) return *text;
    return ClipboardColorText(item.Color, 1).value_or(std::string());
}

}  // namespace

void TMainForm::CopySelectionToClipboard(const TPalettePage& page)
{
    const std::vector<const TColorItem*> items = SelectedItems(page);
    if (items.empty()) return;
    std::string text;
    for (const TColorItem* item : items) {
        if (!text.empty()) text += '\n';
        text += DesktopCopyText(FSettings, *item);
    }
    // Colour data says one colour; for several, the lines say them all.
    if (items.size() == 1)
        FPlatform.SetClipboardColor(text, items.front()->Color);
    else
        FPlatform.SetClipboardText(text);
}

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

std::vector<std::string> TMainForm::CopyAsFileChoices() const
{
    std::vector<std::string> captions;
    for (const TExchangeFormat* format : CopyFormats()) captions.emplace_back(format->Caption);
    return captions;
}

void TMainForm::CopyAsFile(std::size_t index)
{
    const TPalettePage* page = FDocument.ActivePage();
    if (FReading || !page || page->SelectedCount() == 0) return;
    const std::vector<const TExchangeFormat*> formats = CopyFormats();
    if (index >= formats.size()) return;
    // One palette of the selected colours, named after the page, as an export would name it.
    TSwatchGroup group{page->Caption(), true, {}};
    for (const TColorItem* item : SelectedItems(*page))
        group.Colors.push_back({item->Name, item->Color, clNoFrame, item->Source});
    FPlatform.SetClipboardText(formats[index]->CopyWrite({std::move(group)}));
}

}  // namespace varnel
