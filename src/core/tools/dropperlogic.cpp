#include "tools/dropperlogic.h"

#include <algorithm>

#include "app/mainform.h"

namespace varnel {

int DropperHalfSize(int zoom)
{
    return kDropperSize / (2 * std::clamp(zoom, kDropperMinZoom, kDropperMaxZoom));
}

int DropperZoomForOption(int optionZoomSize)
{
    return std::clamp(optionZoomSize + 1, kDropperMinZoom, kDropperMaxZoom);
}

int DropperOptionForZoom(int zoom)
{
    return std::clamp(zoom, kDropperMinZoom, kDropperMaxZoom) - 1;
}

TDropperLogic::TDropperLogic(TMainForm& form, TDropperView& view) : FForm(form), FView(view) {}

void TDropperLogic::FormCreate(TScreenImage snapshot, TPoint screenOrigin, int logicalWidth, int logicalHeight)
{
    FSnapshot = std::move(snapshot);
    if (FSnapshot.Pixels.size() != static_cast<std::size_t>(std::max(FSnapshot.Width, 0)) *
                                       static_cast<std::size_t>(std::max(FSnapshot.Height, 0)))
        FSnapshot = {};
    FOrigin = screenOrigin;
    FLogicalWidth = logicalWidth > 0 ? logicalWidth : FSnapshot.Width;
    FLogicalHeight = logicalHeight > 0 ? logicalHeight : FSnapshot.Height;
}

void TDropperLogic::SetZoom(int zoom)
{
    FZoom = std::clamp(zoom, kDropperMinZoom, kDropperMaxZoom);
}

TScreenRect TDropperLogic::MonitorOf(TPoint cursor) const
{
    for (const TScreenRect& m : FMonitors)
        if (m.Contains(cursor)) return m;
    // Between monitors (a desktop that is not a rectangle) or with none named: the nearest
    // one, else the whole pictured desktop.
    const TScreenRect* nearest = nullptr;
    long long best = 0;
    for (const TScreenRect& m : FMonitors) {
        const long long dx = std::max({m.Left - cursor.X, cursor.X - (m.Right() - 1), 0});
        const long long dy = std::max({m.Top - cursor.Y, cursor.Y - (m.Bottom() - 1), 0});
        if (!nearest || dx * dx + dy * dy < best) {
            nearest = &m;
            best = dx * dx + dy * dy;
        }
    }
    if (nearest) return *nearest;
    return {FOrigin.X, FOrigin.Y, FLogicalWidth, FLogicalHeight};
}

TPoint TDropperLogic::WindowPosFor(TPoint cursor) const
{
    const TScreenRect monitor = MonitorOf(cursor);
    // Centred while the whole lens fits on the monitor; otherwise beside the pointer on the
    // side with room, so the lens never covers the pixel it magnifies nor leaves the screen.
    auto place = [](int pos, int low, int high) {
        const int centred = pos - kDropperSize / 2;
        if (high - low < kDropperSize || (centred >= low && centred + kDropperSize <= high)) return centred;
        return centred < low ? pos + kDropperLensGap : pos - kDropperLensGap - kDropperSize;
    };
    return {place(cursor.X, monitor.Left, monitor.Right()), place(cursor.Y, monitor.Top, monitor.Bottom())};
}

void TDropperLogic::FormActivate()
{
    FView.MoveWindow(WindowPosFor(FView.CursorPos()));
}

TPoint TDropperLogic::SnapshotPoint(TPoint cursor) const
{
    if (!HasSnapshot()) return {};
    // Scale in 64 bits: a logical position times a snapshot size can pass 2^31 on big screens.
    auto map = [](int pos, int origin, int logical, int pixels) {
        const long long scaled = static_cast<long long>(pos - origin) * pixels;
        long long p = scaled / logical;
        if (scaled < 0 && scaled % logical != 0) --p;  // floor, not truncation, left of the origin
        // The pointer can report the coordinate one past the last pixel (a 400-high screen
        // reports y = 400 at a ratio of 2), and it can be on another screen: keep the hot
        // spot on a real pixel.
        return static_cast<int>(std::clamp<long long>(p, 0, pixels - 1));
    };
    return {map(cursor.X, FOrigin.X, FLogicalWidth, FSnapshot.Width),
            map(cursor.Y, FOrigin.Y, FLogicalHeight, FSnapshot.Height)};
}

TPoint TDropperLogic::HotSpot() const
{
    if (!HasSnapshot()) return {};
    const TPoint p = SnapshotPoint(FLastPos);
    return {std::clamp(p.X + FFine.X, 0, FSnapshot.Width - 1), std::clamp(p.Y + FFine.Y, 0, FSnapshot.Height - 1)};
}

TPoint TDropperLogic::LogicalPoint(TPoint pixel) const
{
    // The largest logical position whose pixel is not past `pixel`; pixel 0 is the origin.
    auto unmap = [](int p, int origin, int logical, int pixels) {
        return origin + static_cast<int>(static_cast<long long>(p) * logical / pixels);
    };
    return {unmap(pixel.X, FOrigin.X, FLogicalWidth, FSnapshot.Width),
            unmap(pixel.Y, FOrigin.Y, FLogicalHeight, FSnapshot.Height)};
}

void TDropperLogic::Timer1Timer()
{
    const TPoint cursor = FView.CursorPos();
    if (cursor == FLastPos) return;
    // The user moved the pointer: the pixel under it is picked again.
    FFine = {};
    Follow(cursor);
}

void TDropperLogic::Follow(TPoint cursor)
{
    FLastPos = cursor;
    FView.MoveWindow(WindowPosFor(cursor));
    Redraw();
    FView.ViewChanged();
}

void TDropperLogic::Redraw()
{
    const int half = DropperHalfSize(FZoom);
    const int source = 2 * half;
    FViewPixels.assign(static_cast<std::size_t>(kDropperSize) * kDropperSize, kDropperOutsideColor);
    FDrawn = true;
    if (!HasSnapshot()) return;
    const TPoint centre = HotSpot();
    const int left = centre.X - half;
    const int top = centre.Y - half;
    // A nearest-neighbour stretch of the source square over the whole view: view pixel d
    // shows source pixel d * source / size, so view pixel (60, 60) is the hot spot itself.
    for (int dy = 0; dy < kDropperSize; ++dy) {
        const int sy = top + dy * source / kDropperSize;
        if (sy < 0 || sy >= FSnapshot.Height) continue;
        TColor* row = FViewPixels.data() + static_cast<std::size_t>(dy) * kDropperSize;
        for (int dx = 0; dx < kDropperSize; ++dx) {
            const int sx = left + dx * source / kDropperSize;
            if (sx >= 0 && sx < FSnapshot.Width) row[dx] = FSnapshot.Pixel(sx, sy) & 0xFFFFFF;
        }
    }
    constexpr int kHotSpot = kDropperSize / 2;
    FCurrentColor = FViewPixels[static_cast<std::size_t>(kHotSpot) * kDropperSize + kHotSpot];
}

void TDropperLogic::StepOnePixel(int dx, int dy)
{
    if (!HasSnapshot()) return;
    // Read the pointer first: a move the poll has not seen yet counts.
    const TPoint cursor = FView.CursorPos();
    if (cursor != FLastPos) FFine = {};
    FLastPos = cursor;
    const TPoint from = HotSpot();
    const TPoint target{std::clamp(from.X + dx, 0, FSnapshot.Width - 1),
                        std::clamp(from.Y + dy, 0, FSnapshot.Height - 1)};
    // The pointer goes to the logical position over the target pixel; what is left of the
    // step at a scale factor above 1 is kept as the pixels between.
    const TPoint pointer = LogicalPoint(target);
    const TPoint base = SnapshotPoint(pointer);
    FFine = {target.X - base.X, target.Y - base.Y};
    if (pointer != cursor) FView.SetCursorPos(pointer);
    // Drawn now: the poll would not see a step that left the pointer where it was.
    Follow(pointer);
}

void TDropperLogic::ChangeZoom(int delta)
{
    const int zoom = std::clamp(FZoom + delta, kDropperMinZoom, kDropperMaxZoom);
    if (zoom == FZoom) return;
    FZoom = zoom;
    if (!FDrawn) return;  // the first poll draws at the new zoom
    Redraw();
    FView.ViewChanged();
}

void TDropperLogic::FormKeyDown(TDropperKey key, bool shift, bool repeat)
{
    // A closing key that repeats was held down before the dropper opened (the hot key that
    // opened it, from another program): its first press was not meant for the dropper.
    if (key == TDropperKey::Other && repeat) return;
    FShiftAlone = key == TDropperKey::Shift;
    const int step = shift ? 1 : kDropperArrowStep;
    auto arrow = [&](int dx, int dy) {
        if (shift) {
            StepOnePixel(dx, dy);
            return;
        }
        const TPoint p = FView.CursorPos();
        FView.SetCursorPos({p.X + dx * step, p.Y + dy * step});
    };
    switch (key) {
    case TDropperKey::Left: arrow(-1, 0); break;
    case TDropperKey::Right: arrow(1, 0); break;
    case TDropperKey::Up: arrow(0, -1); break;
    case TDropperKey::Down: arrow(0, 1); break;
    case TDropperKey::Space: FForm.AddColorItem("", FCurrentColor, true); break;
    case TDropperKey::ZoomIn: ChangeZoom(1); break;
    case TDropperKey::ZoomOut: ChangeZoom(-1); break;
    case TDropperKey::Shift: break;
    // The dropper stays open, so both colours of a pair can be picked in one go.
    case TDropperKey::Foreground: FForm.PickContrastColor(TContrastSlot::Foreground, FCurrentColor); break;
    case TDropperKey::Background: FForm.PickContrastColor(TContrastSlot::Background, FCurrentColor); break;
    case TDropperKey::Other: FView.CloseWindow(); break;
    }
}

void TDropperLogic::FormKeyUp(TDropperKey key)
{
    if (key == TDropperKey::Shift && FShiftAlone) FView.CloseWindow();
    FShiftAlone = false;
}

void TDropperLogic::MouseWheel(int angleDelta)
{
    FWheel += angleDelta;
    const int notches = FWheel / kDropperWheelNotch;
    FWheel -= notches * kDropperWheelNotch;
    if (notches != 0) ChangeZoom(notches);
}

void TDropperLogic::Image1MouseUp(TDropperButton button)
{
    if (button == TDropperButton::Left)
        FForm.AddColorItem("", FCurrentColor, true);
    else
        FView.CloseWindow();
}

void TDropperLogic::FormClose()
{
    FSnapshot = {};
}

std::string TDropperLogic::LabelText() const
{
    return ColorToHtmlRGB(FCurrentColor);
}

std::string TDropperLogic::PositionText() const
{
    if (!FDrawn || !HasSnapshot()) return {};
    const TPoint p = HotSpot();
    return std::to_string(p.X) + ", " + std::to_string(p.Y);
}

std::vector<int> TDropperLogic::GridLines() const
{
    const int source = 2 * DropperHalfSize(FZoom);
    std::vector<int> lines;
    for (int d = 1; d < kDropperSize; ++d)
        if (d * source / kDropperSize != (d - 1) * source / kDropperSize) lines.push_back(d);
    return lines;
}

TViewCell TDropperLogic::CentreCell() const
{
    const int half = DropperHalfSize(FZoom);
    const int source = 2 * half;
    // View pixel d shows source pixel d * source / size; the hot spot is source pixel `half`.
    auto first = [&](int s) { return (s * kDropperSize + source - 1) / source; };
    return {first(half), first(half), first(half + 1), first(half + 1)};
}

}  // namespace varnel
