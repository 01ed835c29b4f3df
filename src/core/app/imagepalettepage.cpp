#include "app/imagepalettepage.h"

#include <vector>

#include "app/mainform.h"

namespace varnel {

void AddImagePalettePage(TMainForm& form, const std::string& name, const TImagePalette& palette)
{
    form.AddPalettePage(name, clNone);
    std::vector<TColorItem> items;
    items.reserve(palette.Colors.size());
    // " " asks the item factory for the default name, as every add path without a name does.
    for (const TPaletteShare& color : palette.Colors) items.push_back(form.MakeNewItem(" ", color.Color));
    if (!items.empty()) form.ActivePage()->AppendMany(std::move(items));
    form.Document().SetChanged(true);
}

}  // namespace varnel
