#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QEvent;
class QWidget;

namespace varnel::gui {

// Keeps a window's commands current: at once before a shortcut of the window runs (so it
// never meets a stale enabled state), and soon after a click or key release or whenever
// Schedule is called, on a zero timer that runs once however often it was asked.
class TActionRefresher : public QObject {
    Q_OBJECT

public:
    // Watches the whole application on behalf of `window`, which owns it.
    TActionRefresher(QWidget& window, std::function<void()> refresh);
    ~TActionRefresher() override;

    void Schedule();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FWindow;
    std::function<void()> FRefresh;
    QTimer FTimer;
};

}  // namespace varnel::gui
