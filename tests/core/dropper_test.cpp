#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "platform/portalfailure.h"
#include "support/appfixture.h"
#include "tools/dropperlogic.h"

namespace varnel {
namespace {

using test::TAppFixture;

// A pointer the test moves by hand, and a record of what the window was told.
class TFakeDropperView : public TDropperView {
public:
    TPoint Cursor;
    std::vector<TPoint> Moves;
    std::vector<TPoint> Warps;
    int Redraws = 0;
    int Closes = 0;

    TPoint CursorPos() override { return Cursor; }
    void SetCursorPos(TPoint p) override
    {
        Cursor = p;
        Warps.push_back(p);
    }
    void MoveWindow(TPoint topLeft) override { Moves.push_back(topLeft); }
    void ViewChanged() override { ++Redraws; }
    void CloseWindow() override { ++Closes; }
};

// Every pixel a different colour, so a wrong offset by one shows.
TScreenImage NumberedScreen(int width, int height)
{
    TScreenImage s;
    s.Width = width;
    s.Height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) s.Pixels.push_back(RGB(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
    return s;
}

TColor ViewAt(const TDropperLogic& logic, int x, int y)
{
    return logic.ViewPixels()[static_cast<std::size_t>(y) * kDropperSize + x];
}

class DropperTest : public TAppFixture {
protected:
    TFakeDropperView DropperView;
    std::unique_ptr<TDropperLogic> Logic;

    void Open(TScreenImage screen, int zoom, TPoint origin = {}, int logicalW = 0, int logicalH = 0)
    {
        Logic = std::make_unique<TDropperLogic>(Form->ColorSink(), DropperView);
        Logic->FormCreate(std::move(screen), origin, logicalW, logicalH);
        Logic->SetZoom(zoom);
        Logic->FormActivate();
    }
    void PointAt(TPoint p)
    {
        DropperView.Cursor = p;
        Logic->Timer1Timer();
    }
};

TEST(DropperZoom, SourceSquarePerStoredZoomSize)
{
    struct TCase {
        int Option, Zoom, Half;
    };
    const TCase cases[] = {
        {0, 1, 60},
        {1, 2, 30},
        {2, 3, 20},
        {3, 4, 15},
        {4, 5, 12},
        {5, 6, 10},
        {6, 7, 8},
        {7, 8, 7},
        {8, 9, 6},
        {9, 10, 6},
        // Hand-edited settings: never a zero or negative zoom.
        {-1, 1, 60},
        {-50, 1, 60},
        {10, 10, 6},
        {1000, 10, 6},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("OptionZoomSize " + std::to_string(c.Option));
        EXPECT_EQ(DropperZoomForOption(c.Option), c.Zoom);
        EXPECT_EQ(DropperHalfSize(DropperZoomForOption(c.Option)), c.Half);
    }
}

TEST_F(DropperTest, ViewStretchesTheSourceSquareAndCentresTheHotSpot)
{
    const TScreenImage screen = NumberedScreen(400, 300);
    for (int zoom = kDropperMinZoom; zoom <= kDropperMaxZoom; ++zoom) {
        for (const TPoint p : {TPoint{200, 150}, TPoint{61, 77}, TPoint{338, 239}}) {
            SCOPED_TRACE("zoom " + std::to_string(zoom) + " at " + std::to_string(p.X) + "," + std::to_string(p.Y));
            Open(screen, zoom);
            PointAt(p);
            const int half = DropperHalfSize(zoom);
            EXPECT_EQ(Logic->CurrentColor(), screen.Pixel(p.X, p.Y));
            EXPECT_EQ(ViewAt(*Logic, 60, 60), screen.Pixel(p.X, p.Y));
            EXPECT_EQ(Logic->LabelText(), ColorToHtmlRGB(screen.Pixel(p.X, p.Y)));
            // Corners are the square's corners, right and bottom exclusive.
            EXPECT_EQ(ViewAt(*Logic, 0, 0), screen.Pixel(p.X - half, p.Y - half));
            EXPECT_EQ(ViewAt(*Logic, 119, 119), screen.Pixel(p.X + half - 1, p.Y + half - 1));
            // Every one of the 2 * half source columns is shown, none left out or repeated.
            std::set<TColor> columns;
            for (int x = 0; x < kDropperSize; ++x) columns.insert(ViewAt(*Logic, x, 60));
            EXPECT_EQ(static_cast<int>(columns.size()), 2 * half);
        }
    }
}

TEST_F(DropperTest, BeyondTheSnapshotTheViewIsNeutral)
{
    const TScreenImage screen = NumberedScreen(100, 80);
    Open(screen, 2);
    PointAt({3, 79});
    EXPECT_EQ(ViewAt(*Logic, 0, 0), kDropperOutsideColor);      // left of x = 0
    EXPECT_EQ(ViewAt(*Logic, 119, 119), kDropperOutsideColor);  // below the last row
    EXPECT_EQ(ViewAt(*Logic, 60, 60), screen.Pixel(3, 79));
    EXPECT_EQ(ViewAt(*Logic, 119, 0), screen.Pixel(3 + 29, 79 - 30));
}

TEST_F(DropperTest, NothingIsDrawnWhileThePointerRests)
{
    Open(NumberedScreen(200, 200), 2);
    ASSERT_EQ(DropperView.Moves.size(), 1u);            // placed at the pointer when activated
    EXPECT_EQ(DropperView.Moves[0], (TPoint{16, 16}));  // in the corner: beside it

    // The last position starts at (0, 0): a pointer resting there draws nothing.
    PointAt({0, 0});
    EXPECT_EQ(DropperView.Redraws, 0);
    EXPECT_TRUE(Logic->ViewPixels().empty());
    EXPECT_EQ(Logic->LabelText(), "#FFFFFF");

    PointAt({100, 50});
    EXPECT_EQ(DropperView.Redraws, 1);
    EXPECT_EQ(DropperView.Moves.back(), (TPoint{40, 66}));
    PointAt({100, 50});
    PointAt({100, 50});
    EXPECT_EQ(DropperView.Redraws, 1);
    EXPECT_EQ(DropperView.Moves.size(), 2u);
    PointAt({0, 0});  // back to the start position: that is a move
    EXPECT_EQ(DropperView.Redraws, 2);
}

TEST_F(DropperTest, DeviceRatioMapsLogicalPointerToSnapshotPixels)
{
    // A 100 x 50 logical screen at ratio 2, its top-left at (1000, 20) of the desktop.
    const TScreenImage screen = NumberedScreen(200, 100);
    Open(screen, 4, {1000, 20}, 100, 50);
    struct TCase {
        TPoint Logical, Pixel;
    };
    const TCase cases[] = {
        {{1030, 40}, {60, 40}},    {{1099, 69}, {198, 98}},
        {{1100, 70}, {199, 99}},  // one past the last logical pixel: clamped
        {{990, 10}, {0, 0}},      // left of and above the screen
        {{5000, 5000}, {199, 99}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Logical.X) + "," + std::to_string(c.Logical.Y));
        EXPECT_EQ(Logic->SnapshotPoint(c.Logical), c.Pixel);
        PointAt(c.Logical);
        EXPECT_EQ(Logic->CurrentColor(), screen.Pixel(c.Pixel.X, c.Pixel.Y));
    }
}

TEST_F(DropperTest, ArrowsWarpSpaceAddsOtherKeysClose)
{
    const TScreenImage screen = NumberedScreen(300, 300);
    struct TCase {
        const char* Name;
        TDropperKey Key;
        TPoint Warp;  // expected pointer after the key
        int Added;
        int Closes;
    };
    const TCase cases[] = {
        {"left", TDropperKey::Left, {88, 150}, 0, 0},    {"right", TDropperKey::Right, {112, 150}, 0, 0},
        {"up", TDropperKey::Up, {100, 138}, 0, 0},       {"down", TDropperKey::Down, {100, 162}, 0, 0},
        {"space", TDropperKey::Space, {100, 150}, 1, 0}, {"other", TDropperKey::Other, {100, 150}, 0, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DropperView = {};
        Open(screen, 3);
        PointAt({100, 150});
        const int before = Active().Count();
        Logic->FormKeyDown(c.Key);
        EXPECT_EQ(DropperView.Cursor, c.Warp);
        EXPECT_EQ(Active().Count() - before, c.Added);
        EXPECT_EQ(DropperView.Closes, c.Closes);
    }
}

TEST_F(DropperTest, AddsTheColourUnderTheHotSpotSelectedWithItsDefaultName)
{
    const TScreenImage screen = NumberedScreen(300, 300);
    Open(screen, 5);
    PointAt({10, 20});
    Logic->FormKeyDown(TDropperKey::Space);
    Logic->FormKeyDown(TDropperKey::Space);  // key repeat: the same colour again
    PointAt({250, 260});
    Logic->Image1MouseUp(TDropperButton::Left);

    ASSERT_EQ(Active().Count(), 3);
    EXPECT_EQ(Active().Item(0).Color, screen.Pixel(10, 20));
    EXPECT_EQ(Active().Item(1).Color, screen.Pixel(10, 20));
    EXPECT_EQ(Active().Item(2).Color, screen.Pixel(250, 260));
    EXPECT_EQ(Active().Item(2).Name, ColorToHtmlRGB(screen.Pixel(250, 260)));
    EXPECT_EQ(Active().SelectedIndexes(), std::vector<int>{2});
    EXPECT_EQ(View.PickerColors.back(), screen.Pixel(250, 260));
    EXPECT_EQ(DropperView.Closes, 0);

    Logic->Image1MouseUp(TDropperButton::Other);
    EXPECT_EQ(DropperView.Closes, 1);
    EXPECT_EQ(Active().Count(), 3);
}

TEST_F(DropperTest, ShiftArrowStepsOnePixelOfTheSnapshotAtAnyRatio)
{
    struct TCase {
        const char* Name;
        int Ratio;  // snapshot pixels per logical pixel
        TDropperKey Key;
        TPoint Step;
    };
    const TCase cases[] = {
        {"right", 1, TDropperKey::Right, {1, 0}},    {"left", 1, TDropperKey::Left, {-1, 0}},
        {"up", 1, TDropperKey::Up, {0, -1}},         {"down", 1, TDropperKey::Down, {0, 1}},
        {"right x2", 2, TDropperKey::Right, {1, 0}}, {"left x2", 2, TDropperKey::Left, {-1, 0}},
        {"up x2", 2, TDropperKey::Up, {0, -1}},      {"down x2", 2, TDropperKey::Down, {0, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TScreenImage screen = NumberedScreen(200 * c.Ratio, 150 * c.Ratio);
        DropperView = {};
        Open(screen, 6, {}, 200, 150);
        PointAt({100, 70});
        TPoint pixel = Logic->HotSpot();
        ASSERT_EQ(pixel, (TPoint{100 * c.Ratio, 70 * c.Ratio}));
        // Three steps one way: every snapshot pixel on the way is picked in turn, and the
        // pointer never moves by more than the logical pixel that holds the picked one.
        for (int i = 0; i < 3; ++i) {
            Logic->FormKeyDown(c.Key, true);
            pixel = {pixel.X + c.Step.X, pixel.Y + c.Step.Y};
            EXPECT_EQ(Logic->HotSpot(), pixel);
            EXPECT_EQ(Logic->CurrentColor(), screen.Pixel(pixel.X, pixel.Y));
            EXPECT_EQ(ViewAt(*Logic, 60, 60), screen.Pixel(pixel.X, pixel.Y));
            EXPECT_EQ(Logic->SnapshotPoint(DropperView.Cursor),
                      (TPoint{pixel.X / c.Ratio * c.Ratio, pixel.Y / c.Ratio * c.Ratio}));
            Logic->Timer1Timer();  // the poll sees the pointer where the step left it: no change
            EXPECT_EQ(Logic->HotSpot(), pixel);
        }
        EXPECT_EQ(DropperView.Closes, 0);
        // Moving the mouse picks what is under the pointer again.
        PointAt({50, 40});
        EXPECT_EQ(Logic->HotSpot(), (TPoint{50 * c.Ratio, 40 * c.Ratio}));
    }
}

TEST_F(DropperTest, OnePixelStepsStopAtTheSnapshotsEdge)
{
    const TScreenImage screen = NumberedScreen(100, 80);
    Open(screen, 2);
    PointAt({99, 1});
    Logic->FormKeyDown(TDropperKey::Right, true);
    Logic->FormKeyDown(TDropperKey::Up, true);
    Logic->FormKeyDown(TDropperKey::Up, true);
    EXPECT_EQ(Logic->HotSpot(), (TPoint{99, 0}));
    EXPECT_EQ(Logic->CurrentColor(), screen.Pixel(99, 0));
    EXPECT_EQ(Logic->PositionText(), "99, 0");
}

TEST_F(DropperTest, ShiftAloneClosesOnReleaseButNotWhenItSteps)
{
    Open(NumberedScreen(100, 100), 2);
    PointAt({50, 50});
    Logic->FormKeyDown(TDropperKey::Shift, true);
    Logic->FormKeyDown(TDropperKey::Right, true);
    Logic->FormKeyUp(TDropperKey::Right);
    Logic->FormKeyUp(TDropperKey::Shift);
    EXPECT_EQ(DropperView.Closes, 0);
    EXPECT_EQ(Logic->HotSpot(), (TPoint{51, 50}));

    Logic->FormKeyDown(TDropperKey::Shift, true);
    EXPECT_EQ(DropperView.Closes, 0);  // it may still become a step
    Logic->FormKeyUp(TDropperKey::Shift);
    EXPECT_EQ(DropperView.Closes, 1);
}

TEST_F(DropperTest, AHeldKeyRepeatingDoesNotCloseButHeldSpaceKeepsAdding)
{
    Open(NumberedScreen(100, 100), 2);
    PointAt({50, 50});
    // The hot key's letter, still held when the dropper opened in front of another program.
    Logic->FormKeyDown(TDropperKey::Other, false, true);
    Logic->FormKeyDown(TDropperKey::Space, false, true);
    Logic->FormKeyDown(TDropperKey::Space, false, true);
    EXPECT_EQ(DropperView.Closes, 0);
    EXPECT_EQ(Active().Count(), 2);
    Logic->FormKeyDown(TDropperKey::Other);
    EXPECT_EQ(DropperView.Closes, 1);
}

TEST_F(DropperTest, WheelAndPlusMinusChangeTheZoomLive)
{
    const TScreenImage screen = NumberedScreen(300, 300);
    Open(screen, 2);
    PointAt({150, 150});
    const int redraws = DropperView.Redraws;
    struct TStep {
        const char* Name;
        TDropperKey Key;  // Other: a wheel turn instead
        int Wheel;
        int Zoom;
    };
    const TStep steps[] = {
        {"wheel away", TDropperKey::Other, 120, 3},    {"half a notch", TDropperKey::Other, 60, 3},
        {"the other half", TDropperKey::Other, 60, 4}, {"plus", TDropperKey::ZoomIn, 0, 5},
        {"minus", TDropperKey::ZoomOut, 0, 4},         {"three notches back", TDropperKey::Other, -360, 1},
        {"below x1", TDropperKey::ZoomOut, 0, 1},      {"to the top", TDropperKey::Other, 120 * 20, 10},
        {"above x10", TDropperKey::ZoomIn, 0, 10},
    };
    int expectedRedraws = redraws;
    int zoom = 2;
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        if (step.Wheel != 0)
            Logic->MouseWheel(step.Wheel);
        else
            Logic->FormKeyDown(step.Key);
        EXPECT_EQ(Logic->Zoom(), step.Zoom);
        if (step.Zoom != zoom) ++expectedRedraws;  // drawn at once, though the pointer rests
        zoom = step.Zoom;
        EXPECT_EQ(DropperView.Redraws, expectedRedraws);
        const int half = DropperHalfSize(zoom);
        EXPECT_EQ(ViewAt(*Logic, 0, 0), screen.Pixel(150 - half, 150 - half));
        EXPECT_EQ(ViewAt(*Logic, 60, 60), screen.Pixel(150, 150));
    }
    EXPECT_EQ(DropperView.Closes, 0);
}

TEST_F(DropperTest, LensStaysCentredUntilAnEdgeThenMovesBesideThePointer)
{
    // Two monitors side by side, the second lower and smaller.
    Open(NumberedScreen(2304, 1024), 2);
    Logic->SetMonitors({{0, 0, 1280, 1024}, {1280, 256, 1024, 768}});
    struct TCase {
        const char* Name;
        TPoint Pointer, Lens;
    };
    const TCase cases[] = {
        {"middle", {640, 500}, {580, 440}},
        {"just fits left", {60, 500}, {0, 440}},
        {"left edge", {59, 500}, {59 + 16, 440}},
        {"right edge", {1250, 500}, {1250 - 16 - 120, 440}},
        {"top edge", {640, 10}, {580, 26}},
        {"bottom edge", {640, 1000}, {580, 1000 - 16 - 120}},
        {"top-left corner", {0, 0}, {16, 16}},
        {"second monitor's left edge", {1290, 600}, {1306, 540}},
        {"second monitor's top edge", {1800, 270}, {1740, 286}},
        {"second monitor's middle", {1800, 600}, {1740, 540}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Logic->WindowPosFor(c.Pointer), c.Lens);
        // Moved beside the pointer, the lens never covers it.
        const bool covers = c.Pointer.X >= c.Lens.X && c.Pointer.X < c.Lens.X + kDropperSize &&
                            c.Pointer.Y >= c.Lens.Y && c.Pointer.Y < c.Lens.Y + kDropperSize;
        const bool centred = c.Lens == TPoint{c.Pointer.X - 60, c.Pointer.Y - 60};
        EXPECT_TRUE(centred || !covers);
    }
}

TEST_F(DropperTest, GridSeparatesSnapshotPixelsAndOutlinesThePickedOne)
{
    const TScreenImage screen = NumberedScreen(200, 200);
    for (int zoom = kDropperMinZoom; zoom <= kDropperMaxZoom; ++zoom) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        Open(screen, zoom);
        PointAt({100, 100});
        EXPECT_EQ(Logic->ShowsGrid(), zoom >= 6);
        // A line exactly where the view passes from one snapshot pixel to the next.
        const std::vector<int> lines = Logic->GridLines();
        EXPECT_EQ(static_cast<int>(lines.size()), 2 * DropperHalfSize(zoom) - 1);
        for (int d = 1; d < kDropperSize; ++d) {
            const bool isLine = std::find(lines.begin(), lines.end(), d) != lines.end();
            EXPECT_EQ(isLine, ViewAt(*Logic, d, 60) != ViewAt(*Logic, d - 1, 60)) << "at " << d;
        }
        // The outlined cell is every view pixel that shows the picked pixel, and no other.
        const TViewCell cell = Logic->CentreCell();
        for (int d = 0; d < kDropperSize; ++d) {
            EXPECT_EQ(d >= cell.Left && d < cell.Right, ViewAt(*Logic, d, 60) == screen.Pixel(100, 100)) << "x " << d;
            EXPECT_EQ(d >= cell.Top && d < cell.Bottom, ViewAt(*Logic, 60, d) == screen.Pixel(100, 100)) << "y " << d;
        }
    }
}

// A desktop of two outputs side by side, each pictured at its own ratio: the left one
// 100 x 80 at 1, the right one 100 x 80 at 2. Blue tells the pictures apart.
class DropperOutputsTest : public DropperTest {
protected:
    static TScreenImage Picture(int width, int height, int blue)
    {
        TScreenImage s;
        s.Width = width;
        s.Height = height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) s.Pixels.push_back(RGB(x, y, blue));
        return s;
    }
    const TScreenImage Left = Picture(100, 80, 10);
    const TScreenImage Right = Picture(200, 160, 20);

    void OpenOutputs(int zoom)
    {
        Logic = std::make_unique<TDropperLogic>(Form->ColorSink(), DropperView);
        Logic->FormCreate({{{0, 0, 100, 80}, Left}, {{100, 0, 100, 80}, Right}});
        Logic->SetZoom(zoom);
        Logic->FormActivate();
    }
    TColor PictureColor(int screen, TPoint p) const { return (screen == 0 ? Left : Right).Pixel(p.X, p.Y); }
};

TEST_F(DropperOutputsTest, EachOutputIsPickedFromItsOwnPicture)
{
    struct TCase {
        TPoint Pointer;
        int Screen;
        TPoint Pixel;
        const char* Position;
    };
    const TCase cases[] = {
        {{50, 40}, 0, {50, 40}, "50, 40"},    {{99, 79}, 0, {99, 79}, "99, 79"},
        {{100, 0}, 1, {0, 0}, "200, 0"},  // the right one's pixels start at 100 x 2
        {{150, 40}, 1, {100, 80}, "300, 80"}, {{199, 79}, 1, {198, 158}, "398, 158"},
        {{260, 40}, 1, {199, 80}, "399, 80"},  // beyond the desktop: the nearest output's edge
    };
    OpenOutputs(2);
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Pointer.X) + "," + std::to_string(c.Pointer.Y));
        PointAt(c.Pointer);
        EXPECT_EQ(Logic->HotScreen(), c.Screen);
        EXPECT_EQ(Logic->HotSpot(), c.Pixel);
        EXPECT_EQ(Logic->CurrentColor(), PictureColor(c.Screen, c.Pixel));
        EXPECT_EQ(Logic->PositionText(), c.Position);
    }
    // A pointer only the dropper draws stays on the outputs.
    EXPECT_EQ(Logic->NearestOnScreens({260, 40}), (TPoint{199, 40}));
    EXPECT_EQ(Logic->NearestOnScreens({-5, 100}), (TPoint{0, 79}));
    EXPECT_EQ(Logic->NearestOnScreens({120, 30}), (TPoint{120, 30}));
}

