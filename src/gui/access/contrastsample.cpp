/*
 * Paints sample lines of text in one colour over another, each line labelled with its own point
 * size. SetColors stores the pair and asks for a repaint, and paintEvent draws it. The size hint
 * and the painting both get their fonts from LineFont and the widget's font, so the fixed height
 * asked for fits the lines drawn.
 */
#include "access/contrastsample.h"

#include <QPainter>

#include "common/seencolor.h"

namespace varnel::gui {

namespace {

struct TSampleLine {
    qreal Points;
    bool Bold;
};

// 18 pt and 14 pt bold are where WCAG's large text begins.
constexpr TSampleLine kLines[] = {{9, false}, {12, false}, {14, true}, {18, false}, {24, true}};
constexpr int kMargin = 6;

const QString& SampleText()
{
    // Latin and Hangul, since the two scripts' strokes read differently at one contrast.
    static const QString text = QStringLiteral("Aa 가나다 Quick fox");
    return text;
}

QFont LineFont(const QFont& base, const TSampleLine& line)
{
    QFont font = base;
    font.setPointSizeF(line.Points);
    font.setBold(line.Bold);
    return font;
}

}  // namespace

TContrastSample::TContrastSample(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background before a paint, so paintEvent must fill the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TContrastSample::SetColors(const QColor& foreground, const QColor& background)
{
    if (foreground == FForeground && background == FBackground) return;
    FForeground = foreground;
    FBackground = background;
    update();
}

QSize TContrastSample::sizeHint() const
{
    // One margin above the first line and one below the last; paintEvent starts at the same
    // margin.
    int height = 2 * kMargin;
    for (const TSampleLine& line : kLines) height += QFontMetrics(LineFont(font(), line)).height();
    return {200, height};
}

void TContrastSample::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), SeenColor(FBackground));
    p.setPen(SeenColor(FForeground));
    int y = kMargin;
    for (const TSampleLine& line : kLines) {
        const QFont font = LineFont(this->font(), line);
        const QFontMetrics fm(font);
        p.setFont(font);
        const QString label = QString::number(line.Points) + QStringLiteral(" pt") +
                              (line.Bold ? QStringLiteral(" bold ") : QStringLiteral(" ")) + SampleText();
        p.drawText(QRect(kMargin, y, width() - 2 * kMargin, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(label, Qt::ElideRight, width() - 2 * kMargin));
        y += fm.height();
    }
    p.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline falls just outside a rectangle's right and bottom edges, so both come in
    // by one.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace varnel::gui
