#pragma once

#include <QColor>

#include "palette/color.h"

namespace varnel::gui {

// A plain TColor (0x00BBGGRR) as Qt shows it, and back.
inline QColor ToQColor(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline TColor FromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace varnel::gui
