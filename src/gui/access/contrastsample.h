#pragma once

#include <QColor>
#include <QWidget>

namespace varnel::gui {

// Text in the panel's foreground colour on its background, at the sizes the WCAG levels speak
// of: small and normal body text, and the two "large text" sizes (18 pt, and 14 pt bold).
class TContrastSample : public QWidget {
    Q_OBJECT

public:
    explicit TContrastSample(QWidget* parent = nullptr);

    void SetColors(const QColor& foreground, const QColor& background);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FForeground = Qt::black;
    QColor FBackground = Qt::white;
};

}  // namespace varnel::gui
