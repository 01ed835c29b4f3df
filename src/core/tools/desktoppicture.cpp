#include "tools/desktoppicture.h"

#include <algorithm>
#include <cmath>

#include "tools/dropperlogic.h"

namespace varnel {

namespace {

// A tolerance of one pixel: the portal rounds the picture's size, the desktop's is exact.
constexpr double kSizeTolerance = 1.0;

TScreenRect Bounds(const std::vector<TOutputPlace>& outputs)
{
    int left = outputs.front().Logical.Left;
    int top = outputs.front().Logical.Top;
    int right = outputs.front().Logical.Right();
    int bottom = outputs.front().Logical.Bottom();
    for (const TOutputPlace& o : outputs) {
        left = std::min(left, o.Logical.Left);
        top = std::min(top, o.Logical.Top);
        right = std::max(right, o.Logical.Right());
        bottom = std::max(bottom, o.Logical.Bottom());
    }
    return {left, top, right - left, bottom - top};
}

// Both edges of a span are rounded, not its start and length, so outputs that meet in the
// desktop meet in the picture, with no column between them lost or shared.
int PicturePos(int logical, int origin, double scale, int limit)
{
    return std::clamp(static_cast<int>(std::lround((logical - origin) * scale)), 0, limit);
}

int DeviceSize(int logical, double ratio)
{
    if (logical <= 0) return 0;
    return std::max(1, static_cast<int>(std::lround(logical * std::max(ratio, 0.0))));
}

// The source pixel nearest to the centre of device pixel `d`; a centre on the boundary of
// two source pixels takes the first, so halving a picture keeps each 2 x 2 block's first.
int SourceOf(int d, int sourceSize, int deviceSize)
{
    const long long centre = (2LL * d + 1) * sourceSize - 1;
    return static_cast<int>(centre / (2LL * deviceSize));
}

}  // namespace

TDesktopPictureCuts CutDesktopPicture(int pictureWidth, int pictureHeight, const std::vector<TOutputPlace>& outputs)
{
    TDesktopPictureCuts out;
    if (outputs.empty()) return out;
    const TScreenRect desktop = Bounds(outputs);
    if (desktop.Width <= 0 || desktop.Height <= 0) return out;
    const int width = std::max(pictureWidth, 0);
    const int height = std::max(pictureHeight, 0);
    out.ScaleX = static_cast<double>(width) / desktop.Width;
    out.ScaleY = out.ScaleX;
    if (std::abs(desktop.Height * out.ScaleX - height) > kSizeTolerance) {
        out.SizeMatches = false;
        out.ScaleY = static_cast<double>(height) / desktop.Height;
    }
    for (const TOutputPlace& o : outputs) {
        const int left = PicturePos(o.Logical.Left, desktop.Left, out.ScaleX, width);
        const int top = PicturePos(o.Logical.Top, desktop.Top, out.ScaleY, height);
        const int right = PicturePos(o.Logical.Right(), desktop.Left, out.ScaleX, width);
        const int bottom = PicturePos(o.Logical.Bottom(), desktop.Top, out.ScaleY, height);
        out.Outputs.push_back({{left, top, right - left, bottom - top},
                               DeviceSize(o.Logical.Width, o.Ratio),
                               DeviceSize(o.Logical.Height, o.Ratio)});
    }
    return out;
}

TScreenImage OutputPicture(const TScreenImage& desktop, const TOutputCut& cut)
{
    TScreenImage out;
    out.Width = std::max(cut.DeviceWidth, 0);
    out.Height = std::max(cut.DeviceHeight, 0);
    out.Pixels.assign(static_cast<std::size_t>(out.Width) * out.Height, kDropperOutsideColor);
    const TScreenRect& s = cut.Source;
    const bool inside = s.Width > 0 && s.Height > 0 && s.Left >= 0 && s.Top >= 0 && s.Right() <= desktop.Width &&
                        s.Bottom() <= desktop.Height &&
                        desktop.Pixels.size() == static_cast<std::size_t>(desktop.Width) * desktop.Height;
    if (!inside) return out;
    // Nearest pixel, never a blend: the dropper picks colours, and a blend of two screen
    // pixels is a colour that was on no screen. A part pictured at a smaller scale than its
    // output's (the desktop composed at 1 for an output of ratio 2) shows each pixel as a
    // block; at a larger one, one pixel of each block, as the compositor enlarged the
    // output's own pixels to make it.
    std::vector<int> columns(static_cast<std::size_t>(out.Width));
    for (int x = 0; x < out.Width; ++x) columns[static_cast<std::size_t>(x)] = s.Left + SourceOf(x, s.Width, out.Width);
    for (int y = 0; y < out.Height; ++y) {
        const TColor* row =
            desktop.Pixels.data() + static_cast<std::size_t>(s.Top + SourceOf(y, s.Height, out.Height)) * desktop.Width;
        TColor* dst = out.Pixels.data() + static_cast<std::size_t>(y) * out.Width;
        for (int x = 0; x < out.Width; ++x) dst[x] = row[columns[static_cast<std::size_t>(x)]];
    }
    return out;
}

}  // namespace varnel
