#pragma once

#include <string>
#include <vector>

#include "palette/color.h"
#include "platform/platform.h"

namespace varnel {

class TColorSink;

constexpr int kDropperSize = 120;      // the round window's width and height
constexpr int kDropperArrowStep = 12;  // pixels an arrow key moves the pointer
constexpr int kDropperMinZoom = 1;
constexpr int kDropperMaxZoom = 10;
constexpr int kDropperTimerInterval = 100;  // ms between pointer polls
// From this zoom on a snapshot pixel covers at least six view pixels, enough room for a grid
// line between pixels that still leaves their colour readable.
constexpr int kDropperGridZoom = 6;
// The distance between the pointer and a lens moved beside it near a screen edge: clear of
// the cross-hair cursor, so the pixel being picked stays visible.
constexpr int kDropperLensGap = 16;
// One notch of a mouse wheel, in the eighths of a degree wheels report.
constexpr int kDropperWheelNotch = 120;
// What the view shows where the source square leaves the snapshot: a neutral grey that
// reads as "nothing here" on light and dark screens alike.
constexpr TColor kDropperOutsideColor = RGB(128, 128, 128);

// Half the side of the snapshot square shown at a zoom factor (1..10, clamped).
int DropperHalfSize(int zoom);
// The zoom factor for a stored OptionZoomSize (0..9 stands for "x1".."x10"); an out-of-range
// value is clamped, so a hand-edited settings file cannot divide by zero or show nothing.
int DropperZoomForOption(int optionZoomSize);
// The OptionZoomSize that stands for a zoom factor.
int DropperOptionForZoom(int zoom);

// Shift is a key of its own here: alone it closes the dropper, with an arrow it makes the
// step one pixel. Foreground and Background hand the colour to the contrast panel.
enum class TDropperKey { Left, Right, Up, Down, Space, ZoomIn, ZoomOut, Shift, Foreground, Background, Other };
enum class TDropperButton { Left, Other };

// A cell of the magnified view, in view pixels; right and bottom exclusive.
struct TViewCell {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TViewCell&, const TViewCell&) = default;
};

// A part of the desktop and its picture: a monitor's logical rectangle and that monitor's
// pixels, which may be more than its logical pixels (device pixels at a ratio above 1).
struct TDropperScreen {
    TScreenRect Logical;
    TScreenImage Picture;
};

// What the dropper window shows and does with the pointer and the keys.
class TDropperView {
public:
    virtual ~TDropperView() = default;
    // The pointer's hot spot in logical screen coordinates, and warping it.
    virtual TPoint CursorPos() = 0;
    virtual void SetCursorPos(TPoint p) = 0;
    // Places the round window's top-left corner.
    virtual void MoveWindow(TPoint topLeft) = 0;
    // The magnified view and the colour label changed.
    virtual void ViewChanged() = 0;
    virtual void CloseWindow() = 0;
};

// The screen dropper's logic: the snapshot, the magnified view, the colour under the hot
// spot, where the lens goes, and the key, wheel and button rules. The window forwards its
// events here.
class TDropperLogic {
public:
    TDropperLogic(TColorSink& colors, TDropperView& view);

    // Takes the frozen snapshot. `screenOrigin`, `logicalWidth` and `logicalHeight` give the
    // pictured desktop in the pointer's logical coordinates; the snapshot may be larger
    // (device pixels at a scale factor other than 1). Sizes of 0 mean "the snapshot's own".
    void FormCreate(TScreenImage snapshot, TPoint screenOrigin = {}, int logicalWidth = 0, int logicalHeight = 0);
    // Takes one picture per part of the desktop, each at its own scale (the outputs of a
    // desktop whose monitors have ratios of their own). The pointer picks from the part it
    // is on; a pointer between parts or beyond them, from the nearest.
    void FormCreate(std::vector<TDropperScreen> screens);
    // The monitors in logical coordinates, for keeping the lens on the pointer's monitor;
    // without them each pictured part counts as one monitor.
    void SetMonitors(std::vector<TScreenRect> monitors) { FMonitors = std::move(monitors); }
    void SetZoom(int zoom);
    int Zoom() const { return FZoom; }
    // Centres the window on the pointer (beside it near an edge).
    void FormActivate();
    // The 100 ms poll: follows the pointer and redraws, unless the pointer rests.
    void Timer1Timer();
    // `repeat`: a key the keyboard repeats because it is held.
    void FormKeyDown(TDropperKey key, bool shift = false, bool repeat = false);
    void FormKeyUp(TDropperKey key);
    // A wheel turn in eighths of a degree, positive away from the user (zooms in); partial
    // notches of smooth wheels add up.
    void MouseWheel(int angleDelta);
    void Image1MouseUp(TDropperButton button);
    // Frees the snapshot.
    void FormClose();

