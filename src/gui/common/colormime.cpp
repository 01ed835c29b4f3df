#include "common/colormime.h"

#include <QColor>
#include <QMimeData>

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
        if (c.isValid()) return FromQColor(c);
    }
    if (!data.hasText()) return std::nullopt;
    QString text = data.text().trimmed();
    if (text.startsWith(QLatin1Char('#'))) text.remove(0, 1);
    if (text.size() != 6) return std::nullopt;
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return static_cast<TColor>(SwapRB(static_cast<TColor>(rgb)));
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
    if (!ok) return std::nullopt;
    return id;
}

}  // namespace varnel::gui
