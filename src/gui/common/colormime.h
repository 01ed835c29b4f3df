#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "palette/color.h"
#include "platform/platform.h"

class QMimeData;

namespace varnel::gui {

// The MIME type of palette items dragged inside the program; it carries the source page's
// identity, so that only the tab control accepts the drop and knows where it came from.
inline constexpr char kPaletteItemsMime[] = "application/x-varnel-palette-items";

// Puts a colour on drag data as other programs read it: "#RRGGBB" as text/plain and the
// colour itself as application/x-color.
void EncodeColorMime(QMimeData& data, TColor color);
// Reads a colour back from drag or clipboard data: application/x-color first, then any
// colour text (color/colortext.h). None when neither holds a colour.
std::optional<TColor> DecodeColorMime(const QMimeData& data);

// What drag or clipboard data holds that may be colours: the colour data, from Qt's own or
// from the 4 x 16-bit RGBA of application/x-color as GTK programs write it, and the text.
TColorTransfer ReadColorTransfer(const QMimeData& data);

void EncodePaletteItems(QMimeData& data, quint64 pageId);
std::optional<quint64> DecodePaletteItems(const QMimeData& data);

}  // namespace varnel::gui
