#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QWidget;

namespace varnel::gui {

// The start-up benchmark's end mark: once armed, the first paint of the widget the user
// sees first prints the wall-clock time ("first-paint-ns N") and ends the program.
class TFirstPaintProbe : public QObject {
    Q_OBJECT

public:
    // `target` gives the widget whose paint counts; when it gives null, any paint counts.
    TFirstPaintProbe(std::function<QWidget*()> target, QObject* parent);
    ~TFirstPaintProbe() override;

    // Starts watching the application's paints; the window arms it after its first activation.
    void Arm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QWidget*()> FTarget;
    bool FArmed = false;
};

}  // namespace varnel::gui
