// Replays the kept inputs of the fuzz targets of the other programs' palette files with the
// property those targets check: what is read survives the format's own writer and a re-read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../fuzz/palettefile_check.h"
#include "formats/officexml.h"
#include "formats/pixelartpalettes.h"
#include "formats/zippalettes.h"
#include "support/appfixture.h"

namespace varnel::test {
namespace {

TEST(FuzzCorpus, OtherProgramsPaletteFilesSurviveTheirWriters)
{
    using fuzz::THolds;
    const struct {
        const char* Target;
        TPaletteFileReader Read;
        TPaletteFileWriter Write;
        THolds Holds;
        bool EveryGroup;
    } targets[] = {
        {"libreofficecolors_fuzz", &ReadLibreOfficeColors, &WriteLibreOfficeColors, THolds::Names, false},
        {"scribusswatches_fuzz", &ReadScribusSwatches, &WriteScribusSwatches, THolds::Sources, false},
        {"jascpalette_fuzz", &ReadJascPalette, &WriteJascPalette, THolds::Colors, false},
        {"riffpalette_fuzz", &ReadRiffPalette, &WriteRiffPalette, THolds::Colors, false},
        {"paintnetpalette_fuzz", &ReadPaintNetPalette, &WritePaintNetPalette, THolds::Colors, false},
        {"hexlist_fuzz", &ReadHexList, &WriteHexList, THolds::Colors, false},
        {"kritapalette_fuzz", &ReadKritaPalette, &WriteKritaPalette, THolds::Sources, true},
        {"swatchbook_fuzz", &ReadSwatchBook, &WriteSwatchBook, THolds::Sources, true},
    };
    for (const auto& t : targets) {
        const std::filesystem::path folder = std::filesystem::path(VARNEL_SOURCE_DIR) / "fuzz" / "corpus" / t.Target;
        int inputs = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            SCOPED_TRACE(entry.path().string());
            ++inputs;
            EXPECT_TRUE(
                fuzz::RoundTripHolds(ReadFileBytes(entry.path().string()), t.Read, t.Write, t.Holds, t.EveryGroup));
        }
        EXPECT_GT(inputs, 0) << t.Target << " keeps no corpus";
    }
}

}  // namespace
}  // namespace varnel::test
