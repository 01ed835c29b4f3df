#include "tools/dropperlogic.h"

#include <algorithm>

#include "tools/colorsink.h"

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

TDropperLogic::TDropperLogic(TColorSink& colors, TDropperView& view) : FColors(colors), FView(view) {}

namespace {

// Division rounded down, also left of and above a part's origin.
long long FloorDiv(long long a, long long b)
{
    long long q = a / b;
    if (a % b != 0 && (a < 0) != (b < 0)) --q;
    return q;
}

// Scale in 64 bits: a logical position times a picture's size can pass 2^31 on big screens.
// The first and the last pixel that show logical position `pos` of a part `logical` wide (or
// high) pictured in `pixels` pixels, unclamped.
int FirstPixel(int pos, int origin, int logical, int pixels)
{
    return static_cast<int>(FloorDiv(static_cast<long long>(pos - origin) * pixels, logical));
}

int LastPixel(int pos, int origin, int logical, int pixels)
{
    return static_cast<int>(FloorDiv(static_cast<long long>(pos - origin + 1) * pixels - 1, logical));
}

bool HasPixels(const TScreenImage& picture)
{
    return picture.Width > 0 && picture.Height > 0;
}

long long DistanceSquared(const TScreenRect& r, TPoint p)
{
    const long long dx = std::max({r.Left - p.X, p.X - (r.Right() - 1), 0});
    const long long dy = std::max({r.Top - p.Y, p.Y - (r.Bottom() - 1), 0});
    return dx * dx + dy * dy;
}

// The rectangle that holds the point, else the nearest; -1 with none.
template <typename TRects, typename TRectOf>
int NearestIndex(const TRects& rects, TRectOf rectOf, TPoint p)
{
    int nearest = -1;
    long long best = 0;
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        const long long d = DistanceSquared(rectOf(rects[static_cast<std::size_t>(i)]), p);
        if (d == 0) return i;
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    return nearest;
}

}  // namespace

void TDropperLogic::FormCreate(TScreenImage snapshot, TPoint screenOrigin, int logicalWidth, int logicalHeight)
{
    std::vector<TDropperScreen> screens(1);
    screens[0].Logical = {screenOrigin.X, screenOrigin.Y, logicalWidth, logicalHeight};
    screens[0].Picture = std::move(snapshot);
    FormCreate(std::move(screens));
}

void TDropperLogic::FormCreate(std::vector<TDropperScreen> screens)
{
    FScreens = std::move(screens);
    for (TDropperScreen& s : FScreens) {
        TScreenImage& picture = s.Picture;
        if (picture.Pixels.size() != static_cast<std::size_t>(std::max(picture.Width, 0)) *
                                         static_cast<std::size_t>(std::max(picture.Height, 0)))
            picture = {};
        if (s.Logical.Width <= 0) s.Logical.Width = picture.Width;
        if (s.Logical.Height <= 0) s.Logical.Height = picture.Height;
        if (s.Logical.Width <= 0 || s.Logical.Height <= 0) picture = {};
    }
}

void TDropperLogic::SetZoom(int zoom)
{
    FZoom = std::clamp(zoom, kDropperMinZoom, kDropperMaxZoom);
}

int TDropperLogic::ScreenAt(TPoint cursor) const
{
    return NearestIndex(
        FScreens, [](const TDropperScreen& s) -> const TScreenRect& { return s.Logical; }, cursor);
}

TPoint TDropperLogic::NearestOnScreens(TPoint p) const
{
    const int s = ScreenAt(p);
    if (s < 0) return p;
    const TScreenRect& r = FScreens[static_cast<std::size_t>(s)].Logical;
    return {std::clamp(p.X, r.Left, std::max(r.Left, r.Right() - 1)),
            std::clamp(p.Y, r.Top, std::max(r.Top, r.Bottom() - 1))};
}

const TDropperScreen* TDropperLogic::HotPicture() const
{
    const int s = HotScreen();
    if (s < 0) return nullptr;
    const TDropperScreen& screen = FScreens[static_cast<std::size_t>(s)];
    return HasPixels(screen.Picture) ? &screen : nullptr;
}