TEST_F(DropperOutputsTest, OnePixelStepsCrossFromOneOutputToTheOther)
{
    struct TStep {
        TDropperKey Key;
        int Screen;
        TPoint Pixel;
        TPoint Pointer;
    };
    const TStep steps[] = {
        // From the left one's last column into the right one's first device column, then one
        // device pixel at a time there.
        {TDropperKey::Right, 1, {0, 80}, {100, 40}},
        {TDropperKey::Right, 1, {1, 80}, {100, 40}},
        {TDropperKey::Down, 1, {1, 81}, {100, 40}},
        {TDropperKey::Left, 1, {0, 81}, {100, 40}},
        // Back across: the left one's pixel under the logical position just left of the edge.
        {TDropperKey::Left, 0, {99, 40}, {99, 40}},
        {TDropperKey::Left, 0, {98, 40}, {98, 40}},
    };
    OpenOutputs(6);
    PointAt({99, 40});
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const TStep& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        Logic->FormKeyDown(s.Key, true);
        EXPECT_EQ(Logic->HotScreen(), s.Screen);
        EXPECT_EQ(Logic->HotSpot(), s.Pixel);
        EXPECT_EQ(DropperView.Cursor, s.Pointer);
        EXPECT_EQ(Logic->CurrentColor(), PictureColor(s.Screen, s.Pixel));
        Logic->Timer1Timer();  // the poll sees the pointer where the step left it
        EXPECT_EQ(Logic->HotSpot(), s.Pixel);
    }
    // Entering the ratio-2 output from its right side lands on its last device column.
    OpenOutputs(6);
    Logic->FormCreate({{{0, 0, 100, 80}, Right}, {{100, 0, 100, 80}, Left}});
    PointAt({100, 40});
    Logic->FormKeyDown(TDropperKey::Left, true);
    EXPECT_EQ(Logic->HotScreen(), 0);
    EXPECT_EQ(Logic->HotSpot(), (TPoint{199, 80}));
    // Past the desktop's own edge the step stops.
    PointAt({199, 40});
    Logic->FormKeyDown(TDropperKey::Right, true);
    Logic->FormKeyDown(TDropperKey::Right, true);
    EXPECT_EQ(Logic->HotSpot(), (TPoint{99, 40}));
}

