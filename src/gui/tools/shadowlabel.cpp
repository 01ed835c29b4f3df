/*
 * Paints the text twice on a filled patch, first in white one pixel down and right, then in black
 * on top. A new text resizes the label at once, while a new colour only repaints it.
 */
#include "tools/shadowlabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace varnel::gui {

namespace {

constexpr int kFontPixels = 11;
constexpr int kShadowOffset = 1;

}  // namespace

TShadowLabel::TShadowLabel(QWidget* parent) : QWidget(parent)
{
    QFont f = font();
    f.setFamily(QStringLiteral("sans-serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(kFontPixels);
    setFont(f);
    // Qt skips erasing the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShadowLabel::SetText(const QString& text)
{
    if (text == FText) return;
    FText = text;
    // Only the size changes; the top-left corner stays where the owner put it.
    resize(sizeHint());
    update();
}

void TShadowLabel::SetColor(const QColor& color)
{
    if (color == FColor) return;
    FColor = color;
    update();
}

QSize TShadowLabel::sizeHint() const
{
    const QFontMetrics m(font());
    return {m.horizontalAdvance(FText) + kShadowOffset, m.height() + kShadowOffset};
}

void TShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), FColor);
    const QFontMetrics m(font());
    p.setPen(Qt::white);
    p.drawText(kShadowOffset, m.ascent() + kShadowOffset, FText);
    p.setPen(Qt::black);
    p.drawText(0, m.ascent(), FText);
}

}  // namespace varnel::gui
