#pragma once

#include <string>

#include "settings/settingsvalues.h"

namespace varnel {

// Where the stored values and the window placement live between runs.
class TSettingsStorage {
public:
    virtual ~TSettingsStorage() = default;
    // Reads every value; a missing or unreadable one keeps what `values` holds (its default).
    virtual void Restore(TSettingsValues& values) = 0;
    // Writes "FormVersion", the placement, then the stored values. On failure returns false
    // and puts the file system's message in `error`.
    virtual bool Save(const TSettingsValues& values, std::string& error) = 0;
};

}  // namespace varnel
