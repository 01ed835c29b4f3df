// Cutting a desktop portal's picture of the whole desktop into its outputs, each kept at its
// own device-pixel ratio.
#include <gtest/gtest.h>

#include "tools/desktoppicture.h"
#include "tools/dropperlogic.h"

namespace varnel {
namespace {

struct TCutCase {
    const char* Name;
    int PictureWidth;
    int PictureHeight;
    std::vector<TOutputPlace> Outputs;
    std::vector<TOutputCut> Cuts;
    bool SizeMatches;
};

TEST(DesktopPicture, CutsEachOutputAndSizesItInItsOwnDevicePixels)
{
    const TScreenRect left{0, 0, 800, 600};
    const TScreenRect right{800, 0, 800, 600};
    const TCutCase cases[] = {
        {"one output at 1", 800, 600, {{left, 1.0}}, {{{0, 0, 800, 600}, 800, 600}}, true},
        {"one output at 2", 1600, 1200, {{left, 2.0}}, {{{0, 0, 1600, 1200}, 1600, 1200}}, true},
        // Composed at 1 for an output of ratio 2: the output's picture is twice the part.
        {"one output at 2, picture at 1", 800, 600, {{left, 2.0}}, {{{0, 0, 800, 600}, 1600, 1200}}, true},
        {"one output at 1.5", 1200, 900, {{left, 1.5}}, {{{0, 0, 1200, 900}, 1200, 900}}, true},
        {"at 1 and 2, picture at 2",
         3200,
         1200,
         {{left, 1.0}, {right, 2.0}},
         {{{0, 0, 1600, 1200}, 800, 600}, {{1600, 0, 1600, 1200}, 1600, 1200}},
         true},
        {"at 1 and 2, picture at 1",
         1600,
         600,
         {{left, 1.0}, {right, 2.0}},
         {{{0, 0, 800, 600}, 800, 600}, {{800, 0, 800, 600}, 1600, 1200}},
         true},
        // The second output left of and above the first: the picture starts at the desktop's
        // top-left corner, not at (0, 0).
        {"negative coordinates and an offset",
         6400,
         2560,
         {{{0, 0, 1920, 1080}, 2.0}, {{-1280, -200, 1280, 1024}, 1.0}},
         {{{2560, 400, 3840, 2160}, 3840, 2160}, {{0, 0, 2560, 2048}, 1280, 1024}},
         true},
        {"one above the other, the lower one narrower",
         1600,
         1000,
         {{{0, 0, 1600, 600}, 1.0}, {{400, 600, 800, 400}, 2.0}},
         {{{0, 0, 1600, 600}, 1600, 600}, {{400, 600, 800, 400}, 1600, 800}},
         true},
        // 1366 x 1.5 is 2049, 768 x 1.5 is 1152: a rounded width is still a match.
        {"a fractional scale", 2049, 1152, {{{0, 0, 1366, 768}, 1.5}}, {{{0, 0, 2049, 1152}, 2049, 1152}}, true},
        // The height says another scale than the width: cut at a scale each way, and say so.
        {"height does not match the width's scale",
         1600,
         1000,
         {{left, 1.0}, {right, 1.0}},
         {{{0, 0, 800, 1000}, 800, 600}, {{800, 0, 800, 1000}, 800, 600}},
         false},
        {"no picture", 0, 0, {{left, 1.0}}, {{{0, 0, 0, 0}, 800, 600}}, true},
        {"no outputs", 800, 600, {}, {}, true},
    };
    for (const TCutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDesktopPictureCuts cuts = CutDesktopPicture(c.PictureWidth, c.PictureHeight, c.Outputs);
        EXPECT_EQ(cuts.Outputs, c.Cuts);
        EXPECT_EQ(cuts.SizeMatches, c.SizeMatches);
    }
}

TEST(DesktopPicture, OutputsThatMeetShareNoColumnAndLoseNone)
{
    // Three outputs at a scale that rounds: their parts must tile the picture exactly.
    const std::vector<TOutputPlace> outputs{
        {{0, 0, 333, 200}, 1.0}, {{333, 0, 333, 200}, 1.0}, {{666, 0, 334, 200}, 1.0}};
    const TDesktopPictureCuts cuts = CutDesktopPicture(1250, 250, outputs);
    ASSERT_EQ(cuts.Outputs.size(), 3u);
    EXPECT_TRUE(cuts.SizeMatches);
    EXPECT_EQ(cuts.Outputs[0].Source.Left, 0);
    EXPECT_EQ(cuts.Outputs[0].Source.Right(), cuts.Outputs[1].Source.Left);
    EXPECT_EQ(cuts.Outputs[1].Source.Right(), cuts.Outputs[2].Source.Left);
    EXPECT_EQ(cuts.Outputs[2].Source.Right(), 1250);
}

// Columns of one pixel each in turn, every row its own shade: a column or row resampled
// from the wrong place shows.
TScreenImage Stripes(int width, int height)
{
    TScreenImage s;
    s.Width = width;
    s.Height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) s.Pixels.push_back(RGB(x & 0xFF, y & 0xFF, 7));
    return s;
}

TEST(DesktopPicture, AnOutputsPictureKeepsPixelsWholeAtItsOwnScale)
{
    const TScreenImage desktop = Stripes(8, 4);
    struct TCase {
        const char* Name;
        TOutputCut Cut;
        // For device pixel (x, y), the desktop pixel it shows.
        int (*SourceX)(int);
        int (*SourceY)(int);
    };
    const TCase cases[] = {
        {"same scale", {{2, 1, 4, 2}, 4, 2}, [](int x) { return 2 + x; }, [](int y) { return 1 + y; }},
        // Each desktop pixel becomes a 2 x 2 block of the output's own pixels.
        {"doubled", {{4, 0, 4, 4}, 8, 8}, [](int x) { return 4 + x / 2; }, [](int y) { return y / 2; }},
        // The first pixel of each 2 x 2 block.
        {"halved", {{0, 0, 8, 4}, 4, 2}, [](int x) { return 2 * x; }, [](int y) { return 2 * y; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TScreenImage out = OutputPicture(desktop, c.Cut);
        ASSERT_EQ(out.Width, c.Cut.DeviceWidth);
        ASSERT_EQ(out.Height, c.Cut.DeviceHeight);
        for (int y = 0; y < out.Height; ++y)
            for (int x = 0; x < out.Width; ++x)
                ASSERT_EQ(out.Pixel(x, y), desktop.Pixel(c.SourceX(x), c.SourceY(y))) << x << "," << y;
    }
}

TEST(DesktopPicture, APartOutsideThePictureIsNeutral)
{
    const TScreenImage out = OutputPicture(Stripes(8, 4), {{6, 0, 4, 4}, 2, 2});
    ASSERT_EQ(out.Pixels.size(), 4u);
    for (const TColor c : out.Pixels) EXPECT_EQ(c, kDropperOutsideColor);
}

}  // namespace
}  // namespace varnel
