#pragma once

#include "palette/palettepage.h"

namespace varnel {

class TMainForm;

// The edit history: the undo record of the last deletion and the last copy or cut.
// (Placeholder: records nothing yet.)
class THistory {
public:
    explicit THistory(TMainForm& form) : FForm(form) {}
    bool CanUndo() { return false; }
    bool CanPaste() { return false; }
    void Forget(TPalettePage::TId) {}

private:
    [[maybe_unused]] TMainForm& FForm;
};

}  // namespace varnel
