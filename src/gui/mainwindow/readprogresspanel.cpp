/*
 * Builds a framed panel of fixed size, with a title strip above two rows of bar and label, and
 * limits how often those rows are repainted. The two setters only store their newest values and
 * then call ShowIfDue, which copies both rows to the widgets together once enough time has passed
 * since the last copy. Values that come sooner stay in the records until a later call is due.
 * Reset belongs before a new read, since it clears the stored rows as well as the widgets.
 */
#include "mainwindow/readprogresspanel.h"

#include <QLabel>
#include <QProgressBar>

namespace varnel::gui {

namespace {

// In milliseconds, so at most about 1000 / 25 = 40 repaints a second.
constexpr qint64 kShowEveryMs = 25;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

QProgressBar* MakeBar(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setTextVisible(false);
    // With minimum and maximum both 0, Qt draws a busy indicator instead of a share done; it lasts
    // until a setter brings a real maximum.
    bar->setRange(0, 0);
    bar->setGeometry(geometry);
    return bar;
}

}  // namespace

TReadProgressPanel::TReadProgressPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFixedSize(kWidth, kHeight);

    auto* strip = new QWidget(this);
    // Inset by one pixel so the raised frame stays visible: 1 + 183 leaves the last of the 185
    // columns free.
    strip->setGeometry(1, 1, 183, 24);
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    // Setting a role without naming a group sets it for every group, so the strip keeps its active
    // colours when the window loses focus.
    pal.setColor(QPalette::Window, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Active, QPalette::HighlightedText));
    strip->setPalette(pal);
    FTitle = MakeLabel(strip, "lblReadFile", QStringLiteral("파일을 읽고 있습니다."), QRect(0, 0, 183, 24));

    FBar1 = MakeBar(this, "ProgressBar1", QRect(8, 40, 169, 17));
    FLabel1 = MakeLabel(this, "Label1", QStringLiteral("0 / 0"), QRect(18, 60, 150, 12));
    FBar2 = MakeBar(this, "ProgressBar2", QRect(8, 80, 169, 17));
    FLabel2 = MakeLabel(this, "Label2", QStringLiteral("0 / 0"), QRect(18, 101, 150, 12));
    hide();
}

void TReadProgressPanel::Reset()
{
    FBar1->setRange(0, 0);
    FBar2->setRange(0, 0);
    FLabel1->setText(QStringLiteral("0 / 0"));
    FLabel2->setText(QStringLiteral("0 / 0"));
    FPages = FColors = {0, 0, QStringLiteral("0 / 0")};
    // With the timer invalid, the next setter call shows its values at once instead of waiting out
    // the interval.
    FLastShown.invalidate();
}

void TReadProgressPanel::SetPageProgress(int position, int maximum, const QString& text)
{
    FPages = {position, maximum, text};
    ShowIfDue();
}

void TReadProgressPanel::SetColorProgress(int position, int maximum, const QString& text)
{
    FColors = {position, maximum, text};
    ShowIfDue();
}

void TReadProgressPanel::ShowIfDue()
{
    // A repaint costs about as much as reading a small palette: shown for each step, a file
    // of thousands of palettes spent most of its time painting this panel.
    if (FLastShown.isValid() && FLastShown.elapsed() < kShowEveryMs) return;
    FLastShown.start();
    // The range goes before the value because QProgressBar ignores a value outside its range:
    // after a maximum of 5, position 12 of 40 would be dropped.
    FBar1->setRange(0, FPages.Maximum);
    FBar1->setValue(FPages.Position);
    FLabel1->setText(FPages.Text);
    FBar2->setRange(0, FColors.Maximum);
    FBar2->setValue(FColors.Position);
    FLabel2->setText(FColors.Text);
    // The reader holds the event loop; the panel must paint now to be seen at all.
    repaint();
}

}  // namespace varnel::gui
