#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace varnel::gui {

// While a palette file is read the window serves events for its progress display, but the
// user's input meant for the window is held back. A box the reader shows (an error) is a
// window of its own and stays answerable.
class TInputBlocker : public QObject {
    Q_OBJECT

public:
    // Watches the whole application on behalf of `window`, which owns it.
    explicit TInputBlocker(QWidget& window);
    ~TInputBlocker() override;

    void SetBlocking(bool blocking) { FBlocking = blocking; }
    bool Blocking() const { return FBlocking; }

    // Whether the event is the user's mouse, keyboard, touch, context-menu or drop input.
    static bool IsUserInput(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FWindow;
    bool FBlocking = false;
};

}  // namespace varnel::gui
