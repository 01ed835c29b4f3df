// The contrast and colour-vision commands of the main form: which colours they take, when
// they can run, and what they write and show.
#include <gtest/gtest.h>

#include <variant>

#include "app/contrasttablelogic.h"
#include "color/colortext.h"
#include "support/appfixture.h"
#include "support/recordingaccessview.h"

namespace varnel {
namespace {

using test::TAppFixture;

TColor C(std::string_view text) { return std::get<TColor>(ParseColorText(text)); }

class AccessCommandsTest : public TAppFixture {
protected:
    test::TRecordingAccessView Access;
    void SetUp() override
    {
        TAppFixture::SetUp();
        Form->SetAccessView(&Access);
    }
};

TEST_F(AccessCommandsTest, ContrastTableTakesTheSelectionOrThePage)
{
    EXPECT_FALSE(Form->IsEnabled(TCommandId::acToolContrastTable));  // an empty page
    AddColors({C("#000"), C("#777"), C("#fff")});
    ASSERT_TRUE(Form->IsEnabled(TCommandId::acToolContrastTable));
    std::vector<std::string> seen;
    Access.TableEdit = [&seen](TContrastTableLogic& table) {
        for (int i = 0; i < table.Grid().Size(); ++i) seen.push_back(table.Label(i));
    };
    Select({2});  // one selected colour is no selection to compare: the whole page
    Form->Execute(TCommandId::acToolContrastTable);
    EXPECT_EQ(seen, (std::vector<std::string>{"#000000", "#777777", "#FFFFFF"}));
    seen.clear();
    Select({0, 2});
    Form->Execute(TCommandId::acToolContrastTable);
    EXPECT_EQ(seen, (std::vector<std::string>{"#000000", "#FFFFFF"}));
}

TEST_F(AccessCommandsTest, ContrastTableExportsWriteWholeFilesAndReportFailures)
{
    Form->AddColorItem("=HYPERLINK(\"x\")", C("#000"), false);
    Form->AddColorItem("<i>white</i>", C("#fff"), false);
    test::TTempDir dir;
    Access.TableEdit = [&](TContrastTableLogic& table) {
        Platform.SaveAnswers = {dir.File("t.html"), dir.File("t.csv"), std::nullopt, dir.File("no/such/dir/t.csv")};
        EXPECT_TRUE(table.ExportHtml());
        EXPECT_TRUE(table.ExportCsv());
        EXPECT_FALSE(table.ExportCsv());  // cancelled
        EXPECT_FALSE(table.ExportCsv());  // cannot be written
    };
    Form->Execute(TCommandId::acToolContrastTable);
    ASSERT_EQ(Platform.SaveDialogs.size(), 4u);
    EXPECT_EQ(Platform.SaveDialogs[0].DefaultExt, "html");
    EXPECT_EQ(Platform.SaveDialogs[1].DefaultExt, "csv");
    EXPECT_EQ(Platform.Errors.size(), 1u);

    const std::string html = test::ReadFileBytes(dir.File("t.html"));
    EXPECT_NE(html.find("&lt;i&gt;white&lt;/i&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    EXPECT_NE(html.find("21.00"), std::string::npos);
    const std::string csv = test::ReadFileBytes(dir.File("t.csv"));
    EXPECT_NE(csv.find("\"'=HYPERLINK(\"\"x\"\") #000000\""), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace varnel