    // The window's top-left corner for a pointer position: centred on it, or beside it on
    // the side away from an edge where the centred lens would leave the pointer's monitor.
    TPoint WindowPosFor(TPoint cursor) const;
    // The snapshot pixel under a logical pointer position, mapped and clamped, in the picture
    // of the part the position is on (ScreenAt).
    TPoint SnapshotPoint(TPoint cursor) const;
    // The snapshot pixel being picked: the one under the pointer, moved by one-pixel steps
    // that the pointer, in logical pixels, cannot make at a scale factor above 1.
    TPoint HotSpot() const;
    // The pictured part a logical position is on, or the nearest one; -1 with none.
    int ScreenAt(TPoint cursor) const;
    // The part whose picture the pixel being picked is in.
    int HotScreen() const { return ScreenAt(FLastPos); }
    // The nearest logical position that is on a pictured part: where a pointer that only
    // the dropper draws can go.
    TPoint NearestOnScreens(TPoint p) const;

    // kDropperSize x kDropperSize pixels, row-major; empty before the first redraw.
    const std::vector<TColor>& ViewPixels() const { return FViewPixels; }
    TColor CurrentColor() const { return FCurrentColor; }
    // "#RRGGBB" of the current colour.
    std::string LabelText() const;
    // "x, y" of the pixel being picked; empty before the first redraw.
    std::string PositionText() const;
    // Whether the view shows a grid between snapshot pixels at this zoom.
    bool ShowsGrid() const { return FZoom >= kDropperGridZoom; }
    // The view coordinates (1..119) where a new snapshot pixel starts, across and down alike.
    std::vector<int> GridLines() const;
    // The view cell that shows the pixel being picked.
    TViewCell CentreCell() const;
    TPoint LastPos() const { return FLastPos; }

private:
    void Follow(TPoint cursor);
    void Redraw();
    void StepOnePixel(int dx, int dy);
    // The pixel one step past the edge of the hot part's picture, on the part beside it;
    // false where no part lies there.
    bool StepAcross(TPoint target, int dx, int dy, TPoint& pointer, TPoint& pixel) const;
    void ChangeZoom(int delta);
    TScreenRect MonitorOf(TPoint cursor) const;
    // The picture of the part with the pixel being picked; null with none or an empty one.
    const TDropperScreen* HotPicture() const;
    // The logical pointer position whose pixel is the nearest at or before a pixel of a
    // part's picture; a pixel beyond the picture gives a position beyond the part.
    static TPoint LogicalPoint(const TDropperScreen& screen, TPoint pixel);
    static TPoint PixelOf(const TDropperScreen& screen, TPoint cursor);
    // What the desktop shows at a pixel of the hot part's picture, from the part beside it
    // where the pixel is past its edge.
    TColor DesktopColor(const TDropperScreen& hot, int x, int y) const;

    TColorSink& FColors;
    TDropperView& FView;
    std::vector<TDropperScreen> FScreens;
    std::vector<TScreenRect> FMonitors;
    int FZoom = 2;
    // The poll compares against this; (0, 0) at the start, so a pointer resting exactly
    // there draws nothing until it moves.
    TPoint FLastPos;
    bool FDrawn = false;
    // Snapshot pixels between the pointer's own pixel and the one being picked.
    TPoint FFine;
    int FWheel = 0;
    // Shift went down and no other key since: its release closes, as a lone modifier does.
    bool FShiftAlone = false;
    std::vector<TColor> FViewPixels;
    TColor FCurrentColor = clWhite;
};

}  // namespace varnel
