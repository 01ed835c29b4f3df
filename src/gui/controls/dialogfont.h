#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

namespace varnel::gui {

// The dialogs' 12-pixel Gulim, with the Korean fonts of Linux desktops in its place when
// it is not installed.
inline QFont DialogFont()
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Gulim"), QStringLiteral("굴림"), QStringLiteral("NanumGothic"),
                                 QStringLiteral("Noto Sans CJK KR")});
    font.setPixelSize(12);
    return font;
}

// A font of the given families and pixel size, for the About box's headings.
inline QFont PixelFont(const QStringList& families, int pixels, bool bold, bool italic = false, bool underline = false)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Windows that live in the middle of the screen the owner is on.
void CentreOnScreen(QWidget& window);
// The largest size a window may take on the screen it opens on (its owner's), leaving room
// for the frame the desktop draws around it.
QSize RoomOnScreen(const QWidget& window);

}  // namespace varnel::gui
