#pragma once

#include <QImage>

#include "platform/platform.h"

namespace varnel {
class TDropperLogic;
}

namespace varnel::gui {

// The pixels of a picture as the dropper's logic holds them.
TScreenImage ScreenImageOf(const QImage& image);
// The same pixels as a picture to paint.
QImage QImageOf(const TScreenImage& image);
// The dropper's magnified view as a picture; null before the first redraw.
QImage DropperViewImage(const TDropperLogic& logic);

}  // namespace varnel::gui
