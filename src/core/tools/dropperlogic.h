#pragma once

#include <string>
#include <vector>

#include "palette/color.h"
#include "platform/platform.h"

namespace varnel {

class TMainForm;

constexpr int kDropperSize = 120;        // the round window's width and height
constexpr int kDropperArrowStep = 12;    // pixels an arrow key moves the pointer
constexpr int kDropperMinZoom = 1;
constexpr int kDropperMaxZoom = 10;
constexpr int kDropperTimerInterval = 100;  // ms between pointer polls
// What the view shows where the source square leaves the snapshot: a neutral grey that
// reads as "nothing here" on light and dark screens alike.
constexpr TColor kDropperOutsideColor = RGB(128, 128, 128);

// Half the side of the snapshot square shown at a zoom factor (1..10, clamped).
int DropperHalfSize(int zoom);
// The zoom factor for a stored OptionZoomSize (0..9 stands for "x1".."x10"); an out-of-range
// value is clamped, so a hand-edited settings file cannot divide by zero or show nothing.
int DropperZoomForOption(int optionZoomSize);

enum class TDropperKey { Left, Right, Up, Down, Space, Other };
enum class TDropperButton { Left, Other };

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
// spot and the key and button rules. The window forwards its events here.
class TDropperLogic {
public:
    TDropperLogic(TMainForm& form, TDropperView& view);

    // Takes the frozen snapshot. `screenOrigin`, `logicalWidth` and `logicalHeight` give the
    // primary screen in the pointer's logical coordinates; the snapshot may be larger (device
    // pixels at a scale factor other than 1). Sizes of 0 mean "the snapshot's own".
    void FormCreate(TScreenImage snapshot, TPoint screenOrigin = {}, int logicalWidth = 0, int logicalHeight = 0);
    void SetZoom(int zoom);
    int Zoom() const { return FZoom; }
    // Centres the window on the pointer.
    void FormActivate();
    // The 100 ms poll: follows the pointer and redraws, unless the pointer rests.
    void Timer1Timer();
    void FormKeyDown(TDropperKey key);
    void Image1MouseUp(TDropperButton button);
    // Frees the snapshot.
    void FormClose();

    // The window's top-left corner that centres it on a pointer position.
    static TPoint WindowPosFor(TPoint cursor);
    // The snapshot pixel under a logical pointer position, mapped and clamped.
    TPoint SnapshotPoint(TPoint cursor) const;

    // kDropperSize x kDropperSize pixels, row-major; empty before the first redraw.
    const std::vector<TColor>& ViewPixels() const { return FViewPixels; }
    TColor CurrentColor() const { return FCurrentColor; }
    // "#RRGGBB" of the current colour.
    std::string LabelText() const;
    TPoint LastPos() const { return FLastPos; }
    bool HasSnapshot() const { return FSnapshot.Width > 0 && FSnapshot.Height > 0; }

private:
    void Redraw(TPoint cursor);

    TMainForm& FForm;
    TDropperView& FView;
    TScreenImage FSnapshot;
    TPoint FOrigin;
    int FLogicalWidth = 0;
    int FLogicalHeight = 0;
    int FZoom = 2;
    // The poll compares against this; (0, 0) at the start, so a pointer resting exactly
    // there draws nothing until it moves.
    TPoint FLastPos;
    std::vector<TColor> FViewPixels;
    TColor FCurrentColor = clWhite;
};

}  // namespace varnel
