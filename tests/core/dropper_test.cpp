#include <gtest/gtest.h>

#include <set>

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
    void SetCursorPos(TPoint p) override { Cursor = p; Warps.push_back(p); }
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
        Logic = std::make_unique<TDropperLogic>(*Form, DropperView);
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
        {0, 1, 60}, {1, 2, 30}, {2, 3, 20}, {3, 4, 15}, {4, 5, 12},
        {5, 6, 10}, {6, 7, 8},  {7, 8, 7},  {8, 9, 6},  {9, 10, 6},
        // Hand-edited settings: never a zero or negative zoom.
        {-1, 1, 60}, {-50, 1, 60}, {10, 10, 6}, {1000, 10, 6},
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
    EXPECT_EQ(ViewAt(*Logic, 0, 0), kDropperOutsideColor);        // left of x = 0
    EXPECT_EQ(ViewAt(*Logic, 119, 119), kDropperOutsideColor);    // below the last row
    EXPECT_EQ(ViewAt(*Logic, 60, 60), screen.Pixel(3, 79));
    EXPECT_EQ(ViewAt(*Logic, 119, 0), screen.Pixel(3 + 29, 79 - 30));
}

TEST_F(DropperTest, NothingIsDrawnWhileThePointerRests)
{
    Open(NumberedScreen(200, 200), 2);
    ASSERT_EQ(DropperView.Moves.size(), 1u);  // centred on the pointer when activated
    EXPECT_EQ(DropperView.Moves[0], (TPoint{-60, -60}));

    // The last position starts at (0, 0): a pointer resting there draws nothing.
    PointAt({0, 0});
    EXPECT_EQ(DropperView.Redraws, 0);
    EXPECT_TRUE(Logic->ViewPixels().empty());
    EXPECT_EQ(Logic->LabelText(), "#FFFFFF");

    PointAt({100, 50});
    EXPECT_EQ(DropperView.Redraws, 1);
    EXPECT_EQ(DropperView.Moves.back(), (TPoint{40, -10}));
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
        {{1030, 40}, {60, 40}},
        {{1099, 69}, {198, 98}},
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
        {"left", TDropperKey::Left, {88, 150}, 0, 0},  {"right", TDropperKey::Right, {112, 150}, 0, 0},
        {"up", TDropperKey::Up, {100, 138}, 0, 0},     {"down", TDropperKey::Down, {100, 162}, 0, 0},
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
    void RunDropper(int zoomFactor) override
    {
        TRecordingView::RunDropper(zoomFactor);
        Log.push_back("dropper x" + std::to_string(zoomFactor) + " after " +
                      std::to_string(Platform->ProcessCalls) + " process, sleeps " +
                      std::to_string(Platform->Sleeps.size() == 1 ? Platform->Sleeps[0] : -1));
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

}  // namespace
}  // namespace varnel
