#pragma once

#include <QColor>
#include <QWidget>

namespace varnel::gui {

// A framed patch of one colour that reports presses and releases of any button.
class TSwatch : public QWidget {
    Q_OBJECT

public:
    explicit TSwatch(QWidget* parent = nullptr);

    void SetColor(const QColor& color);
    QColor Color() const { return FColor; }

signals:
    void Pressed();
    // Qt delivers the release to the widget that took the press, wherever the pointer is.
    void Released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor FColor = Qt::white;
};

}  // namespace varnel::gui
