// The GIMP palette file that colours dragged out to a file manager are offered as.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/dragfile.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

TEST(DragFileName, IsASafeNameOfTheFolderItIsWrittenTo)
{
    struct TCase {
        std::string Page;
        std::string File;
    };
    const TCase cases[] = {
        {"Warm tones", "Warm tones.gpl"},
        {"팔레트 1", "팔레트 1.gpl"},
        {"../../etc/passwd", "colours.._.._etc_passwd.gpl"},  // never a path out of the folder
        {"a\nb\tc", "a_b_c.gpl"},
        {".hidden", "colours.hidden.gpl"},
        {"", "colours.gpl"},
        // A page named after the file it came from keeps one ending, whatever its case.
        {"palette.gpl", "palette.gpl"},
        {"Web.GPL", "Web.GPL"},
        {"tones.aco", "tones.aco.gpl"},
        // Cut before the limit of a file name, and never inside a character.
        {std::string(199, 'x') + "가나", std::string(199, 'x') + ".gpl"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Page);
        EXPECT_EQ(DragFileName(c.Page), c.File);
    }
}

class DragFiles : public TAppFixture {};

TEST_F(DragFiles, HoldTheSelectedColoursWithTheirNamesAndGoWithTheProgram)
{
    Form->AddColorItem("Sky", RGB(18, 164, 231), false);
    Form->AddColorItem("Ink", RGB(0, 0, 0), false);
    Form->AddColorItem("Rose", RGB(250, 10, 20), false);
    Select({0, 2});
    Active().SetCaption("Picked");
    std::string path;
    {
        TDragFiles files;
        path = files.Write(Active());
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(std::filesystem::path(path).filename(), "Picked.gpl");
        EXPECT_EQ(std::filesystem::status(std::filesystem::path(path).parent_path()).permissions() &
                      std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
        EXPECT_EQ(ReadFileBytes(path),
                  "GIMP Palette\nName: Picked\nColumns: 0\n#\n 18 164 231\tSky\n250  10  20\tRose\n");
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).parent_path()));
}

}  // namespace
}  // namespace varnel::test
