#pragma once

#include <QImage>
#include <QString>

#include "quantize/imageview.h"

namespace varnel {

// Decoding many more pixels than this buys a palette nothing: the quantisers sample about
// two million. A format that can decode at a reduced size (JPEG) is asked for a half, a
// quarter or an eighth of the picture as long as that stays above it.
constexpr qint64 kPaletteImagePixels = 4'000'000;

struct TPaletteImage {
    QImage Image;    // ARGB32, upright; null when the file could not be read
    QSize FileSize;  // the picture's own size, upright
    QString Error;   // why it could not be read
};

// Reads a picture once with Qt's image readers, turned upright by its EXIF orientation,
// reduced at decode time where the format allows it, in the one pixel layout core reads.
TPaletteImage ReadPaletteImage(const QString& path);
// The same for a picture already in memory (pasted or dropped).
TPaletteImage PaletteImageFrom(const QImage& image);

// Core's view of an ARGB32 image; the image must outlive the view.
TImageView ImageViewOf(const QImage& image);

// The file name filters of every format Qt can read here ("*.png *.jpg ...").
QString ReadableImagePatterns();

}  // namespace varnel