TEST_F(DropperOutputsTest, TheLensShowsTheOutputBesideItPastAnEdge)
{
    OpenOutputs(2);  // 60 source pixels across: view pixel d shows source pixel d / 2
    PointAt({99, 40});
    EXPECT_EQ(ViewAt(*Logic, 60, 60), Left.Pixel(99, 40));
    // Source pixels 100 and 101 of the left one's row are logical 100 and 101: the right
    // one's first device pixels of those positions.
    EXPECT_EQ(ViewAt(*Logic, 62, 60), Right.Pixel(0, 80));
    EXPECT_EQ(ViewAt(*Logic, 64, 60), Right.Pixel(2, 80));
    PointAt({100, 40});
    EXPECT_EQ(ViewAt(*Logic, 60, 60), Right.Pixel(0, 80));
    // Device pixels -1 and -2 of the right one both lie in logical column 99.
    EXPECT_EQ(ViewAt(*Logic, 58, 60), Left.Pixel(99, 40));
    EXPECT_EQ(ViewAt(*Logic, 56, 60), Left.Pixel(99, 40));
    EXPECT_EQ(ViewAt(*Logic, 54, 60), Left.Pixel(98, 40));
    // Above the desktop nothing is pictured.
    PointAt({100, 0});
    EXPECT_EQ(ViewAt(*Logic, 60, 0), kDropperOutsideColor);
}

