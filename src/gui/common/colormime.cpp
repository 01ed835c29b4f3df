/*
 * Carries colours and palette page ids into and out of QMimeData. Encoding writes a colour twice,
 * as text and as colour data; one reader settles on a single colour, while the other gathers
 * colour, text and a picture flag side by side. Both try Qt's colour data first and drop an
 * invalid QColor, so damaged data yields no value.
 */
#include "common/colormime.h"

#include <QColor>
#include <QMimeData>

#include <cstring>

#include "color/colortext.h"
#include "common/qtcolor.h"
#include "platform/qtplatform.h"

namespace varnel::gui {

void EncodeColorMime(QMimeData& data, TColor color)
{
    data.setText(QString::fromStdString(ColorToHtmlRGB(color)));
    data.setColorData(ToQColor(color));
}

std::optional<TColor> DecodeColorMime(const QMimeData& data)
{
    if (data.hasColor()) {
        const QColor c = qvariant_cast<QColor>(data.colorData());
        // An invalid colour does not end the search: the text below still gets its turn.
        if (c.isValid()) return FromQColor(c);
    }
    if (!data.hasText()) return std::nullopt;
    const auto parsed = ParseColorText(data.text().toStdString());
    if (const TColor* c = std::get_if<TColor>(&parsed)) return *c;
    return std::nullopt;
}

namespace {

constexpr char kColorMime[] = "application/x-color";

// Red, green, blue and alpha as 16-bit numbers in the machine's order; the high bytes are
// the 8-bit channels.
std::optional<TColor> ColorOfRawRgba(const QByteArray& raw)
{
    // Four channels of two bytes make eight; any other length is refused, so the copy below
    // neither overruns nor leaves a channel unset.
    if (raw.size() != 8) return std::nullopt;
    quint16 channels[4];
    std::memcpy(channels, raw.constData(), sizeof channels);
    // A channel of 0x80FF becomes 0x80; the fourth channel, alpha, is dropped.
    return RGB(channels[0] >> 8, channels[1] >> 8, channels[2] >> 8);
}

}  // namespace

TColorTransfer ReadColorTransfer(const QMimeData& data)
{
    TColorTransfer transfer;
    if (data.hasColor()) {
        const QColor c = qvariant_cast<QColor>(data.colorData());
        if (c.isValid()) transfer.Color = FromQColor(c);
    }
    if (!transfer.Color && data.hasFormat(QString::fromLatin1(kColorMime)))
        transfer.Color = ColorOfRawRgba(data.data(QString::fromLatin1(kColorMime)));
    if (data.hasText()) transfer.Text = data.text().toStdString();
    // Only asked, not decoded: the picture is read when the dialog opens on it.
    transfer.HasPicture = data.hasImage();
    return transfer;
}

void EncodePaletteItems(QMimeData& data, quint64 pageId)
{
    data.setData(QString::fromLatin1(kPaletteItemsMime), QByteArray::number(pageId));
}

std::optional<quint64> DecodePaletteItems(const QMimeData& data)
{
    const QString type = QString::fromLatin1(kPaletteItemsMime);
    if (!data.hasFormat(type)) return std::nullopt;
    bool ok = false;
    const quint64 id = data.data(type).toULongLong(&ok);
    // A failed conversion also returns 0, so only this flag tells bad data from page id 0.
    if (!ok) return std::nullopt;
    return id;
}

}  // namespace varnel::gui
