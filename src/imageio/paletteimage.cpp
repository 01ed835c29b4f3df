#include "paletteimage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

#include <cmath>

#include "io/fileio.h"

namespace varnel {

namespace {

QImage InCoreLayout(QImage image)
{
    // Straight alpha, 0xAARRGGBB words: what TImageView promises.
    if (image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
    return image;
}

// A size reduced by a whole factor, so a JPEG decoder can scale in its transform and no
// second pass is needed; none when the picture is small enough or the reader cannot scale.
QSize DecodeSize(const QImageReader& reader, const QSize& size)
{
    if (!reader.supportsOption(QImageIOHandler::ScaledSize) || size.isEmpty()) return {};
    const double pixels = static_cast<double>(size.width()) * size.height();
    const int factor = static_cast<int>(std::floor(std::sqrt(pixels / kPaletteImagePixels)));
    if (factor < 2) return {};
    const int f = factor >= 8 ? 8 : factor >= 4 ? 4 : 2;
    return QSize(std::max(1, size.width() / f), std::max(1, size.height() / f));
}

}  // namespace

TPaletteImage ReadPaletteImage(const QString& path)
{
    TPaletteImage result;
    // Read as every other file is: only a regular file, within the size limit, never waiting
    // on a named pipe or a device. The reader then decodes the bytes, the name's ending
    // only a hint beside what the bytes say.
    TFileError error;
    const std::optional<std::string> bytes = ReadWholeFile(QFile::encodeName(path).toStdString(), error);
    if (!bytes) {
        result.Error = QString::fromStdString(error.Message);
        return result;
    }
    QByteArray data = QByteArray::fromStdString(*bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (const QSize decode = DecodeSize(reader, stored); decode.isValid()) reader.setScaledSize(decode);
    QImage image = reader.read();
    if (image.isNull()) {
        result.Error = reader.errorString();
        return result;
    }
    // A quarter turn swaps the sides of what the file says.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    result.FileSize = stored.isValid() ? (turned ? stored.transposed() : stored) : image.size();
    result.Image = InCoreLayout(std::move(image));
    return result;
}

TPaletteImage PaletteImageFrom(const QImage& image)
{
    TPaletteImage result;
    if (image.isNull()) {
        result.Error = QStringLiteral("no picture");
        return result;
    }
    result.FileSize = image.size();
    result.Image = InCoreLayout(image);
    return result;
}

TImageView ImageViewOf(const QImage& image)
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32) return {};
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
            static_cast<std::ptrdiff_t>(image.bytesPerLine() / 4)};
}

QString ReadableImagePatterns()
{
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(suffix);
    return patterns.join(QLatin1Char(' '));
}

}  // namespace varnel
