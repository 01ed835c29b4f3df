#pragma once

#include <QIcon>
#include <QKeySequence>

#include "app/colorscheme.h"

namespace varnel::gui {

// `ImageList1`: the program's 36 images of 16x16 pixels, bundled as resources.
constexpr int kImageCount = 36;
constexpr int kImageView = 17;
constexpr int kImageColorPicker = 28;

// Image `index` of ImageList1; a null icon for -1 or an index out of range. The icon draws
// from the set of the scheme in place when it is painted, so icons handed out before a
// change of scheme follow it.
QIcon CommandImage(int index);

// The set the images are drawn from: dark windows get the one with light outlines.
void SetCommandImageScheme(TColorScheme scheme);

// A shortcut code (virtual key in the low byte, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt) as Qt's key sequence.
QKeySequence ShortcutToKeySequence(int code);

}  // namespace varnel::gui
