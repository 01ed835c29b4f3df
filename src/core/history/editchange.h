#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "palette/palettepage.h"

namespace varnel {

class TPaletteDocument;

// Page identities start at 1, so 0 can stand for "no page".
constexpr TPalettePage::TId kNoPage = 0;

// Where the user looks after a change was taken back or made again: the page it changed
// and, when `Select` is set, the items to select there (none: the selection is cleared).
// `Selected` tells that the change has made that selection itself already.
struct TEditFocus {
    TPalettePage::TId Page = kNoPage;
    bool Select = false;
    std::span<const int> Items;
    bool Selected = false;
};

// One change of the document that can be taken back and made again. A change holds only the
// side of the edit that is not in the document: a deletion in effect holds the deleted items,
// taken back it holds their positions alone. Changes name pages by identity, so a change whose
// page is gone finds nothing to change.
class TEditChange {
public:
    virtual ~TEditChange() = default;
    // Takes the change back when it is in effect, makes it again when it was taken back.
    // False when the document no longer fits the change; then nothing was changed.
    virtual bool Flip(TPaletteDocument& document) = 0;
    // The heap the change holds, for the history's limit.
    virtual std::size_t Bytes() const = 0;
    // What to show after the last flip; `scratch` may hold the items named.
    virtual TEditFocus Focus(std::vector<int>& scratch) const = 0;
};

// The heap one item holds beyond its own size: a name longer than the string's inline buffer.
std::size_t ItemHeapBytes(const TColorItem& item);

}  // namespace varnel
