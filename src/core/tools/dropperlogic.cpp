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

TPoint TDropperLogic::WindowPosFor(TPoint cursor)
{
    return {cursor.X - kDropperSize / 2, cursor.Y - kDropperSize / 2};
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

void TDropperLogic::Timer1Timer()
{
    const TPoint cursor = FView.CursorPos();
    if (cursor == FLastPos) return;
    FLastPos = cursor;
    FView.MoveWindow(WindowPosFor(cursor));
    Redraw(cursor);
    FView.ViewChanged();
}

void TDropperLogic::Redraw(TPoint cursor)
{
    const int half = DropperHalfSize(FZoom);
    const int source = 2 * half;
    FViewPixels.assign(static_cast<std::size_t>(kDropperSize) * kDropperSize, kDropperOutsideColor);
    if (!HasSnapshot()) return;
    const TPoint centre = SnapshotPoint(cursor);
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

void TDropperLogic::FormKeyDown(TDropperKey key)
{
    const TPoint p = FView.CursorPos();
    switch (key) {
    case TDropperKey::Left: FView.SetCursorPos({p.X - kDropperArrowStep, p.Y}); break;
    case TDropperKey::Right: FView.SetCursorPos({p.X + kDropperArrowStep, p.Y}); break;
    case TDropperKey::Up: FView.SetCursorPos({p.X, p.Y - kDropperArrowStep}); break;
    case TDropperKey::Down: FView.SetCursorPos({p.X, p.Y + kDropperArrowStep}); break;
    case TDropperKey::Space: FForm.AddColorItem("", FCurrentColor, true); break;
    case TDropperKey::Other: FView.CloseWindow(); break;
    }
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

}  // namespace varnel
