// The format table as the commands and the command line read it.
#include "app/exchangeformats.h"

#include <gtest/gtest.h>

#include "app/importexport.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

TEST(ExchangeFormats, AreFoundByTheExtensionOfTheFileNameIgnoringCase)
{
    const struct {
        const char* Path;
        const char* Extension;  // null: no format
    } cases[] = {
        {"/home/u/Warm Tones.ACO", ".aco"},
        {"palette.Gpl", ".gpl"},
        {"site.tar.css", ".css"},
        {"HTML.xml", ".xml"},
        {"/tmp/swatches.aco/readme", nullptr},  // the dot is the folder's
        {"palette.acox", nullptr},
        {"palette", nullptr},
        {"palette.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const TExchangeFormat* format = FindExchangeFormat(c.Path);
        if (!c.Extension) {
            EXPECT_EQ(format, nullptr);
            continue;
        }
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->Extension, c.Extension);
    }
}

class ExchangeFormatRoundTrip : public TAppFixture {
protected:
    TTempDir Dir;

    void RemoveEveryPage()
    {
        while (Form->Document().PageCount() > 0) Form->Document().RemovePage(0);
    }
};

// Each row's reader must read what the same row's writer wrote: a row that pairs one
// format's reader with another's writer, or writes a page it was not given, fails here.
TEST_F(ExchangeFormatRoundTrip, EveryFormatReadsBackWhatItWrites)
{
    const std::vector<TColor> colors = {RGB(255, 128, 0), RGB(0, 128, 255), RGB(0, 0, 0), RGB(18, 52, 86)};
    for (const TExchangeFormat& format : ExchangeFormats()) {
        if (!format.Import || !format.Write) continue;
        SCOPED_TRACE(std::string(format.Extension));
        RemoveEveryPage();
        Form->AddPalettePage("Other", clNone);  // not written by a one-palette format
        Form->AddColorItem("Decoy", RGB(9, 9, 9), false);
        Form->AddPalettePage("Warm", clNone);
        for (TColor c : colors) Form->AddColorItem("", c, false);
        const std::string path = Dir.File("round" + std::string(format.Extension));
        WriteFileBytes(path, format.Write(*Form, &Active()));

        RemoveEveryPage();
        std::string error;
        ASSERT_EQ(format.Import(*Form, path, "Read", error), TImportResult::Read) << error;
        const TPaletteDocument& document = Form->Document();
        const TPalettePage& warm = document.Page(document.PageCount() - 1);
        ASSERT_GE(warm.Count(), static_cast<int>(colors.size()));  // a colour table pads to 256
        for (std::size_t i = 0; i < colors.size(); ++i) EXPECT_EQ(warm.Item(static_cast<int>(i)).Color, colors[i]) << i;
        const bool everyPage = format.Holds == TFormatHolds::EveryPalette;
        EXPECT_EQ(document.PageCount(), everyPage ? 2 : 1);
        if (everyPage) {
            EXPECT_EQ(document.Page(0).Item(0).Name, "Decoy");
        }
    }
}

}  // namespace
}  // namespace varnel::test
