/*
 * These tests drive the choice of report columns at two levels. Through the form, a column command
 * toggles its column, the view is notified, and the choice is kept as comma-separated words that a
 * restarted form reads back. Below that, WithReportColumn and ReportColumnShown are called
 * directly on setting texts, with no form involved.
 */
#include <gtest/gtest.h>

#include "app/reportcolumns.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

using C = TCommandId;

const TReportColumn& Column(C command)
{
    // The result is dereferenced without a check, so pass only commands that belong to a report
    // column.
    return *ReportColumnOfCommand(command);
}

class ReportColumnsTest : public TAppFixture {};

TEST_F(ReportColumnsTest, ColumnCommandsToggleAndAreRemembered)
{
    for (const TReportColumn& column : ReportColumns()) EXPECT_FALSE(Form->IsChecked(column.Command)) << column.Key;
    const int notices = View.ReportColumnChanges;

    // Chosen in any order, kept in the order the columns stand.
    EXPECT_TRUE(Form->Execute(C::acViewColumnName));
    EXPECT_TRUE(Form->Execute(C::acViewColumnOklch));
    EXPECT_TRUE(Form->Execute(C::acViewColumnHsl));
    EXPECT_EQ(Form->Settings().ReportColumns, "hsl,oklch,name");
    EXPECT_TRUE(Form->Execute(C::acViewColumnOklch));
    EXPECT_EQ(Form->Settings().ReportColumns, "hsl,name");
    // Four toggles give four notices; hiding oklch again counts like showing it.
    EXPECT_EQ(View.ReportColumnChanges, notices + 4);
    EXPECT_TRUE(Form->IsChecked(C::acViewColumnName));
    EXPECT_FALSE(Form->IsChecked(C::acViewColumnOklch));

    // The choice is a stored value: the next run starts with it.
    ASSERT_TRUE(Form->FormCloseQuery());
    Form->FormClose();
    const TSettingsValues stored = Storage->Stored;
    Start(&stored);
    EXPECT_TRUE(Form->IsChecked(C::acViewColumnHsl));
    EXPECT_TRUE(Form->IsChecked(C::acViewColumnName));
    EXPECT_FALSE(Form->IsChecked(C::acViewColumnCmyk));
}

TEST(ReportColumnSetting, ReadsLooselyAndKeepsWordsOfLaterVersions)
{
    struct TCase {
        const char* Setting;
        C Toggled;
        bool Shown;
        const char* Want;
    };
    // " OKLCH , ,hsv" plus hsl gives "hsl,hsv,oklch": words are trimmed and lower-cased, blanks
    // dropped and columns put in their standing order. The unknown word "future" is kept, after
    // the known ones.
    const TCase cases[] = {
        {"", C::acViewColumnLab, true, "lab"},
        {" OKLCH , ,hsv", C::acViewColumnHsl, true, "hsl,hsv,oklch"},
        {"oklch,future,name", C::acViewColumnCmyk, true, "cmyk,oklch,name,future"},
        {"oklch,future", C::acViewColumnOklch, false, "future"},
        {"lab,lab", C::acViewColumnLab, true, "lab"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(WithReportColumn(c.Setting, Column(c.Toggled), c.Shown), c.Want) << c.Setting;
    EXPECT_TRUE(ReportColumnShown(" OKLCH ,x", Column(C::acViewColumnOklch)));
    EXPECT_FALSE(ReportColumnShown("oklchx,hsl", Column(C::acViewColumnOklch)));
}

}  // namespace
}  // namespace varnel::test
