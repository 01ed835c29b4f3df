#pragma once

#include <QPixmap>
#include <QWidget>

namespace varnel::gui {

// A picture that reports the pointer entering and leaving it, and its clicks. The picture
// is drawn at its own size from the top-left corner, or stretched over the whole control.
class TVImage : public QWidget {
    Q_OBJECT
public:
    explicit TVImage(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return FPicture; }
    void SetPicture(const QPixmap& picture);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    // With AutoSize the control takes the size of its picture.
    void SetAutoSize(bool autoSize);
    bool PointerInside() const { return FInside; }

    QSize sizeHint() const override;

signals:
    void OnMouseEnter(varnel::gui::TVImage* sender);
    void OnMouseLeave(varnel::gui::TVImage* sender);
    void OnClick(varnel::gui::TVImage* sender);

protected:
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void MouseDown(Qt::MouseButton button);
    virtual void MouseUp(Qt::MouseButton button);
    virtual void Click();

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetPointerInside(bool inside);
    QPixmap FPicture;
    bool FStretch = false;
    bool FAutoSize = false;
    bool FInside = false;
    bool FClickPending = false;
};

}  // namespace varnel::gui
