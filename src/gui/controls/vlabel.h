#pragma once

#include <QLabel>

namespace varnel::gui {

// A text label that reports the pointer entering and leaving it, and its clicks.
class TVLabel : public QLabel {
    Q_OBJECT
public:
    explicit TVLabel(QWidget* parent = nullptr);

signals:
    void OnMouseEnter(varnel::gui::TVLabel* sender);
    void OnMouseLeave(varnel::gui::TVLabel* sender);
    void OnClick(varnel::gui::TVLabel* sender);

protected:
    // The hover and click operations; overrides run their rules, then call the base.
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

private:
    void SetPointerInside(bool inside);
    bool FInside = false;
    bool FClickPending = false;
};

}  // namespace varnel::gui
