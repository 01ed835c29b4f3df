#pragma once

#include <vector>

#include "platform/platform.h"

namespace varnel {

// One output (monitor) of the desktop: where it lies in the desktop's logical coordinates and
// how many device pixels it shows per logical pixel.
struct TOutputPlace {
    TScreenRect Logical;
    double Ratio = 1.0;
};

// Where one output is in a picture of the whole desktop, and the size in device pixels that
// the output's own picture has, so that it keeps the output's own pixels.
struct TOutputCut {
    TScreenRect Source;  // in the desktop picture's pixels
    int DeviceWidth = 0;
    int DeviceHeight = 0;
    friend bool operator==(const TOutputCut&, const TOutputCut&) = default;
};

struct TDesktopPictureCuts {
    std::vector<TOutputCut> Outputs;  // in the order the outputs were given
    // Picture pixels per logical pixel, across and down.
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    // False when the picture's height is not the desktop's at the scale its width shows: the
    // picture is then cut across and down at scales of their own, which is a guess.
    bool SizeMatches = true;
};

// Cuts a picture of the whole desktop (a desktop portal's screenshot) into the outputs it
// shows. A portal composes the desktop at one scale, often the largest ratio or 1, so the
// scale is the picture's width over the desktop's logical width.
TDesktopPictureCuts CutDesktopPicture(int pictureWidth, int pictureHeight, const std::vector<TOutputPlace>& outputs);

// One output's own picture: its part of `desktop`, in DeviceWidth x DeviceHeight pixels.
// A part pictured at another scale than the output's is resampled to the nearest pixel; a
// part outside the picture is the dropper's neutral grey.
TScreenImage OutputPicture(const TScreenImage& desktop, const TOutputCut& cut);

}  // namespace varnel
