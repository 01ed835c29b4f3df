#include "tools/screenimage.h"

#include "tools/dropperlogic.h"

namespace varnel::gui {

TScreenImage ScreenImageOf(const QImage& picture)
{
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

QImage DropperViewImage(const TDropperLogic& logic)
{
    const std::vector<TColor>& pixels = logic.ViewPixels();
    if (pixels.size() != static_cast<std::size_t>(kDropperSize) * kDropperSize) return {};
    QImage view(kDropperSize, kDropperSize, QImage::Format_RGB32);
    for (int y = 0; y < kDropperSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(view.scanLine(y));
        for (int x = 0; x < kDropperSize; ++x) {
            const TColor c = pixels[static_cast<std::size_t>(y) * kDropperSize + x];
            line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    return view;
}

}  // namespace varnel::gui
