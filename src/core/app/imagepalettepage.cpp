#include "app/imagepalettepage.h"

#include <vector>

#include "app/mainform.h"
#include "history/history.h"

namespace varnel {

void AddImagePalettePage(TMainForm& form, const std::string& name, const TImagePalette& palette)
{
    form.AddPalettePage(name, clNone);
    std::vector<TColorItem> items;
    items.reserve(palette.Colors.size());
    // " " asks the item factory for the default name, as every add path without a name does.
    for (const TPaletteShare& color : palette.Colors) items.push_back(form.MakeNewItem(" ", color.Color));
    // The new page and its colours are one step: undone, the page goes with them.
    const int count = static_cast<int>(items.size());
    form.History()->AppendItems({TStepKind::Import, count}, *form.ActivePage(), std::move(items));
}

}  // namespace varnel
