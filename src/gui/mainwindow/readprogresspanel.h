#pragma once

#include <QElapsedTimer>
#include <QFrame>

class QLabel;
class QProgressBar;

namespace varnel::gui {

// `Panel1`, the reading-progress panel shown over the window while a palette file is read.
class TReadProgressPanel : public QFrame {
    Q_OBJECT
public:
    explicit TReadProgressPanel(QWidget* parent = nullptr);

    // `text` is the whole label under the bar, e.g. "2/5 팔레트". Both rows are called for
    // every palette and every few colours; the panel shows them at a rate the eye can see.
    void SetPageProgress(int position, int maximum, const QString& text);
    void SetColorProgress(int position, int maximum, const QString& text);
    void Reset();

    QLabel* Title() const { return FTitle; }

    static constexpr int kWidth = 185;
    static constexpr int kHeight = 121;

private:
    QLabel* FTitle;
    QProgressBar* FBar1;
    QLabel* FLabel1;
    QProgressBar* FBar2;
    QLabel* FLabel2;
    struct TRow {
        int Position = 0;
        int Maximum = 0;
        QString Text;
    };
    TRow FPages;
    TRow FColors;
    QElapsedTimer FLastShown;

    void ShowIfDue();
};

}  // namespace varnel::gui
