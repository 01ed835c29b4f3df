/*
 * Converts between Qt pictures and the row-by-row TColor buffers of the dropper's logic. Pixels
 * are rebuilt channel by channel, so neither side depends on the other's byte order.
 */
#include "tools/screenimage.h"

#include "tools/dropperlogic.h"

namespace varnel::gui {

TScreenImage ScreenImageOf(const QImage& picture)
{
    // RGB32 guarantees one QRgb per pixel, which the cast of the scan line below relies on; alpha
    // is dropped.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    TScreenImage out;
    if (image.isNull()) return out;
    out.Width = image.width();
    out.Height = image.height();
    out.Pixels.resize(static_cast<std::size_t>(out.Width) * out.Height);
    for (int y = 0; y < out.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        TColor* dst = out.Pixels.data() + static_cast<std::size_t>(y) * out.Width;
        for (int x = 0; x < out.Width; ++x) dst[x] = RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
    }
    return out;
}

QImage QImageOf(const TScreenImage& image)
{
    // The buffer must hold exactly Width times Height pixels, or the copy would read past its end.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<std::size_t>(image.Width) * image.Height)
        return {};
    QImage out(image.Width, image.Height, QImage::Format_RGB32);
    for (int y = 0; y < image.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const TColor* src = image.Pixels.data() + static_cast<std::size_t>(y) * image.Width;
        for (int x = 0; x < image.Width; ++x) line[x] = qRgb(GetRValue(src[x]), GetGValue(src[x]), GetBValue(src[x]));
    }
    return out;
}

QImage DropperViewImage(const TDropperLogic& logic)
{
    TScreenImage view;
    view.Width = kDropperSize;
    view.Height = kDropperSize;
    // An empty buffer fails the size check in QImageOf, which yields the null picture.
    view.Pixels = logic.ViewPixels();
    return QImageOf(view);
}

}  // namespace varnel::gui
