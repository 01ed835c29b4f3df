#pragma once

#include <QColor>
#include <QWidget>

namespace varnel::gui {

// A label that draws its text with an offset shadow in a second colour on an opaque patch of
// its own colour, and sizes itself to the text.
class TShadowLabel : public QWidget {
    Q_OBJECT

public:
    explicit TShadowLabel(QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString Text() const { return FText; }
    void SetColor(const QColor& color);
    QColor Color() const { return FColor; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FText;
    QColor FColor = Qt::white;
};

}  // namespace varnel::gui