// Records the order in which the command hides, pauses, runs the dropper and shows again.
class TOrderView : public test::TRecordingView {
public:
    test::TScriptedPlatform* Platform = nullptr;
    std::vector<std::string> Log;

    void SetVisible(bool visible) override
    {
        TRecordingView::SetVisible(visible);
        Log.push_back(visible ? "show" : "hide");
    }
    int RunDropper(int zoomFactor) override
    {
        TRecordingView::RunDropper(zoomFactor);
        Log.push_back("dropper x" + std::to_string(zoomFactor) + " after " + std::to_string(Platform->ProcessCalls) +
                      " process, sleeps " + std::to_string(Platform->Sleeps.size() == 1 ? Platform->Sleeps[0] : -1));
        return zoomFactor;
    }
    void FocusActiveList() override
    {
        TRecordingView::FocusActiveList();
        Log.push_back("focus");
    }
};

TEST(DropperCommand, HidesPausesThenSnapsAndRestores)
{
    struct TCase {
        bool Hide;
        int Zoom;
        std::vector<std::string> Log;
    };
    const TCase cases[] = {
        {true, 1, {"hide", "dropper x2 after 1 process, sleeps 500", "show", "focus"}},
        {false, 9, {"dropper x10 after 0 process, sleeps -1", "focus"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Hide ? "hidden" : "shown");
        test::TScriptedPlatform platform;
        TOrderView view;
        view.Platform = &platform;
        auto storage = std::make_unique<test::TMemorySettings>();
        storage->HasStored = true;
        storage->Stored.OptionHideMainform = c.Hide;
        storage->Stored.OptionZoomSize = c.Zoom;
        TMainForm form(platform, view);
        form.FormCreate(std::move(storage));
        form.FormShow();
        form.FormActivate();
        platform.ProcessCalls = 0;
        view.Log.clear();

        form.acToolDropperExecute();
        EXPECT_EQ(view.Log, c.Log);
        EXPECT_TRUE(view.Visible);
    }
}

TEST(DropperCommand, QuickPickAsksTheDesktopWhereItOffersAPicker)
{
    struct TCase {
        const char* Name;
        bool Option;
        bool Offered;
        std::optional<TColor> Picked;
        int Asked;
        std::vector<std::string> Log;  // the lens opens unless the desktop is asked
        int Colors;
    };
    const TCase cases[] = {
        {"chosen and offered", true, true, RGB(12, 34, 56), 1, {"focus"}, 1},
        {"chosen, the user cancels", true, true, std::nullopt, 1, {"focus"}, 0},
        {"chosen, not offered: the lens",
         true,
         false,
         RGB(12, 34, 56),
         0,
         {"dropper x2 after 0 process, sleeps -1", "focus"},
         0},
        {"offered, not chosen: the lens",
         false,
         true,
         RGB(12, 34, 56),
         0,
         {"dropper x2 after 0 process, sleeps -1", "focus"},
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TScriptedPlatform platform;
        platform.QuickPickOffered = c.Offered;
        platform.QuickPicked = c.Picked;
        TOrderView view;
        view.Platform = &platform;
        auto storage = std::make_unique<test::TMemorySettings>();
        storage->HasStored = true;
        storage->Stored.OptionQuickPick = c.Option;
        // The desktop's picker needs the window neither hidden nor shown again.
        storage->Stored.OptionHideMainform = c.Option && c.Offered;
        TMainForm form(platform, view);
        form.FormCreate(std::move(storage));
        form.FormShow();
        form.FormActivate();
        platform.ProcessCalls = 0;
        view.Log.clear();

        form.acToolDropperExecute();
        EXPECT_EQ(platform.QuickPicks, c.Asked);
        EXPECT_EQ(view.Log, c.Log);
        ASSERT_EQ(form.ActivePage()->Count(), c.Colors);
        if (c.Colors) {
            EXPECT_EQ(form.ActivePage()->Item(0).Color, *c.Picked);
        }
    }
}

TEST(DropperCommand, AQuickPickThatFailsTellsWhyInTheWindowsLanguage)
{
    struct TCase {
        TPortalFailure Failure;
        const char* Detail;
        std::vector<std::string> Errors;  // in the built-in Korean
    };
    const TCase cases[] = {
        {TPortalFailure::Refused, "", {"데스크톱 포털이 색상 고르기를 거부했습니다."}},
        {TPortalFailure::CallFailed,
         "No such method",
         {"데스크톱 포털이 색상 고르기 요청에 응답하지 않았습니다 (No such method)."}},
        // The user cancelled: nothing to tell.
        {TPortalFailure::Cancelled, "", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Failure));
        test::TScriptedPlatform platform;
        platform.QuickPickOffered = true;
        platform.QuickPickFailure = c.Failure;
        platform.QuickPickDetail = c.Detail;
        test::TRecordingView view;
        auto storage = std::make_unique<test::TMemorySettings>();
        storage->HasStored = true;
        storage->Stored.OptionQuickPick = true;
        TMainForm form(platform, view);
        form.FormCreate(std::move(storage));
        form.FormShow();
        form.FormActivate();
        form.acToolDropperExecute();
        EXPECT_EQ(platform.Errors, c.Errors);
        ASSERT_NE(form.ActivePage(), nullptr);
        EXPECT_EQ(form.ActivePage()->Count(), 0);
    }
}

TEST(DropperCommand, AZoomChangedWhilePickingIsStoredAsTheOption)
{
    struct TCase {
        const char* Name;
        int Option;
        std::optional<int> ZoomLeft;
        int Stored;
        int Saves;
    };
    const TCase cases[] = {
        {"zoomed in", 1, 7, 6, 1},
        {"unchanged", 4, std::nullopt, 4, 0},
        // A hand-edited value is clamped while picking but not rewritten unless changed.
        {"out of range, unchanged", 40, std::nullopt, 40, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TScriptedPlatform platform;
        test::TRecordingView view;
        view.DropperZoomLeft = c.ZoomLeft;
        auto storage = std::make_unique<test::TMemorySettings>();
        test::TMemorySettings& settings = *storage;
        storage->HasStored = true;
        storage->Stored.OptionZoomSize = c.Option;
        TMainForm form(platform, view);
        form.FormCreate(std::move(storage));
        form.FormShow();
        form.FormActivate();
        const int saves = settings.Saves;
        form.acToolDropperExecute();
        EXPECT_EQ(form.Settings().OptionZoomSize, c.Stored);
        EXPECT_EQ(settings.Saves - saves, c.Saves);
        if (c.Saves) {
            EXPECT_EQ(settings.Stored.OptionZoomSize, c.Stored);
        }
    }
}

}  // namespace
}  // namespace varnel
