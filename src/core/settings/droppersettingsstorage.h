#pragma once

#include <memory>

#include "settings/settingsstorage.h"

namespace varnel {

// The settings of a run without the main window (a pick from the command line): read as the
// program reads them, but a save writes only what the dropper changes, the zoom, so the
// window placement and the last file and page stay as the program stored them.
class TDropperSettingsStorage final : public TSettingsStorage {
public:
    explicit TDropperSettingsStorage(std::unique_ptr<TSettingsStorage> inner) : FInner(std::move(inner)) {}
    void Restore(TSettingsValues& values) override { FInner->Restore(values); }
    bool Save(const TSettingsValues& values, std::string& error) override
    {
        TSettingsValues stored;
        FInner->Restore(stored);
        stored.OptionZoomSize = values.OptionZoomSize;
        return FInner->Save(stored, error);
    }

private:
    std::unique_ptr<TSettingsStorage> FInner;
};

}  // namespace varnel
