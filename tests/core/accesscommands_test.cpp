// The contrast and colour-vision commands of the main form: which colours they take, when
// they can run, and what they write and show.
#include <gtest/gtest.h>

#include <variant>

#include "app/accesstexts.h"
#include "app/contrasttablelogic.h"
#include "app/pagecheck.h"
#include "color/colortext.h"
#include "language/messages.h"
#include "support/appfixture.h"
#include "support/recordingaccessview.h"

namespace varnel {
namespace {

using test::TAppFixture;

// ParseColorText returns a variant, so std::get throws for a text that is no colour. A mistyped
// literal therefore fails the test instead of running it with some other colour.
TColor C(std::string_view text)
{
    return std::get<TColor>(ParseColorText(text));
}

class AccessCommandsTest : public TAppFixture {
protected:
    test::TRecordingAccessView Access;
    // The base set-up comes first because Form is used right after it. The view is attached before
    // the test body runs, so what the commands show lands in Access.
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
    // Plays the user while the table is open. It runs inside Execute, so the labels are gathered
    // in seen, which outlives the command and can be compared afterwards.
    Access.TableEdit = [&seen](TContrastTableLogic& table) {
        for (int i = 0; i < table.Grid().Size(); ++i) seen.push_back(table.Label(i));
    };
    Select({2});  // one selected colour is no selection to compare: the whole page
    Form->Execute(TCommandId::acToolContrastTable);
    EXPECT_EQ(seen, (std::vector<std::string>{"#000000", "#777777", "#FFFFFF"}));
    // The callback only appends. Without this the second comparison would see five labels instead
    // of two.
    seen.clear();
    Select({0, 2});
    Form->Execute(TCommandId::acToolContrastTable);
    EXPECT_EQ(seen, (std::vector<std::string>{"#000000", "#FFFFFF"}));
}

// Each cell tells the level its colour shows: ratios from WebAIM's published pairs on white.
TEST_F(AccessCommandsTest, ContrastTableCellsSayTheirLevel)
{
    AddColors({C("#fff"), C("#000"), C("#595959"), C("#767676"), C("#949494"), C("#aaa")});
    std::vector<std::string> korean;
    Access.TableEdit = [&korean](TContrastTableLogic& table) {
        for (int row = 0; row < table.Grid().Size(); ++row) korean.push_back(table.CellText(row, 0));
    };
    Form->Execute(TCommandId::acToolContrastTable);
    EXPECT_EQ(korean, (std::vector<std::string>{"1.00, 미달", "21.00, AAA", "7.00, AAA", "4.54, AA", "3.03, 큰 글자만",
                                                "2.32, 미달"}));

    const TMessages english = EnglishMessages();
    EXPECT_EQ(ContrastCellText(english, 4.54), "4.54, AA");
    EXPECT_EQ(ContrastCellText(english, 3.0), "3.00, large text only");
    // The level follows the ratio itself, not its rounded figure (WCAG: no rounding up).
    EXPECT_EQ(ContrastCellText(english, 6.996), "7.00, AA");
    EXPECT_EQ(ContrastCellText(english, 2.999), "3.00, Fail");
}

TEST_F(AccessCommandsTest, ContrastTableExportsWriteWholeFilesAndReportFailures)
{
    // Both names mean something to the program that opens the export: a leading equals sign starts
    // a formula in a spreadsheet, and the tags of the next one are markup in a browser.
    Form->AddColorItem("=HYPERLINK(\"x\")", C("#000"), false);
    Form->AddColorItem("<i>white</i>", C("#fff"), false);
    Form->ActivePage()->SetCaption("swatches.aco");  // named after the file it came from
    test::TTempDir dir;
    Access.TableEdit = [&](TContrastTableLogic& table) {
        // One answer per save dialog, taken in order, so the list has to match the four exports
        // below: two good paths, a cancelled dialog, and a path in a folder that does not exist.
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
    // The proposed name keeps the stem of the page caption and swaps its ending: swatches.aco
    // becomes swatches.csv.
    EXPECT_EQ(Platform.SaveDialogs[1].FileName, "swatches.csv");
    // Only the failed write is reported. The cancelled dialog also returns false, but it is the
    // user's choice and no error.
    EXPECT_EQ(Platform.Errors.size(), 1u);

    const std::string html = test::ReadFileBytes(dir.File("t.html"));
    EXPECT_NE(html.find("&lt;i&gt;white&lt;/i&gt;"), std::string::npos);
    // This holds for the whole file, so the exporter's own markup may not use this tag either.
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    // Black on white gives the largest contrast ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NE(html.find("21.00"), std::string::npos);
    const std::string csv = test::ReadFileBytes(dir.File("t.csv"));
    // Three rules in one cell: an apostrophe in front keeps the text from being read as a formula,
    // inner quotes are doubled, and the whole field is quoted. The colour value follows the name.
    EXPECT_NE(csv.find("\"'=HYPERLINK(\"\"x\"\") #000000\""), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n"), std::string::npos);
}

TEST_F(AccessCommandsTest, SimulationsAreOneRadioGroupAndLeaveTheColoursAlone)
{
    AddColors({C("#ff0000"), C("#00ff00")});
    Form->Document().SetChanged(false);
    EXPECT_TRUE(Form->IsChecked(TCommandId::acViewSimulateOff));
    EXPECT_TRUE(Form->SimulationStatus().empty());

    Form->Execute(TCommandId::acViewSimulateDeutan);
    EXPECT_EQ(Form->Simulation().Deficiency(), TVisionDeficiency::Deutan);
    EXPECT_TRUE(Form->IsChecked(TCommandId::acViewSimulateDeutan));
    EXPECT_FALSE(Form->IsChecked(TCommandId::acViewSimulateOff));
    EXPECT_FALSE(Form->IsChecked(TCommandId::acViewSimulateProtan));
    EXPECT_EQ(Access.SimulationRedraws, 1);
    const std::string status = Form->SimulationStatus();
    EXPECT_NE(status.find(Form->Messages().msgDeuteranopia), std::string::npos) << status;
    EXPECT_NE(status.find("100%"), std::string::npos) << status;
    // Only what is drawn changes.
    EXPECT_EQ(Active().Item(0).Color, C("#ff0000"));
    EXPECT_FALSE(Form->Document().Changed());

    Form->Execute(TCommandId::acViewSimulateOff);
    EXPECT_FALSE(Form->Simulation().Active());
    EXPECT_TRUE(Form->SimulationStatus().empty());
}

TEST_F(AccessCommandsTest, SeverityIsAskedForAndKeptAcrossDeficiencies)
{
    // A deficiency has to be chosen first, because the status text checked below is empty while
    // the simulation is off.
    Form->Execute(TCommandId::acViewSimulateProtan);
    // One answer for each of the four severity commands below, in order. A percentage and a
    // fraction are both understood: 60% gives 0.6 and 0.25 stays 0.25.
    Platform.InputAnswers = {std::string("60%"), std::string("1.5"), std::nullopt, std::string("0.25")};
    Form->Execute(TCommandId::acViewSimulateSeverity);
    EXPECT_DOUBLE_EQ(Form->Simulation().Severity(), 0.6);
    EXPECT_NE(Platform.Inputs.back().find("100%"), std::string::npos);  // it offers the current one
    EXPECT_NE(Form->SimulationStatus().find("60%"), std::string::npos);

    // Counted beforehand so that the refusal must add exactly one box, however many were shown
    // earlier.
    const std::size_t boxes = Platform.Boxes.size();
    Form->Execute(TCommandId::acViewSimulateSeverity);  // 1.5: refused with the reason
    EXPECT_EQ(Platform.Boxes.size(), boxes + 1);
    EXPECT_DOUBLE_EQ(Form->Simulation().Severity(), 0.6);
    Form->Execute(TCommandId::acViewSimulateSeverity);  // cancelled
    EXPECT_DOUBLE_EQ(Form->Simulation().Severity(), 0.6);

    Form->Execute(TCommandId::acViewSimulateTritan);
    EXPECT_DOUBLE_EQ(Form->Simulation().Severity(), 0.6);
    Form->Execute(TCommandId::acViewSimulateSeverity);
    EXPECT_DOUBLE_EQ(Form->Simulation().Severity(), 0.25);
    EXPECT_EQ(Form->Simulation().Deficiency(), TVisionDeficiency::Tritan);
}

TEST_F(AccessCommandsTest, PageCheckListsPairsPerDeficiencyAndSelectsOne)
{
    // Red and an olive of about its lightness fall together for red-green deficiencies; the
    // two blues are close to begin with, so they are no new confusion; white stands apart.
    AddColors({C("#d62728"), C("#7f7f00"), C("#0000ff"), C("#0000fa"), C("#ffffff")});
    EXPECT_TRUE(Form->IsEnabled(TCommandId::acToolCheckPage));
    // White is selected so that the pair found selected at the end can only have come from
    // SelectRow. The check still covers the whole page, not this selection.
    Select({4});
    Access.CheckEdit = [&](TPageCheckLogic& check) {
        EXPECT_DOUBLE_EQ(check.Threshold(), 0.04);
        // Has to come before the loop, which reads the rows as they stand for the new threshold.
        check.SetThreshold(0.08);
        bool deutan = false;
        int deutanRow = -1;
        for (int i = 0; i < static_cast<int>(check.Rows().size()); ++i) {
            const TPageCheckRow& row = check.Rows()[static_cast<std::size_t>(i)];
            // Together these two bounds define a row: the pair is closer than the threshold as
            // simulated, but was at least that far apart as drawn.
            EXPECT_LT(row.DeltaE, 0.08);
            EXPECT_GE(row.OriginalDeltaE, 0.08);
            EXPECT_FALSE(row.First == 2 && row.Second == 3);  // the blues were close already
            // The pair is looked for with the lower page index first.
            if (row.Deficiency == TVisionDeficiency::Deutan && row.First == 0 && row.Second == 1) {
                deutan = true;
                deutanRow = i;
            }
        }
        EXPECT_TRUE(deutan);
        check.SelectRow(deutanRow);
        check.SelectRow(99);     // no such row: nothing
        check.SetThreshold(-1);  // below the least: the least
        EXPECT_DOUBLE_EQ(check.Threshold(), TPageCheckLogic::kMinThreshold);
    };
    Form->Execute(TCommandId::acToolCheckPage);
    EXPECT_EQ(Access.ChecksShown, 1);
    // The selection made by the row outlasts both the call with an unknown row and the later
    // change of threshold.
    EXPECT_EQ(Active().SelectedIndexes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Active().FocusedIndex(), 0);
    // The pair reaches the contrast panel as a selection of two does.
    EXPECT_EQ(Form->Contrast().Color(TContrastSlot::Foreground), C("#d62728"));
    EXPECT_EQ(Form->Contrast().Color(TContrastSlot::Background), C("#7f7f00"));
}

}  // namespace
}  // namespace varnel
