#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

namespace varnel::gui {

// The dialogs' 12-pixel Gulim; where it is not installed, the faces SubstituteKoreanFont
// names stand in.
inline QFont DialogFont()
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Gulim"), QStringLiteral("굴림")});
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

// Where the windows' Korean font is not installed, the faces that stand in for it: a Latin
// face first, so that digits and full stops are drawn by a face made for them, then the
// Hangul fonts of Linux desktops for what the Latin face lacks.
void SubstituteKoreanFont();

// Windows that live in the middle of the screen the owner is on.
void CentreOnScreen(QWidget& window);
// The largest size a window may take on the screen it opens on (its owner's), leaving room
// for the frame the desktop draws around it.
QSize RoomOnScreen(const QWidget& window);

}  // namespace varnel::gui
