#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "organise/colorfilter.h"
#include "organise/filterindex.h"
#include "palette/palettepage.h"

namespace varnel {

// The filter of one page: the text and distance its field holds, and which items it shows in
// which order. It changes no item; it only takes the selection off the items it hides, so
// that every command, acting on the selection, acts on what the user sees.
class TPageFilter {
public:
    const std::string& Text() const { return FText; }
    double Distance() const { return FDistance; }
    const TColorFilter& Query() const { return FQuery; }
    // Whether some colours may be hidden (the text is not empty).
    bool Active() const { return FQuery.Kind != TFilterKind::All; }
    // Whether the page is shown through the rows below.
    bool Shows(const TPalettePage& page) const { return Active() && FPage == page.Id(); }
    TPalettePage::TId PageId() const { return FPage; }
    // The items shown, in the order they show.
    const std::vector<int>& Rows() const { return FRows; }
    // The row of an item, -1 when the filter hides it.
    int RowOf(int itemIndex) const;
    // The rows keep the page's order (a text filter), rather than nearest first.
    bool InPageOrder() const { return FQuery.Kind != TFilterKind::Near; }

    // A new text or distance; Apply shows it.
    void Set(std::string_view text, double distance);
    // Works out the rows over the page as it is now (null: no page) and deselects the items
    // it hides. What it reads of the items is kept until they change, another page is
    // filtered or Release() (an empty text keeps it, for the next keystroke).
    void Apply(TPalettePage* page);
    // Reads the page's names and colours ahead of the first keystroke (the field opens).
    void Prepare(const TPalettePage& page);
    // Lets go of what was read of the items (the field closed).
    void Release();

private:
    std::string FText;
    double FDistance = kDefaultNearDistance;
    TColorFilter FQuery;
    TPalettePage::TId FPage = 0;
    std::vector<int> FRows;
    std::vector<int> FRowOf;  // per item of the page
    TFilterIndex FIndex;
};

}  // namespace varnel
