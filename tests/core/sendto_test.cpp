#include "app/sendto.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/appfixture.h"
#include "support/clirun.h"

namespace varnel::test {
namespace {

namespace fs = std::filesystem;

TEST(SendTo, PageNamesBecomeFileNamesThatStayInTheFolder)
{
    std::string longKorean;
    for (int i = 0; i < 100; ++i) longKorean += "한";
    struct TCase {
        std::string Page;
        std::string Stem;
    } cases[] = {
        {"Web / Print", "Web _ Print"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {".hidden", "hidden"},
        {"red\x1b[31m\n", "red_[31m_"},
        {"tab\there\x7f", "tab_here_"},
        {"", "Palette"},
        {" . ", "Palette"},
        {"하늘 팔레트", "하늘 팔레트"},
        // 300 bytes cut to 200 on a character boundary: 66 whole three-byte characters.
        {longKorean, longKorean.substr(0, 198)},
    };
    for (const TCase& c : cases) EXPECT_EQ(SafeFileStem(c.Page), c.Stem) << c.Page;
}

TEST(SendTo, BaseFoldersFallBackToHomeWhenUnsetOrNotAbsolute)
{
    struct TCase {
        const char* Config;
        const char* Data;
        std::string WantConfig;
        std::string WantData;
    } cases[] = {
        {nullptr, nullptr, "/home/u/.config", "/home/u/.local/share"},
        {"", "", "/home/u/.config", "/home/u/.local/share"},
        {"relative/cfg", "data", "/home/u/.config", "/home/u/.local/share"},
        {"/x/cfg", "/x/data", "/x/cfg", "/x/data"},
    };
    for (const TCase& c : cases) {
        const TUserFolders folders = UserFoldersOf("/home/u", c.Config, c.Data);
        EXPECT_EQ(folders.Config, c.WantConfig);
        EXPECT_EQ(folders.Data, c.WantData);
    }
}

TEST(SendTo, EachProgramHasItsOwnFolderAndGimpThreeOnlyWhereItIsInstalled)
{
    TTempDir dir;
    const TUserFolders folders{dir.File("cfg"), dir.File("data")};
    const auto folderOf = [&](std::string_view key) { return SendFolders(*FindSendTarget(key), folders); };
    EXPECT_EQ(folderOf("gimp"), std::vector<std::string>{dir.File("cfg") + "/GIMP/2.10/palettes"});
    EXPECT_EQ(folderOf("inkscape"), std::vector<std::string>{dir.File("cfg") + "/inkscape/palettes"});
    EXPECT_EQ(folderOf("krita"), std::vector<std::string>{dir.File("data") + "/krita/palettes"});
    EXPECT_EQ(folderOf("scribus"), std::vector<std::string>{dir.File("data") + "/scribus/swatches"});
    EXPECT_EQ(folderOf("libreoffice"), std::vector<std::string>{dir.File("cfg") + "/libreoffice/4/user/config"});
    EXPECT_EQ(FindSendTarget("photoshop"), nullptr);

    fs::create_directories(dir.File("cfg") + "/GIMP/3.0");
    EXPECT_EQ(folderOf("gimp"), (std::vector<std::string>{dir.File("cfg") + "/GIMP/2.10/palettes",
                                                          dir.File("cfg") + "/GIMP/3.0/palettes"}));
}

TEST(SendTo, AFreeNameNeverTouchesAFileOrALinkThatIsThere)
{
    TTempDir dir;
    const std::string folder = dir.File("a/b");
    std::string error;
    const auto first = ReserveFreeFile(folder, "P", ".gpl", error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(*first, folder + "/P.gpl");
    WriteFileBytes(*first, "mine");

    // A dangling link at the next name: taking it would write wherever it points.
    ASSERT_EQ(::symlink(dir.File("target").c_str(), (folder + "/P 2.gpl").c_str()), 0);
    const auto third = ReserveFreeFile(folder, "P", ".gpl", error);
    ASSERT_TRUE(third) << error;
    EXPECT_EQ(*third, folder + "/P 3.gpl");
    EXPECT_EQ(ReadFileBytes(*first), "mine");
    EXPECT_FALSE(fs::exists(dir.File("target")));

    // A file where the folder should be.
    WriteFileBytes(dir.File("file"), "x");
    EXPECT_FALSE(ReserveFreeFile(dir.File("file") + "/sub", "P", ".gpl", error));
    EXPECT_NE(error.find(dir.File("file")), std::string::npos) << error;
}

const std::string kTwoPages = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<Palette_Data>\n"
                              "  <Palete Name=\"Web/Print\" Color=\"FFFFFF\">\n"
                              "    <Color Name=\"Sky\" Color=\"87CEEB\"/>\n"
                              "  </Palete>\n"
                              "  <Palete Name=\"Web/Print\" Color=\"FFFFFF\">\n"
                              "    <Color Name=\"Ink\" Color=\"102030\"/>\n"
                              "  </Palete>\n"
                              "</Palette_Data>\n";

// The command line with a home folder of its own: the user's real folders are never touched.
class SendCli : public ::testing::Test {
protected:
    TTempDir Dir;
    std::string OldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    void SetUp() override
    {
        ::setenv("HOME", Dir.File("home").c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        ::setenv("XDG_DATA_HOME", Dir.File("data").c_str(), 1);
        WriteFileBytes(Dir.File("two.xml"), kTwoPages);
    }
    void TearDown() override
    {
        ::setenv("HOME", OldHome.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
    }
};

TEST_F(SendCli, WritesEveryPageUnderAFreeNameAndPrintsEachPath)
{
    const std::string folder = Dir.File("home") + "/.config/GIMP/2.10/palettes";
    fs::create_directories(folder);
    WriteFileBytes(folder + "/Web_Print.gpl", "the user's own");

    const TRun run = RunCli(Dir, {"send", "--to", "gimp", Dir.File("two.xml")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, folder + "/Web_Print 2.gpl\n" + folder + "/Web_Print 3.gpl\n");
    EXPECT_EQ(ReadFileBytes(folder + "/Web_Print.gpl"), "the user's own");

    const TRun second = RunCli(Dir, {"list", folder + "/Web_Print 3.gpl"});
    EXPECT_EQ(second.Out, "0\t0\t102030\tInk\n");
}

TEST_F(SendCli, OnePageGoesInEachProgramsOwnFormat)
{
    struct TCase {
        std::string To;
        std::string Path;
    } cases[] = {
        {"inkscape", Dir.File("home") + "/.config/inkscape/palettes/Web_Print.gpl"},
        {"krita", Dir.File("data") + "/krita/palettes/Web_Print.kpl"},
        {"scribus", Dir.File("data") + "/scribus/swatches/Web_Print.xml"},
        {"libreoffice", Dir.File("home") + "/.config/libreoffice/4/user/config/Web_Print.soc"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunCli(Dir, {"send", "--page", "1", "--to", c.To, Dir.File("two.xml")});
        ASSERT_EQ(run.Status, 0) << c.To << run.Err;
        EXPECT_EQ(run.Out, c.Path + "\n");
        const TRun back = RunCli(Dir, {"list", c.Path});
        EXPECT_EQ(back.Out, "0\t0\t102030\tInk\n") << c.To << back.Err;
    }
}

TEST_F(SendCli, BadRequestsWriteNothing)
{
    struct TCase {
        std::vector<std::string> Args;
        int Status;
        std::string Says;
    } cases[] = {
        {{"send", Dir.File("two.xml")}, 2, "send needs --to"},
        {{"send", "--to", "photoshop", Dir.File("two.xml")}, 2, "no program named 'photoshop'"},
        {{"send", "--to", "gimp", "--page", "-1", Dir.File("two.xml")}, 2, "--page takes a palette index"},
        {{"send", "--to", "gimp", "--page", "2", Dir.File("two.xml")}, 1, "has no palette 2 (it holds 2)"},
        {{"send", "--to", "gimp", Dir.File("missing.xml")}, 1, "missing.xml"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunCli(Dir, c.Args);
        EXPECT_EQ(run.Status, c.Status) << c.Says << run.Err;
        EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_FALSE(fs::exists(Dir.File("home")));
}

}  // namespace
}  // namespace varnel::test