TScreenRect TDropperLogic::MonitorOf(TPoint cursor) const
{
    // Between monitors (a desktop that is not a rectangle): the nearest one. Without monitors
    // named, each pictured part is one.
    if (!FMonitors.empty())
        return FMonitors[static_cast<std::size_t>(NearestIndex(
            FMonitors, [](const TScreenRect& r) -> const TScreenRect& { return r; }, cursor))];
    const int s = ScreenAt(cursor);
    return s < 0 ? TScreenRect{} : FScreens[static_cast<std::size_t>(s)].Logical;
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

TPoint TDropperLogic::PixelOf(const TDropperScreen& screen, TPoint cursor)
{
    const TScreenRect& r = screen.Logical;
    const TScreenImage& picture = screen.Picture;
    // The pointer can report the coordinate one past the last pixel (a 400-high screen
    // reports y = 400 at a ratio of 2), and it can be on another screen: keep the hot spot
    // on a real pixel.
    return {std::clamp(FirstPixel(cursor.X, r.Left, r.Width, picture.Width), 0, picture.Width - 1),
            std::clamp(FirstPixel(cursor.Y, r.Top, r.Height, picture.Height), 0, picture.Height - 1)};
}

TPoint TDropperLogic::SnapshotPoint(TPoint cursor) const
{
    const int s = ScreenAt(cursor);
    if (s < 0 || !HasPixels(FScreens[static_cast<std::size_t>(s)].Picture)) return {};
    return PixelOf(FScreens[static_cast<std::size_t>(s)], cursor);
}

TPoint TDropperLogic::HotSpot() const
{
    const TDropperScreen* hot = HotPicture();
    if (!hot) return {};
    const TPoint p = PixelOf(*hot, FLastPos);
    return {std::clamp(p.X + FFine.X, 0, hot->Picture.Width - 1),
            std::clamp(p.Y + FFine.Y, 0, hot->Picture.Height - 1)};
}

TPoint TDropperLogic::LogicalPoint(const TDropperScreen& screen, TPoint pixel)
{
    // The largest logical position whose first pixel is not past `pixel`; pixel 0 is the origin.
    const TScreenRect& r = screen.Logical;
    auto unmap = [](int p, int origin, int logical, int pixels) {
        return origin + static_cast<int>(FloorDiv(static_cast<long long>(p) * logical, pixels));
    };
    return {unmap(pixel.X, r.Left, r.Width, screen.Picture.Width),
            unmap(pixel.Y, r.Top, r.Height, screen.Picture.Height)};
}

TColor TDropperLogic::DesktopColor(const TDropperScreen& hot, int x, int y) const
{
    if (x >= 0 && y >= 0 && x < hot.Picture.Width && y < hot.Picture.Height) return hot.Picture.Pixel(x, y);
    // Past the part's edge the desktop goes on in the part beside it, at that part's scale.
    const TPoint logical = LogicalPoint(hot, {x, y});
    for (const TDropperScreen& s : FScreens) {
        if (&s == &hot || !HasPixels(s.Picture) || !s.Logical.Contains(logical)) continue;
        const TPoint p = PixelOf(s, logical);
        return s.Picture.Pixel(p.X, p.Y);
    }
    return kDropperOutsideColor;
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
    const TDropperScreen* hot = HotPicture();
    if (!hot) return;
    const TPoint centre = HotSpot();
    const int left = centre.X - half;
    const int top = centre.Y - half;
    // A nearest-neighbour stretch of the source square over the whole view: view pixel d
    // shows source pixel d * source / size, so view pixel (60, 60) is the hot spot itself.
    for (int dy = 0; dy < kDropperSize; ++dy) {
        const int sy = top + dy * source / kDropperSize;
        TColor* row = FViewPixels.data() + static_cast<std::size_t>(dy) * kDropperSize;
        for (int dx = 0; dx < kDropperSize; ++dx)
            row[dx] = DesktopColor(*hot, left + dx * source / kDropperSize, sy) & 0xFFFFFF;
    }
    constexpr int kHotSpot = kDropperSize / 2;
    FCurrentColor = FViewPixels[static_cast<std::size_t>(kHotSpot) * kDropperSize + kHotSpot];
}

bool TDropperLogic::StepAcross(TPoint target, int dx, int dy, TPoint& pointer, TPoint& pixel) const
{
    const TDropperScreen* hot = HotPicture();
    const TPoint beyond = LogicalPoint(*hot, target);
    for (const TDropperScreen& s : FScreens) {
        if (&s == hot || !HasPixels(s.Picture) || !s.Logical.Contains(beyond)) continue;
        // One device pixel on: entering a part from the right or from below, its last pixel
        // of the logical position; otherwise its first.
        const TScreenRect& r = s.Logical;
        auto axis = [](int step, int pos, int origin, int logical, int pixels) {
            const int p = step < 0 ? LastPixel(pos, origin, logical, pixels) : FirstPixel(pos, origin, logical, pixels);
            return std::clamp(p, 0, pixels - 1);
        };
        pixel = {axis(dx, beyond.X, r.Left, r.Width, s.Picture.Width),
                 axis(dy, beyond.Y, r.Top, r.Height, s.Picture.Height)};
        pointer = LogicalPoint(s, pixel);
        return true;
    }
    return false;
}

void TDropperLogic::StepOnePixel(int dx, int dy)
{
    // Read the pointer first: a move the poll has not seen yet counts.
    const TPoint cursor = FView.CursorPos();
    if (cursor != FLastPos) FFine = {};
    FLastPos = cursor;
    const TDropperScreen* hot = HotPicture();
    if (!hot) return;
    const TPoint from = HotSpot();
    TPoint pixel{from.X + dx, from.Y + dy};
    TPoint pointer;
    const bool inside = pixel.X >= 0 && pixel.Y >= 0 && pixel.X < hot->Picture.Width && pixel.Y < hot->Picture.Height;
    if (inside || !StepAcross(pixel, dx, dy, pointer, pixel)) {
        pixel = {std::clamp(pixel.X, 0, hot->Picture.Width - 1), std::clamp(pixel.Y, 0, hot->Picture.Height - 1)};
        pointer = LogicalPoint(*hot, pixel);
    }
    // The pointer goes to the logical position over the target pixel; what is left of the
    // step at a scale factor above 1 is kept as the pixels between.
    const TPoint base = SnapshotPoint(pointer);
    FFine = {pixel.X - base.X, pixel.Y - base.Y};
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
    case TDropperKey::Space: FColors.AddPickedColors({&FCurrentColor, 1}, true); break;
    case TDropperKey::ZoomIn: ChangeZoom(1); break;
    case TDropperKey::ZoomOut: ChangeZoom(-1); break;
    case TDropperKey::Shift: break;
    // The dropper stays open, so both colours of a pair can be picked in one go.
    case TDropperKey::Foreground: FColors.PickContrastColor(TContrastSlot::Foreground, FCurrentColor); break;
    case TDropperKey::Background: FColors.PickContrastColor(TContrastSlot::Background, FCurrentColor); break;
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
        FColors.AddPickedColors({&FCurrentColor, 1}, true);
    else
        FView.CloseWindow();
}

void TDropperLogic::FormClose()
{
    FScreens.clear();
}

std::string TDropperLogic::LabelText() const
{
    return ColorToHtmlRGB(FCurrentColor);
}

std::string TDropperLogic::PositionText() const
{
    const TDropperScreen* hot = HotPicture();
    if (!FDrawn || !hot) return {};
    // In device pixels of the desktop at the part's own scale: a part's picture starts at its
    // logical origin times its ratio, as a desktop of one ratio counts its pixels.
    const TPoint p = HotSpot();
    const TScreenRect& r = hot->Logical;
    const int x = static_cast<int>(FloorDiv(static_cast<long long>(r.Left) * hot->Picture.Width, r.Width)) + p.X;
    const int y = static_cast<int>(FloorDiv(static_cast<long long>(r.Top) * hot->Picture.Height, r.Height)) + p.Y;
    return std::to_string(x) + ", " + std::to_string(y);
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
