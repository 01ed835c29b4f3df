/*
 * Starts the main form for tests over a scripted platform and a recording view, and supplies
 * temporary folders and whole-file reading and writing in binary. Start can be called again within
 * a test to begin anew with given settings.
 */
#include "support/appfixture.h"

#include <fstream>
#include <random>
#include <sstream>

namespace varnel::test {

TTempDir::TTempDir()
{
    std::random_device rd;
    FPath = std::filesystem::temp_directory_path() / ("varnel-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(FPath);
}

TTempDir::~TTempDir()
{
    // The error_code form of remove_all reports failure without a filesystem exception, which must
    // not leave a destructor.
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TAppFixture::Start(const TSettingsValues* stored)
{
    // The old form goes first, and with it the settings object that Storage pointed to.
    Form.reset();
    auto storage = std::make_unique<TMemorySettings>();
    if (stored) {
        storage->Stored = *stored;
        storage->HasStored = true;
    }
    // The pointer is taken before the move, which leaves `storage` empty.
    Storage = storage.get();
    Form = std::make_unique<TMainForm>(Platform, View);
    Form->FormCreate(std::move(storage));
    Form->FormShow();
    Form->FormActivate();
}

void TAppFixture::AddColors(std::initializer_list<TColor> colors)
{
    for (TColor c : colors) Form->AddColorItem("", c, false);
}

void TAppFixture::Select(std::initializer_list<int> indexes)
{
    TPalettePage& page = Active();
    page.ClearSelection();
    for (int i : indexes) page.SetSelected(i, true);
}

}  // namespace varnel::test
