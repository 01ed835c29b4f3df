#include "tools/shadowlabel.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>

namespace varnel::gui {

namespace {

constexpr int kFontPixels = 11;
constexpr int kShadowOffset = 1;

// Read as a label of its text (the dropper's colour and position), which it paints itself.
class TShadowLabelAccessible : public QAccessibleWidget {
public:
    explicit TShadowLabelAccessible(TShadowLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return static_cast<const TShadowLabel*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ShadowLabelFactory(const QString& key, QObject* object)
{
    if (key != QLatin1String(TShadowLabel::staticMetaObject.className())) return nullptr;
    auto* label = qobject_cast<TShadowLabel*>(object);
    return label ? new TShadowLabelAccessible(label) : nullptr;
}

}  // namespace

TShadowLabel::TShadowLabel(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&ShadowLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    QFont f = font();
    f.setFamily(QStringLiteral("sans-serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(kFontPixels);
    setFont(f);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShadowLabel::SetText(const QString& text)
{
    if (text == FText) return;
    FText = text;
    resize(sizeHint());
    update();
    // The colour under the lens and the position change as it moves: a screen reader hears it.
    if (QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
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
