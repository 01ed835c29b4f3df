#pragma once

#include <memory>
#include <string>

#include "history/editchange.h"

namespace varnel {

// A page put into the document or taken out of it, with all its items. While out, the change
// holds the page itself, identity and all, so changes recorded before it find it again.
class TPageInOut : public TEditChange {
public:
    // A page that is in the document now (added).
    static std::unique_ptr<TPageInOut> Added(TPalettePage::TId page);
    // A page that was taken out of the document from `index` (deleted).
    static std::unique_ptr<TPageInOut> Removed(int index, std::unique_ptr<TPalettePage> page);

    bool Flip(TPaletteDocument& document) override;
    std::size_t Bytes() const override;
    TEditFocus Focus(std::vector<int>& scratch) const override;

private:
    explicit TPageInOut(TPalettePage::TId page) : FId(page) {}

    TPalettePage::TId FId;
    int FIndex = -1;                      // where it stood, while out
    std::unique_ptr<TPalettePage> FPage;  // while out
};

// A page's caption or background: the change keeps the other one.
class TPageLook : public TEditChange {
public:
    TPageLook(TPalettePage::TId page, std::string formerCaption);
    TPageLook(TPalettePage::TId page, TColor formerBackground);

    bool Flip(TPaletteDocument& document) override;
    std::size_t Bytes() const override;
    TEditFocus Focus(std::vector<int>& scratch) const override;

private:
    TPalettePage::TId FPage;
    bool FCaption;
    std::string FOtherCaption;
    TColor FOtherBackground = clNone;
};

// A page moved to another place in the row of tabs.
class TPageMove : public TEditChange {
public:
    // The page now at `to` stood at `from`.
    TPageMove(TPalettePage::TId page, int from, int to) : FPage(page), FFrom(from), FTo(to) {}

    bool Flip(TPaletteDocument& document) override;
    std::size_t Bytes() const override { return sizeof(*this); }
    TEditFocus Focus(std::vector<int>& scratch) const override;

private:
    TPalettePage::TId FPage;
    int FFrom;
    int FTo;
};

}  // namespace varnel
