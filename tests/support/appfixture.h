#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "settings/settingsstorage.h"
#include "support/recordingview.h"
#include "support/scriptedplatform.h"

namespace varnel::test {

// Settings kept in memory, so a test can look at what was saved and start again from it.
class TMemorySettings : public TSettingsStorage {
public:
    TSettingsValues Stored;
    bool HasStored = false;
    int Saves = 0;
    bool FailSave = false;

    void Restore(TSettingsValues& values) override
    {
        if (HasStored) values = Stored;
    }
    bool Save(const TSettingsValues& values, std::string& error) override
    {
        ++Saves;
        if (FailSave) {
            error = "disk full";
            return false;
        }
        Stored = values;
        HasStored = true;
        return true;
    }
};

// A temporary folder removed when the test ends.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    const std::filesystem::path& Path() const { return FPath; }
    std::string File(const std::string& name) const { return (FPath / name).string(); }

private:
    std::filesystem::path FPath;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// The main window's logic over a scripted platform and a recording view, started as the
// program starts it (create, show, first activation), with settings kept in memory.
class TAppFixture : public ::testing::Test {
protected:
    TScriptedPlatform Platform;
    TRecordingView View;
    TMemorySettings* Storage = nullptr;  // owned by Form
    std::unique_ptr<TMainForm> Form;

    void SetUp() override { Start(); }
    // Creates the form; `prepare` may change the stored settings before the first show.
    void Start(const TSettingsValues* stored = nullptr);
    TPalettePage& Active() { return *Form->ActivePage(); }
    // Appends colours to the active page through the ordinary add path.
    void AddColors(std::initializer_list<TColor> colors);
    void Select(std::initializer_list<int> indexes);
};

}  // namespace varnel::test
