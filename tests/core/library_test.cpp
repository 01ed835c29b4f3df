#include "app/library.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/appfixture.h"
#include "support/clirun.h"

namespace varnel::test {
namespace {

namespace fs = std::filesystem;

const std::string kGimp = "GIMP Palette\nName: Warm\nColumns: 2\n#\n255 0 0 Red\n255 128 0\n";
const std::string kSoc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<office:color-table xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">\n"
                         "<draw:color draw:name=\"Ink\" draw:color=\"#102030\"/>\n"
                         "</office:color-table>\n";

// A machine of its own: installed palettes under a data folder, the user's under a home.
class LibraryCli : public ::testing::Test {
protected:
    TTempDir Dir;
    std::string OldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    void SetUp() override
    {
        ::setenv("HOME", Dir.File("home").c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        ::setenv("XDG_DATA_DIRS", ("relative:" + Dir.File("share")).c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("HOME", OldHome.c_str(), 1);
        ::unsetenv("XDG_DATA_DIRS");
    }
    std::string Put(const std::string& path, const std::string& bytes)
    {
        fs::create_directories(fs::path(Dir.File(path)).parent_path());
        WriteFileBytes(Dir.File(path), bytes);
        return Dir.File(path);
    }
};

TEST_F(LibraryCli, ListsInstalledAndUserPalettesAndPassesOverWhatCannotBeRead)
{
    const std::string warm = Put("share/gimp/2.0/palettes/Warm.gpl", kGimp);
    const std::string ink = Put("home/.config/libreoffice/4/user/config/ink.soc", kSoc);
    Put("share/krita/palettes/broken.kpl", std::string("PK\x03\x04\x14\0\0\0", 8) + "cut short");  // damaged
    Put("share/gimp/2.0/palettes/notes.txt", "nothing of colours\n");
    Put("home/.config/libreoffice/4/user/config/registrymodifications.xcu", "<oor:items/>\n");
    const std::string folder = Dir.File("share/inkscape/palettes");
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder + "/pipe.gpl").c_str(), 0600), 0);  // would block whoever opens it
    fs::create_directory_symlink(folder, folder + "/loop");        // a link back to itself
    fs::create_directories(folder + "/locked");
    Put("share/inkscape/palettes/locked/hidden.gpl", kGimp);
    ::chmod((folder + "/locked").c_str(), 0);

    const TRun run = RunCli(Dir, {"library"});
    ::chmod((folder + "/locked").c_str(), 0700);
    ASSERT_EQ(run.Status, 0) << run.Err;
    // LibreOffice's own palettes are in one place whatever the data folders say; this machine's
    // are left out.
    std::string listed;
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);)
        if (line.find("\t/usr/lib/libreoffice/") == std::string::npos) listed += line + "\n";
    std::string expected = "GIMP\tgpl\t2\tWarm\t" + warm + "\n";
    // Root reads a folder whatever its permissions say.
    if (::geteuid() == 0) expected += "Inkscape\tgpl\t2\tWarm\t" + folder + "/locked/hidden.gpl\n";
    expected += "LibreOffice\tsoc\t1\tink.soc\t" + ink + "\n";
    EXPECT_EQ(listed, expected);

    const TRun json = RunCli(Dir, {"library", "--json"});
    EXPECT_NE(json.Out.find("{\"program\":\"GIMP\",\"format\":\"gpl\",\"colours\":2,\"name\":\"Warm\",\"path\":\"" +
                            warm + "\"}\n"),
              std::string::npos)
        << json.Out;

    EXPECT_EQ(RunCli(Dir, {"library", "--bogus"}).Status, 2);
}

TEST_F(LibraryCli, SearchFindsColoursAcrossPalettesNearestFirst)
{
    const std::string warm = Put("share/gimp/2.0/palettes/Warm.gpl", kGimp);
    const std::string ink = Put("home/.config/libreoffice/4/user/config/ink.soc", kSoc);
    // Keeps this machine's own LibreOffice palettes out of the lines compared.
    const auto ours = [](const std::string& out) {
        std::string kept;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.find("\t/usr/lib/libreoffice/") == std::string::npos) kept += line + "\n";
        return kept;
    };
    // By Ottosson's OKLab matrices, #fe0000 is ΔE 0.00202 from #ff0000 and #ff8000 0.1552 away,
    // beyond the filter's reach of 0.05.
    const TRun near = RunCli(Dir, {"library", "--search", "near #fe0000"});
    ASSERT_EQ(near.Status, 0) << near.Err;
    EXPECT_EQ(ours(near.Out).substr(0, 7), "0.0020\t");
    EXPECT_NE(ours(near.Out).find("FF0000\tRed\tWarm\t" + warm + "\n"), std::string::npos) << near.Out;
    EXPECT_EQ(ours(near.Out).find("FF8000"), std::string::npos);

    const TRun name = RunCli(Dir, {"library", "--search", "INK"});
    EXPECT_EQ(ours(name.Out), "0.0000\t102030\tInk\tink.soc\t" + ink + "\n");
    const TRun hex = RunCli(Dir, {"library", "--search", "#ff", "--limit", "1"});
    EXPECT_EQ(hex.Out.find('\n'), hex.Out.size() - 1) << hex.Out;

    EXPECT_EQ(RunCli(Dir, {"library", "--search", " "}).Status, 2);
    EXPECT_EQ(RunCli(Dir, {"library", "--search", "red", "--limit", "0"}).Status, 2);
}

TEST(Library, DataFoldersAreTheAbsoluteEntriesOrTheDefaults)
{
    struct TCase {
        const char* Value;
        std::vector<std::string> Want;
    } cases[] = {
        {nullptr, {"/usr/local/share", "/usr/share"}},
        {"", {"/usr/local/share", "/usr/share"}},
        {"rel:/opt/share::/opt/share", {"/opt/share"}},
        {"/a:/b", {"/a", "/b"}},
    };
    for (const TCase& c : cases) {
        if (c.Value)
            ::setenv("XDG_DATA_DIRS", c.Value, 1);
        else
            ::unsetenv("XDG_DATA_DIRS");
        EXPECT_EQ(DataDirsFromEnvironment(), c.Want) << (c.Value ? c.Value : "(unset)");
    }
    ::unsetenv("XDG_DATA_DIRS");
}

}  // namespace
}  // namespace varnel::test
