#include "settings/settingsstore.h"

namespace varnel {

namespace {
class TMemoryStorage final : public TSettingsStorage {
public:
    void Restore(TSettingsValues& values) override { if (FHas) values = FValues; }
    bool Save(const TSettingsValues& values, std::string&) override { FValues = values; FHas = true; return true; }
private:
    TSettingsValues FValues;
    bool FHas = false;
};
}  // namespace

std::unique_ptr<TSettingsStorage> ChooseSettingsStorage(const std::string&)
{
    return std::make_unique<TMemoryStorage>();
}

}  // namespace varnel
