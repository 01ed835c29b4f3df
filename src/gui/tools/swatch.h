#pragma once

#include <QColor>
#include <QWidget>

namespace varnel::gui {

// A framed patch of one colour that reports presses and releases of any button. An operable
// swatch takes the focus and acts on Enter or Space as on a click; swatches that joined a
// row are one stop of the Tab chain, and the arrows move between them.
class TSwatch : public QWidget {
    Q_OBJECT

public:
    explicit TSwatch(QWidget* parent = nullptr);

    void SetColor(const QColor& color);
    QColor Color() const { return FColor; }

    // Reachable by Tab, acting on Enter and Space.
    void SetOperable();
    // Operable, and one of the row of its parent's operable swatches that joined it.
    void JoinRow();
    bool Operable() const { return FOperable; }
    bool InRow() const { return FInRow; }

signals:
    void Pressed();
    // Qt delivers the release to the widget that took the press, wherever the pointer is.
    void Released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor FColor = Qt::white;
    bool FOperable = false;
    bool FInRow = false;
};

// After swatches of a row came or went: exactly one of them is the row's Tab stop.
void KeepOneTabStop(QWidget* row);

// Lets screen readers hear a swatch as a button (or a picture, when it is not operable)
// named by its accessible name and its #RRGGBB value, with a press action. Once per program.
void InstallSwatchAccessibility();

}  // namespace varnel::gui
