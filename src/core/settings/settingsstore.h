#pragma once

#include <memory>
#include <string>

#include "settings/settingsstorage.h"

namespace varnel {

// The portable INI file beside the program when it exists at start, else the per-user file.
// (Placeholder: keeps values in memory only.)
std::unique_ptr<TSettingsStorage> ChooseSettingsStorage(const std::string& programFolder);

}  // namespace varnel
